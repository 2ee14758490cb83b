#include "framework/events/event_dispatcher.h"

#include <algorithm>
#include <map>
#include <vector>

namespace plume {

namespace {

/// The listeners of one name. One that is removed while the name is being dispatched leaves an
/// empty place, which is closed once no dispatch of the name runs any more.
struct Listeners {
    std::vector<EventDispatcher::Listener> calls;
    int dispatching = 0;
    bool hasGaps = false;

    auto Find(const EventDispatcher::Listener& call) {
        return std::find_if(calls.begin(), calls.end(), [&](const auto& listed) {
            return static_cast<bool>(listed) && listed == call;
        });
    }

    void CloseGaps() {
        if (dispatching > 0 || !hasGaps) return;
        std::erase_if(calls, [](const auto& listed) { return !listed; });
        hasGaps = false;
    }
};

/// Lists once made stay, even empty; the map's nodes never move.
std::map<std::string, Listeners, std::less<>>& Observers() {
    static std::map<std::string, Listeners, std::less<>> observers;
    return observers;
}

Listeners* Find(std::string_view name) {
    auto& observers = Observers();
    const auto found = observers.find(name);
    return found == observers.end() ? nullptr : &found->second;
}

}  // namespace

void EventDispatcher::AddMessageListener(std::string_view name, Listener call) {
    auto& observers = Observers();
    auto found = observers.find(name);
    if (found == observers.end()) found = observers.emplace(std::string(name), Listeners()).first;
    Listeners& listeners = found->second;
    if (listeners.Find(call) == listeners.calls.end()) listeners.calls.push_back(std::move(call));
}

void EventDispatcher::RemoveMessageListener(std::string_view name, const Listener& call) {
    Listeners* listeners = Find(name);
    if (!listeners) return;
    const auto listed = listeners->Find(call);
    if (listed == listeners->calls.end()) return;
    if (listeners->dispatching > 0) {
        *listed = nullptr;
        listeners->hasGaps = true;
    } else {
        listeners->calls.erase(listed);
    }
}

void EventDispatcher::Dispatch(std::string_view name, std::any data, std::string type) {
    Dispatch(name, Notification{std::move(data), std::move(type)});
}

void EventDispatcher::Dispatch(std::string_view name, const Notification& arg) {
    Listeners* listeners = Find(name);
    if (!listeners) return;

    struct Running {
        Listeners& listeners;
        explicit Running(Listeners& running) : listeners(running) { ++listeners.dispatching; }
        ~Running() {
            --listeners.dispatching;
            listeners.CloseGaps();
        }
    } running(*listeners);

    // Listeners added meanwhile lie beyond this count; gaps keep the places of the others.
    for (std::size_t position = listeners->calls.size(); position-- > 0;) {
        const Listener call = listeners->calls[position];
        call(arg);
    }
}

int EventDispatcher::ListenerCount(std::string_view name) {
    const Listeners* listeners = Find(name);
    if (!listeners) return 0;
    return static_cast<int>(std::count_if(listeners->calls.begin(), listeners->calls.end(),
                                          [](const auto& listed) { return bool(listed); }));
}

}  // namespace plume
