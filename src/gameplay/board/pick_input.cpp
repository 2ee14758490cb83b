/*
 * Casts rays from the touch into the board and turns what they meet into highlights and a flight
 * to the slot row. nowTuchGo carries the item under the finger from one event to the next. A press
 * schedules the long-press call, which a release or a drag onto another item cancels. The release
 * picks afresh, so the item that flies is the one under the finger at the end, not the one first
 * pressed. Presses and releases do nothing while pause_open or hadUIOpen is set.
 */
#include "gameplay/board/pick_input.h"

#include <cmath>

#include "engine/canvas/pointer_event.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

constexpr std::string_view kItemTag = "Item";
constexpr std::string_view kGuideKey = "hadGuide";
constexpr LayerMask kPickMask = MaskOf(PointCtrl::kPickableLayer);
constexpr LayerMask kSurfaceMask = MaskOf(GamePlayCtrl::kSurfaceLayer);

bool InputBlocked() {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    return data.pause_open || data.hadUIOpen;
}

// Without a main camera this answers as a miss, so callers need no camera check of their own.
std::optional<RaycastHit> Cast(Vec2 point, LayerMask mask) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Physics::Instance().Raycast(camera->ScreenPointToRay(point), TouchEvent::kRayLength,
                                       mask);
}

// An empty item, or one without a PointCtrl, counts as not in the row.
bool InRow(const Ref<Node>& item) {
    const Ref<PointCtrl> behaviour = item ? item->GetComponent<PointCtrl>() : nullptr;
    return behaviour && behaviour->hadUse;
}

void Highlight(const Ref<Node>& item, bool on) {
    if (const Ref<PointCtrl> behaviour = item ? item->GetComponent<PointCtrl>() : nullptr) {
        behaviour->LangTouchToDo(on);
    }
}

}  // namespace

Ref<Node> TouchEvent::Pick(Vec2 screenPoint) {
    // The touch point itself comes first, so an item directly under the finger wins over a
    // neighbour 40 pixels away.
    RayVector = {screenPoint, screenPoint + Vec2(-kPickOffset, 0),
                 screenPoint + Vec2(kPickOffset, 0), screenPoint + Vec2(0, kPickOffset),
                 screenPoint + Vec2(0, -kPickOffset)};
    for (const Vec2 point : RayVector) {
        const std::optional<RaycastHit> hit = Cast(point, kPickMask);
        // A doomed item is already on its way out; passing over it lets the remaining points find
        // a live one.
        if (hit && hit->node && hit->node->Tag() == kItemTag && !hit->node->IsDoomed()) {
            return hit->node;
        }
    }
    return nullptr;
}

// Probes through Pick itself, so the point returned is one where a real tap takes this item, even
// if only one of the four offset rays meets it. Each probe overwrites RayVector.
std::optional<Vec2> TouchEvent::ReachPoint(const Ref<Node>& item) {
    const Ref<Camera> camera = Camera::Main();
    if (!item || !camera) return std::nullopt;
    const Vec3 middle = camera->WorldToScreenPoint(item->Position());
    // A point at or behind the camera has no usable screen position.
    if (middle.z <= 0) return std::nullopt;
    // Rings around the middle, out to about half an item's width on the screen.
    constexpr int kRings = 3;
    constexpr int kSpokes = 8;
    constexpr float kRingPixels = 18;
    for (int ring = 0; ring <= kRings; ++ring) {
        // Ring 0 has radius 0, so one probe is enough; the other rings are 18, 36 and 54 pixels
        // out with 8 spokes each, 25 probes at most. Ring 2, spoke 2 lies at 90 degrees, an offset
        // of (0, 36).
        for (int spoke = 0; spoke < (ring == 0 ? 1 : kSpokes); ++spoke) {
            const float angle = 2 * kPi * static_cast<float>(spoke) / kSpokes;
            const Vec2 point = Vec2(middle) + kRingPixels * static_cast<float>(ring) *
                                                  Vec2(std::cos(angle), std::sin(angle));
            if (Pick(point) == item) return point;
        }
    }
    return std::nullopt;
}

