/*
 * Ties a widget to its form: creation or the form's opening leads to `Initialize`, destruction to
 * `UnInitialize`, and `m_isInitialized` turns repeats of either into no-ops. It also copies nodes
 * and registers whole subtrees.
 */
#include "ui/forms/ui_component.h"

#include "engine/scene/fields.h"
#include "ui/forms/ui_form.h"

namespace plume {

void CUIComponent::Describe(Fields& fields) {
    fields.Add("m_customUpdateFlags", m_customUpdateFlags);
}

void CUIComponent::Created() {
    if (m_isInitialized) return;
    const Ref<CUIForm> form = GetNode().GetComponentInParents<CUIForm>();
    Initialize(form.Get());
}

void CUIComponent::Destroyed() {
    UnInitialize();
}

void CUIComponent::Initialize(CUIForm* formScript) {
    if (m_isInitialized) return;
    // Set before `AddUIComponent`, so `Form()` already answers while the form registers the
    // widget.
    myForm = formScript;
    if (formScript) {
        formScript->AddUIComponent(*this);
        SetSortingOrder(formScript->GetSortingOrder());
    }
    // Set even with a null form, so a later `Initialize` with a real form returns early until
    // `UnInitialize` runs.
    m_isInitialized = true;
}

void CUIComponent::UnInitialize() {
    if (!m_isInitialized) return;
    if (CUIForm* form = myForm.Get()) form->RemoveUIComponent(*this);
    m_isInitialized = false;
    myForm = nullptr;
    // `m_indexInlist` keeps its last value, so read it only while a list is set.
    m_belongedListScript = nullptr;
}

CUIForm* CUIComponent::Form() const {
    return myForm.Get();
}

void CUIComponent::SetBelongedList(Ref<CUIList> belongedListScript, int index) {
    m_belongedListScript = std::move(belongedListScript);
    m_indexInlist = index;
}

void CUIComponent::InitializeComponent(Node& root) {
    // The base `Initialize` skips widgets already registered, even those registered with another
    // form.
    for (const Ref<CUIComponent>& widget :
         root.GetComponentsInChildren<CUIComponent>(Search::All)) {
        if (widget) widget->Initialize(myForm.Get());
    }
}

Ref<Node> CUIComponent::DuplicateGO(const Node& source) {
    const Ref<Node> parent = source.Parent();
    const Ref<Node> copy = source.Clone(parent);
    // Clone keeps the local placement under the same parent, which is the world placement too.
    if (source.HasRect()) {
        copy->SetPivot(source.Pivot());
        copy->SetAnchors(source.AnchorMin(), source.AnchorMax());
        copy->SetOffsets(source.OffsetMin(), source.OffsetMax());
    }
    copy->SetLocalPosition(source.LocalPosition());
    copy->SetLocalRotation(source.LocalRotation());
    copy->SetLocalScale(source.LocalScale());
    return copy;
}

}  // namespace plume
