#include "gameplay/effects/star_flight.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/audio/audio_manager.h"
#include "gameplay/effects/flight_unit.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// The width of the level's canvas, in canvas units.
constexpr float kCanvasWidth = 750;

/// The bends of a star's way, in flight units from where it swells: a little down and right,
/// then well up, before it turns into the counter.
constexpr Vec3 kFirstBend{0.15F, -0.3F, 0};
constexpr Vec3 kSecondBend{0.3F, 1.0F, 0};

constexpr float kSwellScale = 1.5F;
constexpr float kSettleSeconds = 0.1F;
/// The pitch rises by this much a star of the combo.
constexpr float kPitchStep = 0.05F;

/// Anchors the node at its parent's lower left and stands it on the screen point.
void StandOnScreenPoint(Node& node, Vec3 screenPoint) {
    node.SetAnchors(Vec2(0), Vec2(0));
    node.SetAnchoredPosition(TripleCanvasPoint(screenPoint));
}

}  // namespace

Vec2 TripleCanvasPoint(Vec3 screenPoint) {
    const float perPixel = kCanvasWidth / static_cast<float>(std::max(Screen::Width(), 1));
    return Vec2(screenPoint) * perPixel;
}

void AddStarEffectCtrl::Created() {
    CallLater(kLifeSeconds, {this, &AddStarEffectCtrl::End});
}

void AddStarEffectCtrl::Init(Vec3 rectPo) {
    StandOnScreenPoint(GetNode(), rectPo);
}

void AddStarEffectCtrl::End() {
    CancelCalls({this, &AddStarEffectCtrl::End});
    GetNode().Destroy();
}

void StarEffectCtrl::Init(Vec3 rectPo, Ref<Node> tag, int delayTime, Action callBacke, int max) {
    PlayerDataManger::Instance().playStartNumber += 1;
    Node& node = GetNode();
    StandOnScreenPoint(node, rectPo);
    Call = std::move(callBacke);
    m_target = std::move(tag);
    m_delay = static_cast<float>(delayTime) * kStagger;

    const Vec3 start = node.Position();
    const Vec3 unit = FlightUnitUnder(node.Parent().Get());
    const Vec3 end = m_target ? m_target->Position() : start;
    m_path = {start, start + kFirstBend * unit, start + kSecondBend * unit, end};

    // All the stars of a combo start in one frame, so the sound restarts once per combo, higher
    // for a longer one.
    const float pitch = std::min(1 + kPitchStep * static_cast<float>(max), kTopPitch);
    AudioManager::Instance().PlayTones(AudioTones::star_match, 1, pitch, false);

    node.SetLocalScale(Vec3(0));
    Tweens::Scale(Ref<Node>(node), kSwellScale, kSwellSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(m_delay)
        .OnComplete({this, &StarEffectCtrl::Fly});
}

void StarEffectCtrl::Fly() {
    const Ref<Node> node(GetNode());
    Tweens::Scale(node, 1.F, kSettleSeconds).SetEase(Ease::Linear);
    // The path leaves from where the star is, which is its first point.
    Tweens::Path(node, {m_path.begin() + 1, m_path.end()}, kFlySeconds, PathKind::CatmullRom)
        .SetEase(Ease::Linear)
        .OnComplete({this, &StarEffectCtrl::Arrive});
}

void StarEffectCtrl::Arrive() {
    const Ref<Node> node(GetNode());
    Tweens::MakeSequence(node)
        .Append(Tweens::Scale(node, kSwellScale, kPopSeconds / 2).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 1.F, kPopSeconds / 2).SetEase(Ease::Linear))
        .OnComplete({this, &StarEffectCtrl::Land});
}

void StarEffectCtrl::Land() {
    Call();
    GetNode().Destroy();
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.playStartNumber -= 1;
    if (data.playStartNumber <= 0 && data.gameSuccese) {
        Log::Info("====星星特效播放完了,计算剩余时间奖励");
        EventDispatcher::Dispatch(KeyName::GetTimeLaveRewart);
    }
}

}  // namespace plume
