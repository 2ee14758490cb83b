/*
 * Turns the stars of a won level into a claim, plain or doubled, and hands over to the
 * level-complete popup. Opening records the stars as a debt, and taking the double records a
 * second debt of the same size. A plain claim pays at once; a doubled one first plays a flight and
 * pays in the flight's callback. `isWathching` locks the buttons during a claim, `m_claimed` lets
 * only one ending pay, and the tickets tie each payment to its debt.
 */
#include "screens/outcome/star_reward_screen.h"

#include <memory>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/core/framework_log.h"
#include "platform/host/ad_placements.h"
#include "platform/host/ads_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/player/player_data.h"
#include "screens/outcome/level_complete_screen.h"
#include "screens/outcome/level_outcome.h"
#include "screens/screen_links.h"

namespace plume {

namespace {

void ClickSound() {
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
}

// The second claim animation: where the label goes and how it grows, and its steps' delays.
constexpr Vec2 kLabelRaisedAt{0, -73};
constexpr float kLabelMoveSeconds = 0.3F;
constexpr float kLabelGrownScale = 1.3F;
constexpr float kMaskSeconds = 0.3F;
constexpr float kHideBigStarSeconds = 0.6F;
constexpr float kLevelCountDelaySeconds = 1;
constexpr float kLevelCountSeconds = 1;

}  // namespace

// The flags and tickets are reset before `Show`, which records the new debt. A double ticket left
// from an earlier opening would make `OweDouble` skip the new one.
void GameRewardCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    isWathching = false;
    m_claimed = false;
    m_levelStars = OwedRewards::kNoTicket;
    m_doubleStars = OwedRewards::kNoTicket;
    Find();
    const Ref<Node> panel = GetNode().Require("Bg");
    LevelOutcome::SpringOpen(*panel);
    LevelOutcome::Shine(*panel);
    AddListener();
    Show();
}

void GameRewardCtrl::Find() {
    const Node& root = GetNode();
    RewardText = root.Require<Label>("Bg/RewardText");
    ClaimTwo = root.Require("Bg/ClaimTwo");
    TwoText = ClaimTwo->Require<Label>("Text");
    Claim = root.Require("Bg/Claim");
    flyStart = root.Require("Bg/RewardText/flyStart");
    AddAnimStartPoint = root.Require("Bg/RewardText/AddAnimStartPoint");
    LastFlyPot = root.Require("Bg/LastFlyPot");
    MaxStar = root.Require<SpriteImage>("Bg/RewardText/MaxStar");
    Mask = root.Require<SpriteImage>("Mask");
}

void GameRewardCtrl::AddListener() {
    UIEventListener::AddOnClickListener(*ClaimTwo, {this, &GameRewardCtrl::ClaimTwoOnclicke});
    UIEventListener::AddOnClickListener(*Claim, {this, &GameRewardCtrl::ClaimOnclicke});
}

void GameRewardCtrl::RemoveListener() {
    UIEventListener::RemoveOnClickListener(*ClaimTwo, {this, &GameRewardCtrl::ClaimTwoOnclicke});
    UIEventListener::RemoveOnClickListener(*Claim, {this, &GameRewardCtrl::ClaimOnclicke});
}

void GameRewardCtrl::Show() {
    HadTwoADS = false;
    AddStar = PlayerDataManger::Instance().LeveGetStar;
    // The win's stars belong to the player from now on, whatever happens to this popup.
    m_levelStars = OwedRewards::Instance().Owe({{RewardKind::Stars, AddStar}});
    ShowCount(AddStar);
    ShowOnLevel(AddStar);
}

void GameRewardCtrl::ShowCount(int stars) {
    RewardText->SetText(fmt::format("{}", stars));
}

void GameRewardCtrl::ShowOnLevel(int stars) {
    if (auto* hud = CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) {
        hud->RewardTwoStarAdd(stars);
    }
}

// Callbacks are revoked first, so a flight or count still running cannot reach a closed popup. If
// it closes in the middle of a doubled flight, both debts are already recorded and `PayAll`
// settles them.
void GameRewardCtrl::OnClose() {
    BaseUIForm::OnClose();
    RemoveListener();
    RevokeCallbacks();
    OwedRewards::Instance().PayAll();
}

void GameRewardCtrl::ClaimOnclicke(PointerEventData& /*event*/) {
    if (isWathching) return;
    HadTwoADS = false;
    isWathching = true;
    ClickSound();
    GetRewardSuccess();
}

// The lock is taken before the advertisement is asked for, so neither button can start another
// claim while it plays. With `useRadirAza` off the double is given at once and `HadTwoADS` stays
// false, since no advertisement was watched.
void GameRewardCtrl::ClaimTwoOnclicke(PointerEventData& /*event*/) {
    ClickSound();
    if (isWathching) return;
    isWathching = true;
    if (!PlayerDataManger::useRadirAza) {
        OweDouble();
        AddStarAnimShow();
        return;
    }
    RadirAza::ShowRewardAD(NameOf(eEntranceType::starTwo_ads),
                           std::make_shared<RewardAdCloseListener>(RewardAdCloseListener::Callback(
                               this, &GameRewardCtrl::OnRewardAdClosed)),
                           true);
}

