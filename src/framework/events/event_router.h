#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/core/delegate.h"
#include "framework/core/framework_log.h"
#include "framework/core/singleton.h"
#include "framework/core/type_name.h"

namespace plume {

/// The framework's own event bus, apart from the game's `EventDispatcher`: one chain of typed
/// handlers by event name. All the handlers of a name take the same arguments, none to four;
/// one of other arguments is refused with an error. Main thread only.
///
///     EventRouter::Instance()->AddEventHandler<std::string>(UIEventID::UI_FORM_CLOSED,
///                                                           {this, &Fader::FormClosed});
class EventRouter final : public CSingleton<EventRouter> {
public:
    static constexpr std::string_view kTypeName = "EventRouter";

    /// Arguments come by reference, so that a broadcast copies nothing.
    template <class... Args>
    using Handler = Delegate<void(const Args&...)>;

    template <class... Args>
    void AddEventHandler(std::string_view eventType, Handler<Args...> handler) {
        auto found = m_eventTable.find(eventType);
        if (found == m_eventTable.end()) {
            auto chain = std::make_unique<Chain<Args...>>();
            chain->Add(std::move(handler));
            m_eventTable.emplace(std::string(eventType), std::move(chain));
        } else if (auto* chain = Check<Args...>(*found->second)) {
            chain->Add(std::move(handler));
        }
    }

    /// Takes out the last equal handler; the name leaves the table with its last handler.
    template <class... Args>
    void RemoveEventHandler(std::string_view eventType, const Handler<Args...>& handler) {
        const auto found = m_eventTable.find(eventType);
        if (found == m_eventTable.end()) return;
        auto* chain = Check<Args...>(*found->second);
        if (!chain) return;
        chain->Remove(handler);
        if (chain->Empty()) m_eventTable.erase(found);
    }

    /// Calls the handlers in the order they were added. Exceptions are not caught: the first
    /// one ends the broadcast and reaches the caller.
    template <class... Args>
    void BroadCastEvent(std::string_view eventType, const Args&... args) {
        const auto found = m_eventTable.find(eventType);
        if (found == m_eventTable.end()) return;
        if (auto* chain = Check<std::remove_cvref_t<Args>...>(*found->second)) chain->Call(args...);
    }

    void ClearAllEvents() { m_eventTable.clear(); }

    bool HasEvent(std::string_view eventType) const { return m_eventTable.contains(eventType); }

private:
    struct AnyChain {
        virtual ~AnyChain() = default;
        virtual std::string CallbackTypeName() const = 0;
    };

    template <class... Args>
    static std::string SignatureName() {
        std::string arguments;
        ((arguments.append(arguments.empty() ? "" : ", ").append(TypeName<Args>())), ...);
        return fmt::format("void({})", arguments);
    }

    /// Broadcasts walk the chain as it was when they began, so a handler may change it.
    template <class... Args>
    struct Chain final : AnyChain {
        using Handlers = std::vector<Handler<Args...>>;

        void Add(Handler<Args...> handler) {
            auto changed = std::make_shared<Handlers>(*handlers);
            changed->push_back(std::move(handler));
            handlers = std::move(changed);
        }
        void Remove(const Handler<Args...>& handler) {
            auto changed = std::make_shared<Handlers>(*handlers);
            const auto last = std::find(changed->rbegin(), changed->rend(), handler);
            if (last == changed->rend()) return;
            changed->erase(std::next(last).base());
            handlers = std::move(changed);
        }
        bool Empty() const { return handlers->empty(); }
        void Call(const Args&... args) const {
            const std::shared_ptr<const Handlers> running = handlers;
            for (const auto& handler : *running) handler(args...);
        }
        std::string CallbackTypeName() const override { return SignatureName<Args...>(); }

        std::shared_ptr<const Handlers> handlers = std::make_shared<const Handlers>();
    };

    /// The chain if it takes these arguments; otherwise the mismatch is logged.
    template <class... Args>
    static Chain<Args...>* Check(AnyChain& stored) {
        if (auto* chain = dynamic_cast<Chain<Args...>*>(&stored)) return chain;
        LOG::Error(fmt::format("消息类型错误:base:{},target{}", stored.CallbackTypeName(),
                               SignatureName<Args...>()));
        return nullptr;
    }

    std::map<std::string, std::unique_ptr<AnyChain>, std::less<>> m_eventTable;
};

}  // namespace plume
