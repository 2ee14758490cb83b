/*
 * Turns a horizontal scroll view into pages that come to rest one at a time. Page changes set
 * `m_index` and a target in normalised scroll position, from 0 for the first page to 1 for the
 * last, and `LateTick` eases towards that target. `canAbsorb` links the two: a drag clears it so
 * that easing does not pull against the pointer, and the end of the drag picks a page and sets it
 * again.
 */
#include "ui/lists/scroll_view_page.h"

#include <cmath>

#include "engine/canvas/pointer_event.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// Pointer movements shorter than this, in screen pixels, are no swipe.
constexpr float kShortestSwipe = 0.1F;
/// A drag event this recent, in seconds, stands in for a release that hardly moved.
constexpr double kRecentDragSeconds = 0.25;
/// The part of the way to the page that a frame covers.
constexpr float kSnapPerFrame = 0.35F;

/// Degrees between the movement and straight up, from 0 to 180.
float AngleFromUp(Vec2 movement) {
    const float length = glm::length(movement);
    if (length == 0) return 0;
    // The clamp keeps rounding from pushing the ratio past 1, where `acos` gives no number.
    return glm::degrees(std::acos(std::clamp(movement.y / length, -1.0F, 1.0F)));
}

}  // namespace

void ScrollViewPage::Started() {
    canAbsorb = true;
}

int ScrollViewPage::GetCount() const {
    const Node* pages = content.Get();
    return pages ? pages->ChildCount() : 0;
}

// The distance between neighbouring pages: five pages lie 0.25 apart. A single page is answered
// separately, since the division would be by zero.
float ScrollViewPage::CalcPerNormalPositionLength() const {
    const int count = GetCount();
    if (count == 0) return 0;
    if (count == 1) return 1;
    return 1.0F / static_cast<float>(count - 1);
}

// Records the page and reports a change, but does not scroll; callers set the target themselves.
// The index is stored before the signal, so listeners already read the new one.
void ScrollViewPage::Index(int value) {
    if (value < 0) {
        value = 0;
    } else if (value > GetCount() - 1) {
        value = GetCount() - 1;
    }
    const bool changed = value != m_index;
    m_index = value;
    if (changed) onPageIndexChange(value);
}

void ScrollViewPage::SnapTo(int page) {
    closestHorizontalNormalPosition =
        Clamp01(CalcPerNormalPositionLength() * static_cast<float>(page));
}

// Wraps round: with four pages, 3 is followed by 0.
void ScrollViewPage::MoveToNext() {
    Index(m_index + 1 >= GetCount() ? 0 : m_index + 1);
    SnapTo(m_index);
}

void ScrollViewPage::MoveToL() {
    Index(m_index - 1 < 0 ? GetCount() - 1 : m_index - 1);
    SnapTo(m_index);
}

void ScrollViewPage::MoveToIndex(int vIndex) {
    if (vIndex >= GetCount()) vIndex = GetCount() - 1;
    Index(vIndex);
    SnapTo(vIndex);
}

void ScrollViewPage::moveGridChildToMiddle() {
    const int count = GetCount();
    if (count == 0) return;
    const float step = CalcPerNormalPositionLength();
    // With five pages and a position of 0.6, the distance falls from 0.4 for the last page to 0.35
    // for page 1 and 0.1 for page 2, which becomes the target at 0.5.
    const float now = HorizontalNormalizedPosition();
    // The last page is the first candidate, and a page replaces it only when strictly nearer.
    float nearestPosition = 1;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const float position = step * static_cast<float>(i);
        if (std::abs(now - position) < std::abs(now - nearestPosition)) {
            Index(i);
            nearestPosition = position;
            found = true;
        }
    }
    if (!found) Index(count - 1);
    closestHorizontalNormalPosition = nearestPosition;
}

void ScrollViewPage::OnDrag(PointerEventData& event) {
    ScrollRect::OnDrag(event);
    canAbsorb = false;
    m_scrollDelta = event.delta;
    lastScrollTime = Time::GameTime();
}

void ScrollViewPage::OnEndDrag(PointerEventData& event) {
    // Nothing to settle unless `OnDrag` has run since the last release.
    if (canAbsorb) return;
    ScrollRect::OnEndDrag(event);
    StopMovement();
    Vec2 movement = event.delta;
    if (glm::length(movement) < kShortestSwipe &&
        Time::GameTime() - lastScrollTime < kRecentDragSeconds) {
        movement = m_scrollDelta;
    }
    const float angle = AngleFromUp(movement);
    // Only a mostly sideways movement turns the page: (30, 10) is about 72 degrees from up and
    // goes back one, while (10, 30) is about 18 and settles on the nearest page. `Index` clamps,
    // so a swipe does not wrap at the ends.
    if (glm::length(movement) > kShortestSwipe && angle > 45 && angle < 135) {
        Index(movement.x > 0 ? m_index - 1 : m_index + 1);
        SnapTo(m_index);
    } else {
        moveGridChildToMiddle();
    }
    canAbsorb = true;
}

void ScrollViewPage::LateTick() {
    ScrollRect::LateTick();
    if (GetCount() == 0 || !canAbsorb) return;
    const float now = HorizontalNormalizedPosition();
    if (now != closestHorizontalNormalPosition) {
        // Covers a share of what remains, so the steps shrink: from 0 to 1 it passes 0.35, 0.58
        // and 0.73. The pace follows the frame rate.
        SetHorizontalNormalizedPosition(Lerp(now, closestHorizontalNormalPosition, kSnapPerFrame));
    }
}

}  // namespace plume
