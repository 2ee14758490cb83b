#pragma once

#include <string_view>

#include "engine/canvas/scroll_rect.h"
#include "engine/core/signal.h"

namespace plume {

/// A horizontal scroll view of pages, the children of its content. After a drag it snaps to
/// the nearest page, a quick mostly sideways swipe turns exactly one page, and
/// `onPageIndexChange` tells the new page. It approaches the page by 35 % of the way a frame.
class ScrollViewPage : public ScrollRect {
public:
    static constexpr std::string_view kTypeName = "ScrollViewPage";

    /// False from the first drag event to the end of the drag; snapping waits for it.
    bool canAbsorb = true;
    /// The normalised horizontal position of the page to snap to.
    float closestHorizontalNormalPosition = 0;
    Signal<int> onPageIndexChange;

    int Index() const { return m_index; }
    /// Clamps to the pages and tells the change; the view does not move.
    void Index(int value);
    int GetCount() const;
    /// The next page, wrapping from the last to the first.
    void MoveToNext();
    /// The previous page, wrapping from the first to the last.
    void MoveToL();
    void MoveToIndex(int vIndex);
    /// Snaps to the nearest page.
    void moveGridChildToMiddle();
    /// The normalised distance between pages.
    float CalcPerNormalPositionLength() const;

    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Started() override;
    void LateTick() override;

private:
    void SnapTo(int page);

    int m_index = 0;
    Vec2 m_scrollDelta{0};
    /// Game seconds.
    double lastScrollTime = 0;
};

}  // namespace plume
