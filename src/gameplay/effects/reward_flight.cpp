/*
 * Sends copies of an icon from a start point to the icon itself and reports their landings. A
 * launch makes a temporary root at the start point, clones the icon under it and gives each clone
 * a component that runs its own chain of tweens. The component stores its state first, then sets
 * the starting scale, then flies and lands. On landing the callbacks run if the screen still
 * stands, and the last copy to go takes the root with it. Two further helpers tween a single
 * rectangle without a root.
 */
#include "gameplay/effects/reward_flight.h"

#include <algorithm>
#include <utility>

#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/ui_form.h"
#include "gameplay/effects/flight_unit.h"

namespace plume {

namespace {

/// The straight flight: each copy waits this much longer than the one before, grows for
/// `kGrowSeconds`, then flies for `kFlySeconds`.
constexpr float kStraightStagger = 0.1F;
constexpr float kGrowSeconds = 0.5F;
constexpr float kFlySeconds = 0.5F;

/// The curved flight: a quick swell, then the way in while it settles, then a shrink on landing.
constexpr float kCurvedStagger = 0.05F;
constexpr float kSwellScale = 1.5F;
constexpr float kSwellSeconds = 0.1F;
constexpr float kSettleSeconds = 0.5F;
// Longer than the settling, which starts at the same moment, so a copy is back at scale 1 before
// it arrives.
constexpr float kCurvedFlySeconds = 0.8F;
constexpr float kShrinkSeconds = 0.1F;

/// The star sound of the curve flight plays this long before the icon arrives.
constexpr float kChimeLeadSeconds = 0.05F;

/// Makes the root of one gain under the start point, standing on it.
Ref<Node> MakeRoot(const Ref<Node>& rootSpwanPoin) {
    Ref<Node> root = Instantiate(AddStrengthAnim::kRootTemplate);
    root->SetParent(rootSpwanPoin, Keep::World);
    root->SetLocalScale(Vec3(1));
    root->SetPosition(rootSpwanPoin->Position());
    return root;
}

enum class FlightKind { Straight, StraightWithLandings, Curved, InPlace };

void Launch(int AddNumber, const Ref<Node>& rootSpwanPoin, const Ref<Node>& spwangoAndendGo,
            const Action& callbacke, const Action& updatCall, FlightKind kind) {
    if (!rootSpwanPoin || !spwangoAndendGo) return;
    const Ref<Node> root = MakeRoot(rootSpwanPoin);
    // The capped count also goes to each item as its total, so a gain of 50 ends with index 9 of
    // 10 and the final callback still has a last copy to run on.
    const int count = std::min(AddNumber, AddStrengthAnim::kMostCopies);
    if (count <= 0) {
        root->Destroy();
        return;
    }
    for (int index = 0; index < count; ++index) {
        Ref<Node> copy = spwangoAndendGo->Clone(root);
        copy->SetActive(true);
        // Scale and position are reset under the root before the flight starts, since the burst
        // and the curve both measure from where the copy stands at that moment.
        copy->SetLocalScale(Vec3(1));
        copy->SetLocalPosition(Vec3(0));
        AddStrengthItem& item = *copy->AddComponent<AddStrengthItem>();
        switch (kind) {
            case FlightKind::Straight:
                item.Fly(count, index, spwangoAndendGo, callbacke);
                break;
            case FlightKind::StraightWithLandings:
                item.Fly(count, index, spwangoAndendGo, callbacke, updatCall);
                break;
            case FlightKind::Curved:
                item.Fly(count, index, spwangoAndendGo, callbacke, true, updatCall);
                break;
            case FlightKind::InPlace:
                item.FlyOne(count, index, spwangoAndendGo, callbacke);
                break;
        }
    }
}

}  // namespace

void AddStrengthAnim::ShowAnim(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                               Action callbacke, bool backOut, Action updatCall) {
    // The dipping flight wins over a landing callback, which it is handed as well.
    FlightKind kind = FlightKind::Straight;
    if (backOut) {
        kind = FlightKind::Curved;
    } else if (updatCall) {
        kind = FlightKind::StraightWithLandings;
    }
    Launch(AddNumber, rootSpwanPoin, spwangoAndendGo, callbacke, updatCall, kind);
}

void AddStrengthAnim::ShowAnimOne(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                                  Action callbacke) {
    Launch(AddNumber, rootSpwanPoin, spwangoAndendGo, callbacke, {}, FlightKind::InPlace);
}

void AddStrengthAnim::RectScaleDoTo(Ref<Node> SelfRect, Vec2 star, Vec2 end, float time,
                                    float delayTime, Delegate<void(Ref<Node>)> callbacke,
                                    Ease ease) {
    if (!SelfRect) return;
    // Set at once, not after the delay, so the rectangle waits at its starting scale.
    SelfRect->SetLocalScale(Vec3(star, 0));
    Tweens::Scale(SelfRect, Vec3(end, 0), time)
        .SetEase(ease)
        .SetDelay(delayTime)
        .OnComplete({SelfRect, [SelfRect, callbacke] { callbacke(SelfRect); }});
}

void AddStrengthAnim::BesselShowAnim(Ref<Node> go, Ref<Node> SelfRect, Vec2 startPos, Vec2 endPos,
                                     float time, float delayTime,
                                     Delegate<void(Ref<Node>)> CallBacke, float centH,
                                     float centX) {
    if (!SelfRect) return;
    // The control point is the midpoint plus the pull, and the curve reaches half of that pull:
    // from (0, 0) to (100, 0) with `centH` 40 and `centX` 0 it peaks at (50, 20).
    const Vec2 center = (startPos + endPos) / 2.F + Vec2(centX, centH);
    // The floor keeps a `time` of 0 from dividing by zero.
    const float span = std::max(time, 1e-6F);
    Tweens::Value(
        0, time, time,
        {SelfRect,
         [go, SelfRect, startPos, center, endPos, span](float value) {
             if (go) go->SetActive(true);
             SelfRect->SetAnchoredPosition(GetBezierPoint(value / span, startPos, center, endPos));
         }})
        .SetEase(Ease::Linear)
        .SetDelay(delayTime)
        .SetId(SelfRect)
        .OnComplete({SelfRect, [SelfRect, CallBacke] { CallBacke(SelfRect); }});
    // A timer with an empty step, under the same id and delay as the move: for a `time` of 0.8 it
    // completes at 0.75, and a `time` below 0.05 is cut to 0.
    Tweens::Value(0, 1, std::max(time - kChimeLeadSeconds, 0.F), {SelfRect, [] {}})
        .SetEase(Ease::Linear)
        .SetDelay(delayTime)
        .SetId(SelfRect)
        .OnComplete(
            {SelfRect, [] { AudioManager::Instance().PlayTones(AudioTones::star_match, 1, 1); }});
}

Vec2 AddStrengthAnim::GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * center + t * t * end;
}

