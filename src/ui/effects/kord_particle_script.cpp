/*
 * Keeps an effect in step with its form in order, scale and visibility. Initialize collects the
 * drawing nodes into m_renderers, and SetSortingOrder writes the form's order to that list, so a
 * node added later is missed until the list is collected again. LoadRes drops the first child and
 * then repeats the collecting, ordering, scaling and hiding.
 */
#include "ui/effects/kord_particle_script.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/render/drawing_order.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/utilities/scene_utility.h"
#include "ui/effects/particle_scaler.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"

namespace plume::Kord {

namespace {

void CollectRenderers(Node& node, std::vector<Ref<Node>>& found) {
    // Active state is not tested, so a part that is switched on later already has the form's
    // order.
    if (DrawingOrder(node)) found.emplace_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectRenderers(node.Child(i), found);
}

}  // namespace

void CUIParticleScript::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("m_isFixScaleToForm", m_isFixScaleToForm);
    fields.Add("m_isFixScaleToParticleSystem", m_isFixScaleToParticleSystem);
    fields.Add("m_isEndlessPlay", m_isEndlessPlay);
}

void CUIParticleScript::FixScales() {
    if (m_isFixScaleToForm) ResetScale();
    if (m_isFixScaleToParticleSystem) ResetParticleScale();
}

void CUIParticleScript::Initialize(CUIForm* formScript) {
    if (m_isInitialized) return;
    InitializeRenderers();
    CUIComponent::Initialize(formScript);
    // The fixes read the form through Form(), not formScript, so they run after the base
    // Initialize has been given it.
    FixScales();
    if (formScript && formScript->IsHided()) OnHide();
    m_isInitialized = true;
}

void CUIParticleScript::InitializeRenderers() {
    m_renderers.clear();
    CollectRenderers(GetNode(), m_renderers);
}

void CUIParticleScript::ResetScale() {
    const CUIForm* form = Form();
    if (!form) return;
    const float f = form->GetNode().LocalScale().x;
    if (f == 0) return;
    // A form scale of 0.5 gives 2 here, and the two cancel out in x and y. Only the form's x scale
    // is read, so the form is taken to be scaled evenly.
    GetNode().SetLocalScale({1 / f, 1 / f, 0});
}

void CUIParticleScript::ResetParticleScale() {
    const CUIForm* form = Form();
    if (!form) return;
    float scale = 1;
    const CanvasScaler* scaler = form->GetCanvasScaler();
    if (scaler && scaler->screenMatch == ScreenMatch::MatchWidthOrHeight &&
        scaler->matchWidthOrHeight == 0) {
        const Rect rect = form->GetNode().LocalRect();
        const Vec2 reference = scaler->referenceResolution;
        // A form of 750 by 1624 against a reference of 750 by 1334 gives 0.462 / 0.562, about
        // 0.82. In every other case the scale stays 1.
        if (rect.size.y > 0 && reference.y > 0)
            scale = (rect.size.x / rect.size.y) / (reference.x / reference.y);
    }
    InitializeParticleScaler(GetNode(), scale);
}

void CUIParticleScript::InitializeParticleScaler(Node& gameObject, float scale) {
    Ref<ParticleScaler> scaler = gameObject.GetComponent<ParticleScaler>();
    if (!scaler) scaler = gameObject.AddComponent<ParticleScaler>();
    if (scaler->particleScale == scale) return;
    scaler->particleScale = scale;
    // Must be cleared before the scale is applied: it is on by default and would overwrite the
    // node scale that ResetScale set.
    scaler->alsoScaleGameobject = false;
    scaler->CheckAndApplyScale();
}

void CUIParticleScript::UnInitialize() {
    if (!m_isInitialized) return;
    m_resPath.clear();
    m_renderers.clear();
    CUIComponent::UnInitialize();
}

void CUIParticleScript::Destroyed() {
    UnInitialize();
    CUIComponent::Destroyed();
}

void CUIParticleScript::OnHide() {
    CUIComponent::OnHide();
    if (m_isEndlessPlay) {
        CUIUtility::SetGameObjectLayer(Ref<Node>(&GetNode()), CUIUtility::c_hideLayer);
    } else {
        Utility::SetActiveEx(Ref<Node>(&GetNode()), false);
    }
}

void CUIParticleScript::OnAppear() {
    CUIComponent::OnAppear();
    // Mirrors OnHide, so m_isEndlessPlay must not change while the effect is hidden; the other
    // branch would not undo what was done.
    if (m_isEndlessPlay) {
        CUIUtility::SetGameObjectLayer(Ref<Node>(&GetNode()), CUIUtility::c_uiLayer);
    } else {
        Utility::SetActiveEx(Ref<Node>(&GetNode()), true);
    }
}

void CUIParticleScript::SetSortingOrder(int sortingOrder) {
    CUIComponent::SetSortingOrder(sortingOrder);
    for (const Ref<Node>& renderer : m_renderers) {
        if (renderer) SetDrawingOrder(*renderer, sortingOrder);
    }
}

void CUIParticleScript::ClearRes() {
    m_renderers.clear();
    if (GetNode().ChildCount() > 0) {
        Node& child = GetNode().Child(0);
        // Detached first, so the collection that follows in LoadRes cannot walk into the old
        // effect.
        child.SetParent(nullptr);
        child.Destroy();
    }
}

void CUIParticleScript::LoadRes(std::string_view resName) {
    if (!m_isInitialized) return;
    m_resPath = std::string(resName);
    ClearRes();
    InitializeRenderers();
    if (const CUIForm* form = Form()) SetSortingOrder(form->GetSortingOrder());
    FixScales();
    if (const CUIForm* form = Form(); form && form->IsHided()) OnHide();
}

}  // namespace plume::Kord
