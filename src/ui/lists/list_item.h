#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/forms/ui_component.h"
#include "ui/lists/list_place.h"

namespace plume {

class CanvasGroup;

/// What an element of `CUIList` and a cell of `CUIListView` have in common: the widget on the
/// root of each, which the list shows at a place and hides when it parks it. A list never
/// destroys its elements.
class RecyclingListItem : public CUIComponent {
public:
    /// Canvas units; taken from the node's rectangle at set-up.
    Vec2 m_defaultSize{0};
    /// The index that the element shows.
    int m_index = 0;
    enPivotType m_pivotType = enPivotType::LeftTop;
    stRect m_rect;
    /// Shows and hides by switching the node; when false, by a canvas group's alpha and hits.
    bool m_useSetActiveForDisplay = true;
    bool m_autoAddUIEventScript = false;
    /// Called when the list selects this element.
    Action onSelected;

    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;

    /// The size the element has by default: its rectangle's.
    virtual Vec2 GetDefaultSize();
    /// Shows the element as selected or not; for derived elements, which draw that.
    virtual void ChangeDisplay(bool /*selected*/) {}

    void Disable();
    /// Gives the rectangle the place's size and puts it there by the pivot type.
    void SetRect(const stRect& place);
    /// Anchors and pivot for places, the default size, no rotation and scale one.
    void InitRectTransform();

    void Describe(Fields& fields) override;

protected:
    /// Names the node `name` + "_" + index, shows it and puts it at the place.
    void Show(int index, const std::string& name, const stRect& place);
    void Destroyed() override;

    Ref<CanvasGroup> m_canvasGroup;
};

}  // namespace plume
