#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "framework/events/notification.h"

namespace plume {

/// The game's event bus: listeners by event name (the names of `KeyName`), which screens and
/// gameplay objects add when they open and remove when they close. A dispatch calls the listener
/// added last first. Main thread only.
///
///     EventDispatcher::AddMessageListener(KeyName::AddGoldeChanger, {this, &Shop::ShowCoins});
///     EventDispatcher::Dispatch(KeyName::AddGoldeChanger, coins);
class EventDispatcher {
public:
    using Listener = Delegate<void(const Notification&)>;

    /// An equal listener (the same target and method) is not added a second time.
    static void AddMessageListener(std::string_view name, Listener call);
    /// Removes the first equal listener; anything else is no change.
    static void RemoveMessageListener(std::string_view name, const Listener& call);

    static void Dispatch(std::string_view name, std::any data = {}, std::string type = {});
    /// Calls the listeners that the name has when the dispatch begins, last added first, and not
    /// those that a listener removes meanwhile. An exception from a listener ends the dispatch
    /// and reaches the caller. A dispatch allocates nothing.
    static void Dispatch(std::string_view name, const Notification& arg);

    /// How many listeners the name has; for tests and the developer tools.
    static int ListenerCount(std::string_view name);
};

}  // namespace plume