void AddStrengthItem::Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke) {
    Fly(maxIndex, index, std::move(endGo), std::move(callbacke), Action());
}

void AddStrengthItem::Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke,
                          Action updatCall) {
    Start(maxIndex, index, std::move(endGo), std::move(callbacke), std::move(updatCall));
    // Index 0 waits too, for 0.1 s; of ten copies the last waits 1 s and lands at 0.5 + 1 + 0.5 =
    // 2 s.
    m_delay = static_cast<float>(index + 1) * kStraightStagger;
    Burst();
    FlyStraight();
}

void AddStrengthItem::Fly(int maxIndex, int index, Ref<Node> endGo, Action callbacke,
                          bool /*backOut*/, Action updatCall) {
    Start(maxIndex, index, std::move(endGo), std::move(callbacke), std::move(updatCall));
    // The tenth copy waits 0.5 s and lands at 0.1 + 0.5 + 0.8 + 0.1 = 1.5 s.
    m_delay = static_cast<float>(index + 1) * kCurvedStagger;
    Burst();
    FlyCurved();
}

void AddStrengthItem::FlyOne(int maxIndex, int index, Ref<Node> endGo, Action callbacke) {
    Start(maxIndex, index, std::move(endGo), std::move(callbacke), Action());
    m_delay = static_cast<float>(index + 1) * kStraightStagger;
    GetNode().SetLocalScale(Vec3(0));
    FlyStraight();
}

void AddStrengthItem::Start(int maxIndex, int index, Ref<Node> endGo, Action callbacke,
                            Action updatCall) {
    // Ends tweens still running on the node, so that a repeated call does not leave two flights
    // moving it.
    Tweens::Kill(Ref<Node>(GetNode()));
    m_count = maxIndex;
    m_index = index;
    m_destination = std::move(endGo);
    m_final = std::move(callbacke);
    m_perLanding = std::move(updatCall);
    m_path.clear();
}

