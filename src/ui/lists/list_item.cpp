/*
 * Gives list items their shared life: set up once, then shown, placed and hidden as often as
 * needed. Initialize comes before Show, because it prepares the canvas group, anchors and pivot
 * that showing and placing rely on. m_useSetActiveForDisplay chooses between the node's active
 * flag and the canvas group for hiding.
 */
#include "ui/lists/list_item.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/fields.h"
#include "framework/utilities/component_utils.h"
#include "framework/utilities/scene_utility.h"
#include "ui/input/event_script.h"

namespace plume {

void RecyclingListItem::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.AddEnum("m_pivotType", m_pivotType, {"Centre", "LeftTop"});
    fields.Add("m_useSetActiveForDisplay", m_useSetActiveForDisplay);
    fields.Add("m_autoAddUIEventScript", m_autoAddUIEventScript);
}

void RecyclingListItem::Initialize(CUIForm* formScript) {
    if (IsInitialized()) return;
    CUIComponent::Initialize(formScript);
    Node& node = GetNode();
    if (m_autoAddUIEventScript && !node.GetComponent<CUIEventScript>()) {
        node.AddComponent<CUIEventScript>()->Initialize(formScript);
    }
    if (!m_useSetActiveForDisplay) m_canvasGroup = Utils::AddMissingComponent<CanvasGroup>(node);
    // Measured before InitRectTransform changes the anchors, which could otherwise change the
    // size.
    m_defaultSize = GetDefaultSize();
    InitRectTransform();
}

void RecyclingListItem::UnInitialize() {
    // Lets Destroyed call this again after an earlier UnInitialize.
    if (!IsInitialized()) return;
    onSelected = nullptr;
    m_canvasGroup = nullptr;
    CUIComponent::UnInitialize();
}

void RecyclingListItem::Destroyed() {
    UnInitialize();
    CUIComponent::Destroyed();
}

Vec2 RecyclingListItem::GetDefaultSize() {
    return GetNode().LocalRect().size;
}

void RecyclingListItem::InitRectTransform() {
    Node& node = GetNode();
    // With both anchors at one point, the size delta is the item's size, and positions count from
    // the parent's top left corner.
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot(m_pivotType == enPivotType::LeftTop ? Vec2{0, 1} : Vec2{0.5F, 0.5F});
    node.SetSizeDelta(m_defaultSize);
    node.SetLocalRotation(kNoRotation);
    node.SetLocalScale(Vec3(1));
}

void RecyclingListItem::Show(int index, const std::string& name, const stRect& place) {
    m_index = index;
    GetNode().SetName(fmt::format("{}_{}", name, index));
    if (CanvasGroup* group = m_canvasGroup.Get(); group && !m_useSetActiveForDisplay) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    } else {
        Utility::SetActiveEx(Ref<Node>(GetNode()), true);
    }
    SetRect(place);
}

void RecyclingListItem::Disable() {
    if (CanvasGroup* group = m_canvasGroup.Get(); group && !m_useSetActiveForDisplay) {
        // The node stays active, so it must also stop blocking raycasts, or the unseen item would
        // still take the pointer.
        group->alpha = 0;
        group->blocksRaycasts = false;
    } else {
        Utility::SetActiveEx(Ref<Node>(GetNode()), false);
    }
}

void RecyclingListItem::SetRect(const stRect& place) {
    m_rect = place;
    Node& node = GetNode();
    node.SetSizeDelta({static_cast<float>(place.m_width), static_cast<float>(place.m_height)});
    // The anchored position places the pivot, so a LeftTop item takes the rectangle's corner and a
    // centred one its centre.
    node.SetAnchoredPosition(
        m_pivotType == enPivotType::LeftTop
            ? Vec2{static_cast<float>(place.m_left), static_cast<float>(place.m_top)}
            : place.m_center);
}

}  // namespace plume
