/*
 * Ties event listeners to the time a screen is open. Each one added goes both to the event bus and
 * to a cache by name, from which closing takes them off the bus again.
 */
#include "ui/forms/base_ui_form.h"

namespace plume {

void BaseUIForm::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    m_customUpdateFlags |= eUpdate;
    CUIComponent::Initialize(formScript);
}

void BaseUIForm::OnOpen() {
    CUIComponent::OnOpen();
    m_messageListenerCache.clear();
}

void BaseUIForm::OnClose() {
    CUIComponent::OnClose();
    removeMessageListeners();
}

void BaseUIForm::addMessageListener(std::string_view eventName, MessageListener call) {
    if (m_messageListenerCache.contains(eventName)) return;
    // The bus gets the listener first, as the next line moves it away.
    EventDispatcher::AddMessageListener(eventName, call);
    m_messageListenerCache.emplace(std::string(eventName), std::move(call));
}

void BaseUIForm::removeMessageListeners() {
    // The loop walks a local map, so changes to the member during removal cannot disturb it.
    const auto listeners = std::move(m_messageListenerCache);
    m_messageListenerCache.clear();
    for (const auto& [name, listener] : listeners) {
        EventDispatcher::RemoveMessageListener(name, listener);
    }
}

}  // namespace plume