void AddStrengthItem::Burst() {
    Node& node = GetNode();
    node.SetLocalScale(Vec3(0));
    // Across the screen by flight units; in depth by no more than a world unit, which a camera
    // that stands a hundred away from its canvas hardly shows.
    Vec3 unit = FlightUnitUnder(node.Parent().Get());
    unit.z = 1;
    const Vec3 offset{Random::Range(-1.F, 1.F), Random::Range(-1.F, 1.F), Random::Range(-1.F, 1.F)};
    // Added in world space: under a parent of world scale 0.01 a flight unit is 1.334, so the copy
    // shifts by up to that much sideways and up or down.
    node.SetPosition(node.Position() + offset * unit);
}

void AddStrengthItem::FlyStraight() {
    const Ref<Node> node(GetNode());
    // The delay comes after the growth, so a copy waits at full size where it stands. Without a
    // destination it targets its own position and still lands, which keeps the callbacks and the
    // clean-up going.
    Tweens::Scale(node, 1.F, kGrowSeconds).OnComplete({this, [this, node] {
                                                           // Aim at the counter where it stands now
                                                           // that the copy sets off.
                                                           const Vec3 target =
                                                               m_destination
                                                                   ? m_destination->Position()
                                                                   : node->Position();
                                                           Tweens::Move(node, target, kFlySeconds)
                                                               .SetDelay(m_delay)
                                                               .OnComplete(
                                                                   {this, &AddStrengthItem::Land});
                                                       }});
}

void AddStrengthItem::FlyCurved() {
    Node& self = GetNode();
    const Ref<Node> node(self);
    const Vec3 start = self.Position();
    const Vec3 unit = FlightUnitUnder(self.Parent().Get());
    const Vec3 target = m_destination ? m_destination->Position() : start;
    // Under a parent of world scale 1 the dip lies 53.36 left of and 66.7 below the start. The
    // target is fixed here, before the swell, unlike in the straight flight.
    m_path = {start, start + Vec3(kDip, 0) * unit, target};
    Tweens::Scale(node, kSwellScale, kSwellSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(
            {this, [this, node] {
                 // Both tweens take the same delay, so settling and the way in begin together.
                 Tweens::Scale(node, 1.F, kSettleSeconds).SetEase(Ease::Linear).SetDelay(m_delay);
                 Tweens::Path(node, m_path, kCurvedFlySeconds, PathKind::Straight)
                     .SetEase(Ease::InQuad)
                     .SetDelay(m_delay)
                     .OnComplete({this, [this, node] {
                                      // Clears what is left on the node, so that nothing else
                                      // works on its scale while it shrinks.
                                      Tweens::Kill(node);
                                      Tweens::Scale(node, 0.F, kShrinkSeconds)
                                          .SetEase(Ease::Linear)
                                          .OnComplete({this, &AddStrengthItem::Land});
                                  }});
             }});
}

void AddStrengthItem::Land() {
    const Ref<Node> node(GetNode());
    // Node and root are taken before the callbacks run, since those may close the screen or
    // destroy either one; both are checked again afterwards.
    const Ref<Node> root = node->Parent();
    if (StillShown()) {
        if (m_perLanding) m_perLanding();
        // Indices count from 0 and later copies wait longer, so index 9 of 10 is the last to land;
        // it reports its own landing before the final callback.
        if (m_index + 1 == m_count && m_final) m_final();
    }
    if (!node) return;
    Tweens::Kill(node);
    node->Destroy();
    // The root goes with its last copy.
    if (root && !root->IsDoomed()) {
        const std::vector<Ref<Node>> copies = root->Children();
        // A destroyed copy may still be listed as a child, so the test is whether all are doomed,
        // not whether the list is empty.
        const bool allLanded = std::all_of(copies.begin(), copies.end(),
                                           [](const Ref<Node>& copy) { return copy->IsDoomed(); });
        if (allLanded) root->Destroy();
    }
}

bool AddStrengthItem::StillShown() const {
    const Node& node = GetNode();
    if (node.IsDoomed()) return false;
    const Ref<CUIForm> form = node.GetComponentInParents<CUIForm>();
    // A copy under no form counts as shown, and its callbacks run.
    return !form || !(form->IsNeedClose() || form->IsClosed());
}

}  // namespace plume