// A count of 0 means no reward was earned: nothing is owed twice, and the buttons are unlocked so
// that the player can try again or take the plain claim. On a reward the lock stays, because the
// flight now leads to the end of the claim.
void GameRewardCtrl::OnRewardAdClosed(bool fromAd, int rewardCount) {
    if (rewardCount > 0) {
        HadTwoADS = true;
        OweDouble();
        AddStarAnimShow();
    } else {
        isWathching = false;
    }
    Log::Info(fmt::format("广告回调  arg1：{}--arg2:{}", fromAd, rewardCount));
}

// Must run before `AddStar` is doubled, because it owes the undoubled amount: with 7 stars the two
// tickets are 7 and 7, 14 in all. The ticket test keeps a second call from owing them again.
void GameRewardCtrl::OweDouble() {
    if (m_doubleStars != OwedRewards::kNoTicket) return;
    m_doubleStars = OwedRewards::Instance().Owe({{RewardKind::Stars, AddStar}});
}

void GameRewardCtrl::AddStarAnimShow() {
    AddStrengthAnim::ShowAnim(kFlyingStars, AddAnimStartPoint, flyStart,
                              {this, &GameRewardCtrl::AddStarAnimCallbacke});
    // `AddStar` is not doubled until the flight's callback, hence the factor here: 7 stars count
    // from 7 to 14, starting after 0.8 s and ending at 1.6 s. The label serves as the tween's id
    // so that the callback can stop it.
    Tweens::Count(PlayerDataManger::Instance().LeveGetStar, AddStar * 2, kCountSeconds,
                  {this, &GameRewardCtrl::ShowCount})
        .SetEase(Ease::Linear)
        .SetDelay(kCountDelaySeconds)
        .SetId(RewardText);
}

// `m_claimed` matters for the amount as well as for the payment: a second run would turn 14 into
// 28.
void GameRewardCtrl::AddStarAnimCallbacke() {
    if (m_claimed) return;
    m_claimed = true;
    AddStar *= 2;
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.lastAddStar = AddStar;
    OwedRewards::Instance().Pay(m_levelStars);
    OwedRewards::Instance().Pay(m_doubleStars);
    ShowOnLevel(AddStar);
    // The count may still be running when the flight ends. It is stopped before the final number
    // is written, or its next step would overwrite that number.
    Tweens::Kill(RewardText);
    ShowCount(AddStar);
    OpenLevelComplete();
}

// Pays whichever tickets exist: a plain claim has only the level's, while an ending through
// `LastFlyCall` comes here with the double already owed and `AddStar` already doubled.
void GameRewardCtrl::GetRewardSuccess() {
    if (m_claimed) return;
    m_claimed = true;
    OwedRewards::Instance().Pay(m_levelStars);
    OwedRewards::Instance().Pay(m_doubleStars);
    PlayerDataManger::Instance().lastAddStar = AddStar;
    OpenLevelComplete();
}

// The flag is handed over only after `OpenForm`, so code that runs while that form opens cannot
// count on it yet.
void GameRewardCtrl::OpenLevelComplete() {
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_GameReward);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Success, false, true, false);
    if (auto* success =
            CUIManager::Instance()->GetForm<SuccessFromCtrl>(UIFormName::Canvas_Success)) {
        success->HadTwoADS = HadTwoADS;
    }
}

void GameRewardCtrl::LastFlyCall() {
    GetRewardSuccess();
}

void GameRewardCtrl::AddStarSuccess() {
    CancelCalls({this, &GameRewardCtrl::AddStarSuccess});
    OweDouble();
    AddStar *= 2;
    PlayerDataManger::Instance().lastAddStar = AddStar;
    ClaimTwo->SetActive(false);
    Claim->SetActive(false);
    RewardText->SetText("");
    const Ref<Node> label(&RewardText->GetNode());
    Tweens::AnchoredMove(label, kLabelRaisedAt, kLabelMoveSeconds).SetEase(Ease::Linear);
    Tweens::Scale(label, kLabelGrownScale, kLabelMoveSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete({this, &GameRewardCtrl::OnRewardLabelGrown});
}

void GameRewardCtrl::OnRewardLabelGrown() {
    CallLater(kMaskSeconds,
              {this, [this] {
                   Mask->SetColor(Color{1, 1, 1, 0});
                   CallLater(kHideBigStarSeconds, {this, [this] { MaxStar->SetEnabled(false); }});
                   AddStrengthAnim::ShowAnim(kFlyingStars, Ref<Node>(&MaxStar->GetNode()),
                                             LastFlyPot, {this, &GameRewardCtrl::LastFlyCall});
                   if (!CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) return;
                   const PlayerDataManger& data = PlayerDataManger::Instance();
                   // Both ends of the count are fixed now, one second before it starts, and
                   // captured by value. A payment made by `LastFlyCall` in the meantime raises
                   // `Star()` but does not shift the target.
                   const int from = data.LeveGetStar;
                   const int to = AddStar + data.Star();
                   CallLater(kLevelCountDelaySeconds,
                             {this, [this, from, to] {
                                  Tweens::Count(from, to, kLevelCountSeconds,
                                                {this, &GameRewardCtrl::ShowOnLevel});
                              }});
               }});
}

}  // namespace plume
