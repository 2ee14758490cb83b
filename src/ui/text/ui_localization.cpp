/*
 * Binds a key to the label on the same node: initializing finds the label, and both that and a new
 * key refresh the display.
 */
#include "ui/text/ui_localization.h"

#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "ui/text/text_manager.h"

namespace plume {

void CUILocalization::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("m_key", m_key);
}

void CUILocalization::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    CUIComponent::Initialize(formScript);
    m_text = GetNode().GetComponent<Label>();
    SetDisplay();
}

void CUILocalization::UnInitialize() {
    if (!IsInitialized()) return;
    // The key goes too, so initializing again shows nothing until a key is set.
    m_key.clear();
    m_text = nullptr;
    CUIComponent::UnInitialize();
}

void CUILocalization::Destroyed() {
    // Does nothing if the widget was already uninitialized.
    UnInitialize();
    CUIComponent::Destroyed();
}

void CUILocalization::SetDisplay() {
    if (!m_text || m_key.empty() || !CTextManager::HasInstance()) return;
    const CTextManager& texts = *CTextManager::Instance();
    if (texts.IsTextLoaded()) m_text->SetText(texts.GetText(m_key));
}

void CUILocalization::SetKey(std::string_view key) {
    // Before initialization this only stores the key; Initialize shows it later.
    m_key = std::string(key);
    SetDisplay();
}

}  // namespace plume
