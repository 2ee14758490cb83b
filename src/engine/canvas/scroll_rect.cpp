/*
 * Scrolls a content node within a view by dragging, wheel, scrollbars and momentum. The input
 * handlers and the setters move the content's anchored position at once; `LateTick` then springs
 * or glides it, measures the speed of a drag, brings the scrollbars up to date and reports a
 * changed position. The shared measure is `CurrentBounds`, both rectangles in the view's own
 * space, from which `Offset` tells how far the content must move to cover the view again. Those
 * distances are added directly to the anchored position, so the code counts on both using the same
 * units and directions.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// Speeds below this, in canvas units a second, count as standing still.
constexpr float kRestingSpeed = 1;

/// How far content pulled `overStretch` past an end of a view `viewSize` long actually goes:
/// less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    // A view without length would divide by zero below.
    if (viewSize <= 0) return 0;
    const float magnitude = std::abs(overStretch);
    // The result keeps the sign of the pull and approaches the view's length without reaching it.
    // A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (magnitude * 0.55F / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0F : 1.0F);
}

/// A critically damped spring from `current` to `target`, as games glide a value in.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps `omega` finite when the smoothing time is 0.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from the side it started on. The value then
    // stops there, and as `output` already equals `target`, the speed becomes 0.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

Node& ScrollRect::ViewNode() const {
    // Without a viewport the scroll rectangle's own node is the view.
    const Node* view = viewport.Get();
    return view ? const_cast<Node&>(*view) : GetNode();
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds bounds;
    const Node& view = ViewNode();
    bounds.view = view.LocalRect();
    const Node* held = content.Get();
    if (!held) return bounds;
    // Going through the corners gives an upright box in the view's space even if the content is
    // turned or scaled.
    const std::array<Vec3, 4> corners = held->WorldCorners();
    // The extremes start the wrong way round so that the first corner replaces both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : corners) {
        const Vec2 local{view.WorldToLocal(corner)};
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    Rect rect = Rect::FromCorners(low, high);
    // Content smaller than the view behaves as if it filled it, about its pivot.
    const Vec2 pivot = held->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = bounds.view.size[axis] - rect.size[axis];
        if (excess > 0) {
            // Spreads the missing length by the pivot. Content 60 high in a view of 100 with its
            // pivot at the top gets its lower edge moved down by 40 while its top stays, so a
            // short list rests at the view's top.
            rect.min[axis] -= excess * pivot[axis];
            rect.size[axis] = bounds.view.size[axis];
        }
    }
    bounds.content = rect;
    return bounds;
}

// Tells what to add so that the content, once moved by `delta`, leaves no gap in the view. With
// the view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap at the low end and
// gives -20. `CurrentBounds` makes the content at least as long as the view, so a gap can be at
// one end only and the second test can be an `else`. A direction that doesn't scroll gives 0.
Vec2 ScrollRect::Offset(const Bounds& bounds, Vec2 delta) const {
    Vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 low = bounds.content.min + delta;
    const Vec2 high = bounds.content.Max() + delta;
    const Vec2 viewLow = bounds.view.min;
    const Vec2 viewHigh = bounds.view.Max();
    if (horizontal) {
        if (low.x > viewLow.x) {
            offset.x = viewLow.x - low.x;
        } else if (high.x < viewHigh.x) {
            offset.x = viewHigh.x - high.x;
        }
    }
    if (vertical) {
        if (high.y < viewHigh.y) {
            offset.y = viewHigh.y - high.y;
        } else if (low.y > viewLow.y) {
            offset.y = viewLow.y - low.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Node* held = content.Get();
    if (!held) return;
    const Vec2 now = held->AnchoredPosition();
    // A direction that doesn't scroll keeps its place, whatever the caller worked out for it.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) held->SetAnchoredPosition(position);
}

std::optional<Vec2> ScrollRect::LocalPointer(const PointerEventData& event) const {
    return ScreenRect::ToLocal(ViewNode(), event.position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    // Pressing on gliding content stops it even if no drag follows.
    if (event.button == PointerButton::Left) m_velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    // Returning early leaves `m_dragging` unset, which makes `OnDrag` ignore the moves that
    // follow.
    if (event.button != PointerButton::Left || !IsActive() || !content) return;
    // From where the finger went down, so that the content catches up with the threshold too.
    PointerEventData pressed = event;
    pressed.position = event.pressPosition;
    const std::optional<Vec2> local = LocalPointer(pressed);
    if (!local) return;
    m_pointerStart = *local;
    m_contentStart = content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!m_dragging || event.button != PointerButton::Left || !IsActive() || !content) return;
    const std::optional<Vec2> local = LocalPointer(event);
    if (!local) return;
    // Worked out from the start of the drag rather than the last event, so the corrections below
    // don't pile up from one event to the next.
    Vec2 position = m_contentStart + (*local - m_pointerStart);
    const Bounds bounds = CurrentBounds();
    // The bounds show the content where it is now, so the delta is counted from its present
    // position, not from the drag's start.
    const Vec2 offset = Offset(bounds, position - content->AnchoredPosition());
    position += offset;
    // The offset has already put the content back at the edge; this gives back part of the pull.
    // Pulled 100 too far in a view of 200, it ends up about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0)
                position[axis] -= RubberDelta(offset[axis], bounds.view.size[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // `m_velocity` is kept, so `LateTick` carries on with the speed of the drag.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!IsActive() || !content) return;
    Vec2 notches = event.scrollDelta;
    // A wheel that turns only one way moves a view that scrolls only the other.
    if (vertical && !horizontal && std::abs(notches.x) > std::abs(notches.y)) notches.y = notches.x;
    if (horizontal && !vertical && std::abs(notches.y) > std::abs(notches.x)) notches.x = notches.y;
    // Turning the wheel up shows what lies above: the content goes down.
    Vec2 position = content->AnchoredPosition() + Vec2(-notches.x, -notches.y) * scrollSensitivity;
    // Only clamped content is held at the edge here. Elastic content may pass it, and `LateTick`
    // springs it back.
    if (movementType == MovementType::Clamped) {
        position += Offset(CurrentBounds(), position - content->AnchoredPosition());
    }
    m_velocity = Vec2(0);
    SetContentPosition(position);
}

Vec2 ScrollRect::NormalizedPosition() {
    const Bounds bounds = CurrentBounds();
    Vec2 normalized{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.content.size[axis] - bounds.view.size[axis];
        // Nothing is hidden, so there is no range to divide by, and the answer is one of the two
        // ends.
        if (hidden <= 0) {
            normalized[axis] = bounds.view.min[axis] > bounds.content.min[axis] ? 1.0F : 0.0F;
        } else {
            // 0 shows the left or lower end, 1 the right or upper one. With content 300 long
            // starting 50 before a view of 100, it is 50 / 200, or 0.25.
            normalized[axis] = (bounds.view.min[axis] - bounds.content.min[axis]) / hidden;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Node* held = content.Get();
    if (!held) return;
    const Bounds bounds = CurrentBounds();
    const float hidden = bounds.content.size[axis] - bounds.view.size[axis];
    // The reverse of `NormalizedPosition`: 0.25 with 200 hidden puts the content's low edge 50
    // before the view's. The value isn't limited, so one outside 0 to 1 goes past an end.
    const float wantedMin = bounds.view.min[axis] - value * hidden;
    Vec2 position = held->AnchoredPosition();
    position[axis] += wantedMin - bounds.content.min[axis];
    if (position != held->AnchoredPosition()) {
        // Set directly rather than through `SetContentPosition`, so it also works in a direction
        // that users can't scroll.
        held->SetAnchoredPosition(position);
        m_velocity[axis] = 0;
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

void ScrollRect::ScrollbarMoved(int axis, float value) {
    // Drops what a bar reports while `UpdateScrollbars` is writing to it; otherwise the content
    // would be moved by its own reflection.
    if (!m_updatingBars) SetNormalized(axis, value);
}

void ScrollRect::UpdateScrollbars() {
    const Bounds bounds = CurrentBounds();
    const Vec2 normalized = NormalizedPosition();
    const Vec2 offset = Offset(bounds, Vec2(0));
    m_updatingBars = true;
    const std::array<Scrollbar*, 2> bars{horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[static_cast<std::size_t>(axis)];
        if (!bar) continue;
        const float length = bounds.content.size[axis];
        // The handle shows the visible part: a view of 100 over content of 400 gives 0.25, and
        // pulling the content 20 past its end shrinks that to 0.2. Empty content gets a full
        // handle.
        bar->SetSize(
            length > 0 ? Clamp01((bounds.view.size[axis] - std::abs(offset[axis])) / length) : 1);
        bar->Set(normalized[axis], false);
    }
    m_updatingBars = false;
}

void ScrollRect::LateTick() {
    Node* held = content.Get();
    if (!held) return;
    const float deltaTime = Time::DeltaTime();
    const Bounds bounds = CurrentBounds();
    const Vec2 offset = Offset(bounds, Vec2(0));
    // A held pointer owns the position, so spring and glide wait until the drag ends. A frame
    // without time is skipped, as there is nothing to advance.
    if (!m_dragging && deltaTime > 0 && (offset != Vec2(0) || m_velocity != Vec2(0))) {
        const Vec2 now = held->AnchoredPosition();
        Vec2 position = now;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = m_velocity[axis];
            // The directions are handled apart: one may spring back while the other still glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                position[axis] =
                    SmoothDamp(now[axis], now[axis] + offset[axis], speed, elasticity, deltaTime);
                if (std::abs(speed) < kRestingSpeed) speed = 0;
            } else if (inertia) {
                // `decelerationRate` is the part of the speed left after one second, whatever the
                // frame rate: at 0.1, a speed of 1000 falls to about 316 in half a second.
                speed *= std::pow(decelerationRate, deltaTime);
                if (std::abs(speed) < kRestingSpeed) speed = 0;
                position[axis] += speed * deltaTime;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // `bounds` was measured before the move, so the whole step from `now` is passed as the
            // delta.
            position += Offset(bounds, position - now);
        }
        SetContentPosition(position);
    }
    if (m_dragging && inertia && deltaTime > 0) {
        const Vec2 moved = (held->AnchoredPosition() - m_lastPosition) / deltaTime;
        // Blends the measured speed in over several frames, so one jerky frame doesn't decide the
        // glide. At 0.02 seconds a frame a fifth of the new value is taken; the limit of 1 keeps
        // long frames from overshooting it.
        m_velocity = Lerp(m_velocity, moved, std::min(1.0F, deltaTime * 10));
    }
    // Recorded even when nothing drags, so that a new drag doesn't count older movement as its
    // speed.
    m_lastPosition = held->AnchoredPosition();
    // The bars can be replaced at run time, so listeners are moved to the present ones before they
    // are updated.
    SubscribeScrollbars();
    UpdateScrollbars();
    const Vec2 normalized = NormalizedPosition();
    if (m_lastNormalized != normalized) {
        // Stored before the call, so if a listener moves the content, that change is reported in a
        // later tick instead of being lost.
        m_lastNormalized = normalized;
        onValueChanged(normalized);
    }
}

void ScrollRect::SubscribeScrollbars() {
    const std::array<Ref<Scrollbar>*, 2> bars{&horizontalScrollbar, &verticalScrollbar};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (m_subscribed[axis] == *bars[axis]) continue;
        // The listener is taken off the old bar first, or a replaced bar would go on moving the
        // content. The old bar may be gone by now, hence the check.
        if (Scrollbar* old = m_subscribed[axis].Get())
            old->onValueChanged.Remove(m_barListeners[axis]);
        m_subscribed[axis] = *bars[axis];
        if (Scrollbar* bar = m_subscribed[axis].Get())
            bar->onValueChanged.Add(m_barListeners[axis]);
    }
}

void ScrollRect::Created() {
    // The listeners must exist before `SubscribeScrollbars` hands them to the bars.
    m_barListeners[0] = {this, [this](float value) { ScrollbarMoved(0, value); }};
    m_barListeners[1] = {this, [this](float value) { ScrollbarMoved(1, value); }};
    SubscribeScrollbars();
    // Without this the first measured step would start from the field's initial value instead of
    // the content's real place.
    if (content) m_lastPosition = content->AnchoredPosition();
}

void ScrollRect::Disabled() {
    // The end of a drag may not arrive once the component is off; a flag left set would hold back
    // spring and glide after it is enabled again.
    m_dragging = false;
    m_velocity = Vec2(0);
}

void ScrollRect::Describe(Fields& fields) {
    // Only settings are listed. The drag's state, the speed and the subscriptions belong to the
    // running scroll and are built up again.
    fields.Add("content", content);
    fields.Add("viewport", viewport);
    fields.Add("horizontal", horizontal);
    fields.Add("vertical", vertical);
    fields.AddEnum("movementType", movementType, {"Unrestricted", "Elastic", "Clamped"});
    fields.Add("elasticity", elasticity);
    fields.Add("inertia", inertia);
    fields.Add("decelerationRate", decelerationRate);
    fields.Add("scrollSensitivity", scrollSensitivity);
    fields.Add("horizontalScrollbar", horizontalScrollbar);
    fields.Add("verticalScrollbar", verticalScrollbar);
}

}  // namespace plume
