/*
 * Places one effect object under the widget's own node and sets its drawing order through a
 * UIDepth. The effect is cloned from a prefab or instantiated from an asset path, and while
 * m_fxObj is set further loads leave it alone. Opening loads whatever is configured; loading by
 * name also applies the form's current sorting order and hidden state to the effect.
 */
#include "ui/effects/framework_particle_script.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/resource_kind.h"
#include "resources/assets/ui_resources.h"
#include "ui/effects/ui_depth.h"
#include "ui/forms/ui_form.h"

namespace plume::Framework {

void CUIParticleScript::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("prefabEffect", prefabEffect);
    fields.Add("m_resPath", m_resPath);
    fields.Add("m_isFixScaleToForm", m_isFixScaleToForm);
    fields.Add("m_isFixScaleToParticleSystem", m_isFixScaleToParticleSystem);
    fields.Add("addSortingOrder", addSortingOrder);
}

void CUIParticleScript::OnOpen() {
    CUIComponent::OnOpen();
    LoadRes();
}

void CUIParticleScript::LoadRes() {
    if (m_fxObj) return;
    // The prefab wins: when both are set, the path is not used.
    if (prefabEffect) {
        m_fxObj = prefabEffect->Clone();
    } else if (!m_resPath.empty()) {
        asset = PoolItemHandle<AB::CAsset>(AB::ABSystem::ui().bundle.LoadImme(
            AB::AbTag::Null, AB::enResType::ePrefab, m_resPath, true));
        if (AB::CAsset* task = asset.handle()) {
            task->Retain(AB::ReferencerOf(this));
            m_fxObj = task->Instantiate();
        }
    }
    // With no source, or when loading gives nothing, the widget stays empty and no UIDepth is
    // added.
    if (!m_fxObj) return;
    m_fxObj->SetParent(Ref<Node>(&GetNode()));
    // Set after parenting, so the values are relative to this node. The prefab's own root
    // position, rotation and scale are discarded.
    m_fxObj->SetLocalPosition(Vec3(0));
    m_fxObj->SetLocalRotation(Quat(1, 0, 0, 0));
    m_fxObj->SetLocalScale(Vec3(1));
    // A prefab may have been saved inactive, and its copy would then stay invisible.
    if (!m_fxObj->IsActiveSelf()) m_fxObj->SetActive(true);

    Ref<UIDepth> depth = GetNode().GetComponent<UIDepth>();
    if (!depth) depth = GetNode().AddComponent<UIDepth>();
    // Written before ResetOrder, so that the reset works with the new value.
    depth->order = addSortingOrder;
    depth->ResetOrder();
}

void CUIParticleScript::LoadRes(std::string_view resName) {
    // Before initialization the call does nothing, and the name is not kept for later.
    if (!m_isInitialized) return;
    m_resPath = std::string(resName);
    LoadRes();
    if (CUIForm* form = Form()) {
        SetSortingOrder(form->GetSortingOrder());
        // LoadRes has just activated the effect, so under a hidden form it has to be hidden again.
        if (form->IsHided()) OnHide();
    }
}

// Clears the flag first so that Initialize starts as if for the first time, with the form found
// upwards from this node, or null if there is none.
void CUIParticleScript::InitPS() {
    m_isInitialized = false;
    Initialize(GetNode().GetComponentInParents<CUIForm>().Get());
}

// Takes the order of the canvas found upwards from this node; without one the order stays as it
// was.
void CUIParticleScript::SetSortingOrder() {
    if (Ref<Canvas> canvas = GetNode().GetComponentInParents<Canvas>())
        SetSortingOrder(canvas->SortingOrder());
}

}  // namespace plume::Framework