void TouchEvent::OnPointerDown(PointerEventData& event) {
    if (InputBlocked()) return;
    PlayerDataManger& data = PlayerDataManger::Instance();
    // The flag is raised before the pick, so near the end of a level even a press that meets no
    // item sets it.
    if (GamePlayCtrl::Intance().GetLevelItemNum() <= PlatformCtrl::kEliminateNumber) {
        data.eliminating = true;
    }
    isLangTuoch = false;
    Log::Info("鼠标点击");
    const Ref<Node> item = Pick(event.position);
    if (!item) return;
    // An item already in the row can't be picked again: forgetting it here leaves nothing for a
    // long press or a release to highlight.
    if (InRow(item)) {
        nowTuchGo = nullptr;
        return;
    }
    if (const Ref<PointCtrl> behaviour = item->GetComponent<PointCtrl>()) behaviour->OnSelect();
    nowTuchGo = item;
    CallLater(kLongPressSeconds, {this, &TouchEvent::InvokLangTouch});
}

void TouchEvent::InvokLangTouch() {
    CancelCalls({this, &TouchEvent::InvokLangTouch});
    if (!nowTuchGo) return;
    isLangTuoch = true;
    Highlight(nowTuchGo, true);
}

void TouchEvent::LangTouchUp() {
    // isLangTuoch is set only once the long press has fired, so a short tap skips the highlight
    // change and just forgets the item.
    if (nowTuchGo && isLangTuoch) {
        isLangTuoch = false;
        if (!InRow(nowTuchGo)) Highlight(nowTuchGo, false);
    }
    nowTuchGo = nullptr;
}

void TouchEvent::OnPointerUp(PointerEventData& event) {
    if (InputBlocked()) return;
    // Restarting the delay makes it count from the last release: releases at 0 and 1.5 seconds
    // clear the flag at 3.5, not at 2.
    CancelCalls({this, &TouchEvent::EliminatingFalse});
    CallLater(kEliminatingSeconds, {this, &TouchEvent::EliminatingFalse});
    CancelCalls({this, &TouchEvent::InvokLangTouch});
    LangTouchUp();

    if (const Ref<Node> item = Pick(event.position)) {
        PlayerDataManger& data = PlayerDataManger::Instance();
        // The first release on an item in level 1 ends the tutorial hand. The stored key keeps
        // this from running again, and it is written even when no level screen is found.
        if (data.GameLevel() == 1 && Prefs::GetInt(kGuideKey) == 0) {
            if (LevelScreen* screen = BoardLinks::FindLevelScreen()) {
                screen->GuideMaskeFT(false, Vec3(0));
            }
            Prefs::SetInt(kGuideKey, 1);
        }
        if (InRow(item)) {
            nowTuchGo = nullptr;
            return;
        }
        // Earlier tweens on the item must end first, or they would compete with the tap's scaling.
        Tweens::Kill(item);
        Tweens::Scale(item, kTapScale, kTapSeconds)
            .OnComplete({item, [item] {
                             // The row is looked up when the tween ends, not at the release, and
                             // may be gone by then.
                             if (const Ref<PlatformCtrl> row =
                                     PlayerDataManger::Instance().PlatformCtrl) {
                                 row->ItemFly(item);
                             }
                         }});
    }
    EventDispatcher::Dispatch(KeyName::AllItemRestLingt);
}

void TouchEvent::OnBeginDrag(PointerEventData& /*event*/) {}

void TouchEvent::OnDrag(PointerEventData& event) {
    Log::Info("鼠标拖拽");
    // Dragging casts a single ray, without the four offsets. Staying on the same item returns
    // early and leaves the long-press timer running; reaching another one cancels it and moves the
    // highlight at once.
    const std::optional<RaycastHit> hit = Cast(event.position, kPickMask);
    if (hit) {
        const Ref<Node> item = hit->node;
        if (!item || item->Tag() != kItemTag || item == nowTuchGo || item->IsDoomed()) return;
        CancelCalls({this, &TouchEvent::InvokLangTouch});
        if (nowTuchGo && !InRow(nowTuchGo)) Highlight(nowTuchGo, false);
        nowTuchGo = item;
        if (!InRow(item)) Highlight(item, true);
        return;
    }
    // Reached only when the ray meets nothing pickable: over the bare tray the highlight goes off,
    // but nowTuchGo stays set.
    if (Cast(event.position, kSurfaceMask) && nowTuchGo && !InRow(nowTuchGo)) {
        Highlight(nowTuchGo, false);
    }
}

void TouchEvent::EliminatingFalse() {
    CancelCalls({this, &TouchEvent::EliminatingFalse});
    PlayerDataManger& data = PlayerDataManger::Instance();
    // After a win the flag stays up.
    if (!data.gameSuccese) data.eliminating = false;
}

}  // namespace plume
