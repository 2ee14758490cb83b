/*
 * Holds the steps that the outcome popups share: the panel's animations, the rule of lives and the
 * rebuilding of the level. Nothing is remembered between calls; the lives state is read from the
 * preferences and the lives from the player's data each time. `CanGiveUp` and `DeductStrength`
 * both ask `LivesAreCounted`, so they agree on when a life matters.
 */
#include "screens/outcome/level_outcome.h"

#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"
#include "screens/screen_links.h"

namespace plume {

namespace {

// The stored lives states in which a life is a life; in the other two they are unlimited.
constexpr int kLivesFull = 0;
constexpr int kLivesRegenerating = 3;

/// A full turn of the rays, and a breath of the glow, in seconds; how much the glow swells.
constexpr float kRaysTurnSeconds = 12;
constexpr float kGlowBreathSeconds = 1.1F;
constexpr float kGlowSwell = 1.12F;
constexpr float kFullTurnDegrees = 360;

}  // namespace

void LevelOutcome::SpringOpen(Node& panel) {
    const Ref<Node> target(panel);
    // The tween is given only its end scale, so the starting 0.6 has to be set first.
    panel.SetLocalScale(Vec3(kOpenFromScale, kOpenFromScale, 1));
    Tweens::Scale(target, Vec3(1), kOpenSeconds).SetEase(Ease::OutBack);
}

void LevelOutcome::Shine(Node& panel) {
    if (const Ref<Node> rays = panel.Find("Rays")) {
        Tweens::LocalRotateBy(rays, {0, 0, -kFullTurnDegrees}, kRaysTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kLoopForever, LoopKind::Incremental);
    }
    if (const Ref<Node> glow = panel.Find("Glow")) {
        // A yoyo loop plays forward, then back: 1.1 s up to 1.12 and 1.1 s down, 2.2 s for the
        // whole swell.
        Tweens::Scale(glow, Vec3(kGlowSwell, kGlowSwell, 1), kGlowBreathSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(kLoopForever, LoopKind::Yoyo);
    }
}

bool LevelOutcome::LivesAreCounted() {
    const int state = Prefs::GetInt(KeyName::StrengthType);
    // States 0 and 3 count lives; any other stored value means unlimited.
    return state == kLivesFull || state == kLivesRegenerating;
}

bool LevelOutcome::CanGiveUp() {
    // With 0 lives this is false in state 0 but true in state 1.
    return PlayerDataManger::Instance().Strength() > 0 || !LivesAreCounted();
}

void LevelOutcome::DeductStrength() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (LivesAreCounted()) data.Strength(data.Strength() - 1);
}

void LevelOutcome::RestartLevel() {
    GamePlayCtrl::Intance().SpwanItem();
    EventDispatcher::Dispatch(KeyName::GetAddTime, PlayerDataManger::Instance().LevelTime());
    if (auto* hud = CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) {
        hud->RewardTwoStarAdd(0);
    }
}

}  // namespace plume
