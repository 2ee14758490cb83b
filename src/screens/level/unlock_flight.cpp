/*
 * One tween sequence carries the whole effect, from the pop to the landing, and its last callback
 * destroys the node and reports back. `Init` may run without a target: the icon then shrinks where
 * it is and nothing bounces, but the landing still comes.
 */
#include "screens/level/unlock_flight.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "resources/audio/audio_manager.h"

namespace plume {

void UnlockItemEffectCtrl::Created() {
    // It covers the layer that it is put under.
    Node& node = GetNode();
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    node.SetSizeDelta({0, 0});
}

void UnlockItemEffectCtrl::Init(Ref<Node> target, Action callBack) {
    Call = std::move(callBack);
    Node& node = GetNode();
    node.SetLocalScale(Vec3(1));
    node.SetLocalPosition(Vec3(0));
    node.SetSizeDelta({0, 0});
    const Ref<Node> content = node.Require("content");
    const Ref<Graphic> veil = node.Require<Graphic>("Mask");
    content->SetLocalScale(Vec3(0));

    // The constants are points in time, while tweens need durations: the fade lasts 0.8 - 0.3 =
    // 0.5 s and the flight 1.2 - 0.8 = 0.4 s.
    const float fadeSeconds = kFadeEnd - kPopSeconds;
    const float flightSeconds = kFlightEnd - kFadeEnd;
    Sequence flight = Tweens::MakeSequence(Ref<Node>(node));
    flight.Append(Tweens::Scale(content, 1, kPopSeconds).SetEase(Ease::OutBack))
        .Append(Tweens::Property(veil, &Graphic::GetColor, &Graphic::SetColor,
                                 veil->GetColor().WithAlpha(0), fadeSeconds))
        .Append(Tweens::Scale(content, kLandedScale, flightSeconds).SetEase(Ease::InQuint))
        .Join(
            Tweens::Move(content, target ? target->Position() : content->Position(), flightSeconds)
                .SetEase(Ease::InQuint))
        .InsertCallback(kFlightEnd,
                        {this, [] { AudioManager::Instance().PlayTones(AudioTones::tool_in); }})
        .InsertCallback(kLandingAt, {this, &UnlockItemEffectCtrl::Land});
    // The bounce starts at 1.1 s, just before the icon arrives at 1.2 s, and ends at 1.3 s with
    // the landing.
    if (target && target->Parent()) {
        flight.Insert(kBounceAt, Tweens::PunchScale(target->Parent(), Vec3(0.1F), kBounceSeconds));
    }
}

void UnlockItemEffectCtrl::Land() {
    // `Call` is a member of the component being destroyed, so it is moved to a local first and run
    // from there.
    const Action call = std::move(Call);
    GetNode().Destroy();
    call();
}

}  // namespace plume
