/*
 * Keeps a node's drawing order at `order` plus the last known order of its form. Start-up, when
 * asked to, and each re-ordering by the form lead to `ResetOrder`, which writes the sum to an own
 * canvas or to the whole subtree.
 */
#include "ui/effects/ui_depth.h"

#include "engine/canvas/canvas.h"
#include "engine/render/drawing_order.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "ui/forms/ui_form.h"

namespace plume {

void UIDepth::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("order", order);
    fields.Add("isUI", isUI);
    fields.Add("autoSetOrder", autoSetOrder);
}

void UIDepth::Started() {
    if (autoSetOrder) ResetOrder();
}

void UIDepth::Init() {
    if (!Form()) Initialize(GetNode().GetComponentInParents<CUIForm>().Get());
    // Zero counts as not yet learned, so under a form that sorts at 0 the canvas is asked again at
    // each reset.
    if (addSortingOrder == 0) {
        if (Ref<Canvas> canvas = GetNode().GetComponentInParents<Canvas>())
            addSortingOrder = canvas->SortingOrder();
    }
}

void UIDepth::ResetOrder() {
    Init();
    const int sortingOrder = GetSortingOrder();
    if (isUI) {
        Ref<Canvas> canvas = GetNode().GetComponent<Canvas>();
        if (!canvas) canvas = GetNode().AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
        return;
    }
    GetNode().VisitTree([sortingOrder](Node& node) { SetDrawingOrder(node, sortingOrder); });
}

void UIDepth::SetSortingOrder(int sortingOrder) {
    CUIComponent::SetSortingOrder(sortingOrder);
    // Stored before the reset, which adds it up: 100 here with `order` 1 gives 101.
    addSortingOrder = sortingOrder;
    ResetOrder();
}

}  // namespace plume
