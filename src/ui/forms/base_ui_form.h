#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/events/event_dispatcher.h"
#include "ui/forms/ui_component.h"

namespace plume {

/// The base of every game screen and developer form. A screen sits on the root node of its
/// form template, beside the `CUIForm`, so it is its form's first widget and is found by
/// `CUIManager::GetForm<T>(path)`. It is always in the form's per-frame list, also while the
/// form is hidden.
///
/// A screen's `OnOpen` calls this one first, then finds its nodes, adds its click handlers and
/// its listeners and shows its content; its `OnClose` calls this one first, then removes what it
/// added. `OnClose` runs at once when the form is asked to close, and the screen lives on until
/// the manager's next update, so a delayed call of the screen must bear its going.
class BaseUIForm : public CUIComponent {
public:
    using MessageListener = EventDispatcher::Listener;

    /// Joins the per-frame list, then registers.
    void Initialize(CUIForm* formScript) override;
    /// Forgets the listeners of the last opening, without touching the event bus.
    void OnOpen() override;
    /// Takes the listeners that `addMessageListener` added off the event bus.
    void OnClose() override;

    /// Adds the listener to the event bus until the screen closes. One a name: a second for the
    /// same name is refused.
    void addMessageListener(std::string_view eventName, MessageListener call);
    void removeMessageListeners();
    void InitMessageListenerCache() { m_messageListenerCache.clear(); }

private:
    std::map<std::string, MessageListener, std::less<>> m_messageListenerCache;
};

}  // namespace plume
