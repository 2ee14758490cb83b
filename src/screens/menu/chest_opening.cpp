/*
 * A chest hops in a loop until it is tapped, opens at the top of a hop, fans out its reward cards
 * and sends them off to the menu. Four flags mark the progress: `isNeedAnim` the tap, `isAniming`
 * the opening, `m_landed` the last card in place and `m_collected` the collection. `OpenType` and
 * `OnpenBoxInfo` must run before the chest opens, as they supply the sprites, the targets and the
 * amounts. The reward is booked as two owed tickets when the collection starts, so the flights
 * only decide when it is paid, and closing pays what is left.
 */
#include "screens/menu/chest_opening.h"

#include <functional>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/timers/timer_manager.h"
#include "resources/audio/audio_manager.h"
#include "resources/sprites/sprite_lookup.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/main_component.h"
#include "gameplay/player/player_data.h"
#include "screens/menu/main_menu.h"

namespace plume {
namespace {

constexpr std::string_view kChestAtlas = "Atlas/UI2";
// Indices into `rewardRects`. Slots 0 to 3 hold the boosters, in the order of the array in
// `RewardConfig`.
constexpr int kLivesItem = 4;
constexpr int kCoinItem = 5;
constexpr int kMinutesPerHour = 60;

/// The box's hop: where it rests and how high it goes, in canvas units, and how it squashes.
constexpr float kRestY = -108;
constexpr float kTopY = -52;
constexpr float kRiseSeconds = 0.18F;
constexpr float kWaitSeconds = 0.5F;
constexpr float kStretchX = 0.92F;
constexpr float kWidenX = 1.09F;
constexpr float kSquashY = 0.86F;
constexpr float kSettleSeconds = 0.125F;

/// Where the opening's burst is made, from the box's centre.
constexpr Vec3 kBurstOffset{30, 120, 0};
/// The fan: each reward starts 0.1 s after the one before, overshoots by 30 % and bobs.
constexpr float kFanStagger = 0.1F;
constexpr float kFanOvershoot = 1.3F;
constexpr float kGrowSeconds = 0.1F;
constexpr float kOutSeconds = 0.5F;
constexpr float kBackSeconds = 0.3F;
constexpr Vec2 kBob{0, 10};
constexpr float kBobSeconds = 3;
constexpr float kBobStagger = 0.6F;
/// The collection: each reward leaves 0.2 s after the one before.
constexpr float kCollectStagger = 0.2F;
constexpr float kLivesShrink = 0.5F;
constexpr float kLivesShrinkSeconds = 0.5F;
constexpr float kLivesFlightSeconds = 0.7F;
constexpr float kBoosterFlightSeconds = 0.6F;
// The two delays for `After`, this one and `kFinishDelay`, are in milliseconds; the tween times
// around them are in seconds.
constexpr int kPunchDelay = 700;
constexpr Vec3 kPunch{0.05F, 0.05F, 0.05F};
constexpr float kPunchSeconds = 0.2F;
constexpr int kFinishDelay = 200;
constexpr float kOkShrinkSeconds = 0.1F;
constexpr float kBoxShrinkSeconds = 0.3F;
constexpr float kTextFadeSeconds = 0.4F;

/// Tweens one axis of a node's scale, leaving the others to other tweens.
Tween ScaleAxis(const Ref<Node>& node, int axis, float to, float seconds) {
    // Both functions below share this float: the first stores the starting scale in it and the
    // second interpolates from it. A plain captured copy would not carry the value across.
    auto from = std::make_shared<float>(0.F);
    return Tweens::Custom(
        node, seconds,
        [node, axis, from, to] {
            *from = node->LocalScale()[axis];
            return std::abs(to - *from);
        },
        [node, axis, from, to](float progress) {
            Vec3 scale = node->LocalScale();
            scale[axis] = Lerp(*from, to, progress);
            node->SetLocalScale(scale);
        });
}

/// A reward's amount: its fixed amount, plus a draw from its range, the top left out.
int Amount(int fixed, int least, int most) {
    // With fixed 2 and a range of 1 to 4 the draw is 1, 2 or 3, so the result is 3 to 5. A
    // negative fixed amount counts as 0, and a bound of 0 or less turns the draw off.
    int amount = fixed > 0 ? fixed : 0;
    if (least > 0 && most > 0) amount += Random::Range(least, most);
    return amount;
}

void SetNumber(const Ref<Node>& item, const std::string& text) {
    if (Ref<Label> label = item->Require<Label>("number")) label->SetText(text);
}

}  // namespace

void MainBoxOpenAutoCtrl::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.Add("BoxOpenEffectPrefab", BoxOpenEffectPrefab);
    fields.Add("PlayBtnEffectPrefab", PlayBtnEffectPrefab);
}

void MainBoxOpenAutoCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    m_open = true;
    Find();
    UIEventListener::AddOnClickListener(*Btn, {this, &MainBoxOpenAutoCtrl::BtnOn});
    UIEventListener::AddOnClickListener(*OkBtn, {this, &MainBoxOpenAutoCtrl::OnOkBtnClick});
    // Needs the nodes that `Find` has looked up.
    Show();
}

void MainBoxOpenAutoCtrl::Find() {
    const Node& root = GetNode();
    Btn = root.Require("Bg/Btn");
    OkBtn = root.Require("AnimRoot/OkBtn");
    Mask = root.Require("Mask");
    TextObj = root.Require("Bg/Text");
    boxImg = root.Require("Bg/box");
    AnimRoot = root.Require("AnimRoot");
    for (int i = 0; i < kMostRewards; ++i) {
        rewardRects[static_cast<std::size_t>(i)] = root.Require(kRewardPaths[i]);
    }
    // Keeps the button invisible until the last card has landed and `Fly` scales it up.
    OkBtn->SetLocalScale(Vec3(0));
}

void MainBoxOpenAutoCtrl::OnClose() {
    BaseUIForm::OnClose();
    m_open = false;
    UIEventListener::RemoveOnClickListener(*Btn, {this, &MainBoxOpenAutoCtrl::BtnOn});
    UIEventListener::RemoveOnClickListener(*OkBtn, {this, &MainBoxOpenAutoCtrl::OnOkBtnClick});
    // Pending steps such as the automatic collection must not run on a closed form. Tweens of the
    // cards are not in this list.
    for (const int sequence : m_timers) CTimerManager::Instance()->RemoveTimer(sequence);
    m_timers.clear();
    boxJumpSequence.Kill();
    // Whatever was claimed and has not landed yet is the player's all the same.
    OwedRewards::Instance().Pay(m_rewardTicket);
    // On the normal way out `GetReward` has already paid both tickets, so this relies on a second
    // payment of the same ticket adding nothing.
    OwedRewards::Instance().Pay(m_livesTicket);
}

// Runs an action once after a delay and remembers the timer so that `OnClose` can cancel it.
// Delayed steps of this form go through here rather than straight to the timer manager.
int MainBoxOpenAutoCtrl::After(int milliseconds, Action action) {
    const int sequence =
        CTimerManager::Instance()->AddTimer(milliseconds, 1, {this, [this, action](int timer) {
                                                                  // The finished timer is forgotten before the action
                                                                  // runs, because the action may add new timers or
                                                                  // close the form, and both touch `m_timers`.
                                                                  std::erase(m_timers, timer);
                                                                  if (m_open) action();
                                                              }});
    m_timers.push_back(sequence);
    return sequence;
}

// Type 0 is the level chest and any other value the star chest. An empty `call` keeps the callback
// set earlier.
void MainBoxOpenAutoCtrl::OpenType(int openType, Action call) {
    if (call) okCall = std::move(call);
    // Lets the chest be dressed even if `Find` has not run yet.
    if (!boxImg) boxImg = GetNode().Require("Bg/box");
    box_default = openType == 0 ? "level_chest" : "star_chest";
    box_open = openType == 0 ? "level_chest_open" : "star_chest_open";
    if (Ref<SpriteImage> image = boxImg->GetComponent<SpriteImage>()) {
        image->SetSprite(ResManager::Instance().ResSprite(box_default, kChestAtlas));
        image->SetNativeSize();
    }
}

// The targets may be null: without `playBtnTarget` the boosters simply vanish, and without
// `illimedLive` the lives go to the play button like a booster.
void MainBoxOpenAutoCtrl::OnpenBoxInfo(Ref<Node> playBtnTarget, Ref<Node> flyStartTarget,
                                       Ref<Node> illimedLive) {
    playBtn = std::move(playBtnTarget);
    flyStart = std::move(flyStartTarget);
    IllimedLive = std::move(illimedLive);
    RewardConfig();
}

// 30 gives "+30min", 60 gives "+1h" and 90 gives "+1h30min".
std::string MainBoxOpenAutoCtrl::LivesText(int minutes) {
    if (minutes == kMinutesPerHour) return "+1h";
    if (minutes < kMinutesPerHour) return "+" + std::to_string(minutes) + "min";
    return "+" + std::to_string(minutes / kMinutesPerHour) + "h" +
           std::to_string(minutes % kMinutesPerHour) + "min";
}

void MainBoxOpenAutoCtrl::RewardConfig() {
    const RewardConfigDTO* row = PlayerDataManger::Instance().Level_Star_RewardConfigDTO;
    // Without a row the amounts and the cards stay as they were.
    if (row == nullptr) return;
    // The random draws happen here, once, and the results are kept in members. The numbers on the
    // cards and the tickets in `Claim` both read those members, so the player gets exactly what
    // was shown.
    AddTipsNumber = Amount(row->tipsCoin, row->tipsMin, row->tipsMax);
    AddRevoke = Amount(row->retractCoin, row->retractMin, row->retractMax);
    AddFreeze = Amount(row->freezeCoin, row->freezeMin, row->freezeMax);
    AddOutOrderNumber = Amount(row->orderCoin, row->orderMin, row->orderMax);
    AddGolsCoint = Amount(row->goldCoin, row->goldMin, row->goldMax);
    AddLive = row->liveCoin > 0 ? row->liveCoin : 0;

    ActiveGiftTypeNum = 0;
    // This order is that of the card slots, with the shuffle before the freeze, and differs from
    // the order of the assignments above. Changing it would put amounts on the wrong cards.
    const int boosters[] = {AddTipsNumber, AddRevoke, AddOutOrderNumber, AddFreeze};
    for (int i = 0; i < 4; ++i) {
        const Ref<Node>& item = rewardRects[static_cast<std::size_t>(i)];
        item->SetActive(boosters[i] > 0);
        if (boosters[i] <= 0) continue;
        SetNumber(item, "x" + std::to_string(boosters[i]));
        ++ActiveGiftTypeNum;
    }
    const Ref<Node>& lives = rewardRects[kLivesItem];
    lives->SetActive(AddLive > 0);
    if (AddLive > 0) {
        SetNumber(lives, LivesText(AddLive));
        ++ActiveGiftTypeNum;
    }
    SetNumber(rewardRects[kCoinItem], std::to_string(AddGolsCoint));
    // The coin card shows even for 0 coins. As it sits in the last slot, it is also the last card
    // of the fan and of the collection, which `FlyToPlay` builds on.
    rewardRects[kCoinItem]->SetActive(true);
    ++ActiveGiftTypeNum;
}

// Returns the cards in slot order, so a card has the same `k` and `n` in the fan and in the
// collection.
std::vector<Ref<Node>> MainBoxOpenAutoCtrl::ShownItems() const {
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& item : rewardRects)
        if (item->IsActiveSelf()) shown.push_back(item);
    return shown;
}

void MainBoxOpenAutoCtrl::Show() {
    // The cards are active but scaled to nothing until `Fly` grows them.
    for (const Ref<Node>& item : rewardRects) item->SetLocalScale(Vec3(0));
    boxImg->SetAnchoredPosition({boxImg->AnchoredPosition().x, kRestY});
    const float x = boxImg->AnchoredPosition().x;
    // The moment of the top, 0.5 + 0.18 = 0.68 s into a loop. The fall ends at 0.86 s, when the
    // squash in height starts; the widening began at the top and lasts 0.36 s, so both end
    // together at 1.04 s, before the box settles back to scale 1.
    const float top = kWaitSeconds + kRiseSeconds;
    boxJumpSequence = Tweens::MakeSequence(this)
                          .AppendInterval(kWaitSeconds)
                          .Append(Tweens::AnchoredMove(boxImg, {x, kTopY}, kRiseSeconds))
                          .Join(ScaleAxis(boxImg, 0, kStretchX, kRiseSeconds))
                          .AppendCallback({this, &MainBoxOpenAutoCtrl::OnJumpTop})
                          .Append(Tweens::AnchoredMove(boxImg, {x, kRestY}, kRiseSeconds))
                          .Join(ScaleAxis(boxImg, 0, kWidenX, 2 * kRiseSeconds))
                          .Insert(top + kRiseSeconds, ScaleAxis(boxImg, 1, kSquashY, kRiseSeconds))
                          .Append(Tweens::Scale(boxImg, 1, kSettleSeconds))
                          .AppendCallback({this, &MainBoxOpenAutoCtrl::OnJumpEnd});
    // Hops without end; `OnJumpEnd` or `OnClose` kills it.
    boxJumpSequence.SetLoops(-1);
}

// The tap itself opens nothing: a tap during the fall waits for the top of the next hop.
// `isAniming` makes sure that the chest opens once.
void MainBoxOpenAutoCtrl::OnJumpTop() {
    if (!isNeedAnim || isAniming) return;
    isAniming = true;
    PlayBoxOpenAnim();
}

void MainBoxOpenAutoCtrl::OnJumpEnd() {
    // The opening starts in mid-air, so the loop is killed only here, with the box back at rest
    // and at scale 1. Killed at the top, the box would hang there stretched.
    if (isAniming) boxJumpSequence.Kill();
}

void MainBoxOpenAutoCtrl::BtnOn(PointerEventData& /*event*/) {
    // Further taps are ignored, so the text fades only once.
    if (isNeedAnim) return;
    isNeedAnim = true;
    if (Ref<Label> text = TextObj->GetComponent<Label>()) {
        Color faded = text->GetColor();
        faded.a = 0;
        Tweens::Property(text, &Label::GetColor, &Label::SetColor, faded, kTextFadeSeconds);
    }
}

void MainBoxOpenAutoCtrl::PlayBoxOpenAnim() {
    if (Ref<SpriteImage> image = boxImg->GetComponent<SpriteImage>()) {
        image->SetSprite(ResManager::Instance().ResSprite(box_open, kChestAtlas));
        image->SetNativeSize();
    }
    AudioManager::Instance().PlayTones(AudioTones::gift_click);
    if (BoxOpenEffectPrefab) {
        // The burst is a child of the box, so its offset is relative to the box and it shrinks
        // along with it on collection.
        Ref<Node> burst = BoxOpenEffectPrefab->Clone(boxImg);
        burst->SetActive(true);
        burst->SetLocalPosition(kBurstOffset);
    }
    const std::vector<Ref<Node>> shown = ShownItems();
    const int n = static_cast<int>(shown.size());
    for (int k = 0; k < n; ++k) Fly(shown[static_cast<std::size_t>(k)], k, n);
}

void MainBoxOpenAutoCtrl::Fly(Ref<Node> item, int k, int n) {
    const Vec2 target =
        TargetPosArray[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
    const bool last = k == n - 1;
    Tweens::MakeSequence(item)
        .AppendInterval(static_cast<float>(k + 1) * kFanStagger)
        .Append(Tweens::Scale(item, 1, kGrowSeconds))
        .Append(Tweens::AnchoredMove(item, target * kFanOvershoot, kOutSeconds))
        .Append(Tweens::AnchoredMove(item, target, kBackSeconds))
        .AppendCallback({this, [this, item, k, last] {
                             // The bob has no end of its own; `FlyToPlay` kills it before it moves
                             // the card elsewhere.
                             Tweens::PunchAnchoredPosition(item, kBob, kBobSeconds)
                                 .SetDelay(static_cast<float>(k) * kBobStagger)
                                 .SetEase(Ease::Linear)
                                 .SetLoops(-1);
                             // The cards take equally long and the last one starts latest, so once
                             // it is in place the others are too.
                             if (!last) return;
                             m_landed = true;
                             Tweens::Scale(OkBtn, 1, kBackSeconds).SetEase(Ease::OutBack);
                             After(kAutoCollectDelay, {this, &MainBoxOpenAutoCtrl::OnOk});
                         }});
}

void MainBoxOpenAutoCtrl::OnOkBtnClick(PointerEventData& /*event*/) {
    OnOk();
}

void MainBoxOpenAutoCtrl::OnOk() {
    // Both the OK button and the automatic timer arrive here. Whichever comes second is stopped by
    // `m_collected`, so the reward is claimed once.
    if (!m_open || !m_landed || m_collected) return;
    // Refused by the lock, the automatic collection leaves it to the OK button.
    if (!Main::TakeClickLock()) return;
    // Set only after the click lock was granted, so that a refused attempt can be repeated.
    m_collected = true;
    // The reward is booked before any card moves; a close in the middle of the flights then still
    // finds the tickets to pay.
    Claim();
    Tweens::Scale(OkBtn, 0, kOkShrinkSeconds);
    Mask->SetActive(false);
    Tweens::Scale(boxImg, 0, kBoxShrinkSeconds);
    const std::vector<Ref<Node>> shown = ShownItems();
    const int n = static_cast<int>(shown.size());
    for (int k = 0; k < n; ++k) FlyToPlay(shown[static_cast<std::size_t>(k)], k, n);
}

void MainBoxOpenAutoCtrl::Claim() {
    // One frame, one commit: the chest's marks and the reward they pay for.
    if (auto* menu = CUIManager::Instance()->GetForm<MainUiFormCtrl>(UIFormName::Canvas_Main)) {
        menu->CleanlevelRewardConfigDTOList();
    }
    // The opener's callback runs before the flush below, so what it stores in the preferences is
    // written along with the tickets.
    if (okCall) okCall();
    OwedRewards& owed = OwedRewards::Instance();
    m_rewardTicket = owed.Owe({{RewardKind::Hint, AddTipsNumber},
                               {RewardKind::Undo, AddRevoke},
                               {RewardKind::Freeze, AddFreeze},
                               {RewardKind::Shuffle, AddOutOrderNumber},
                               {RewardKind::Coins, AddGolsCoint}});
    // The lives have a ticket of their own because they are paid as their card lands, while the
    // rest waits for `GetReward`.
    m_livesTicket = owed.Owe({{RewardKind::UnlimitedMinutes, AddLive}});
    // Has to stay behind both `Owe` calls, or the chest could be saved as used up without its
    // reward.
    Prefs::Flush();
}

// Sends one card on one of three ways: coins to `flyStart`, lives to their counter, boosters to
// the play button. `FinishStep` must run once for the whole set: the coin flight calls it if there
// are coins, otherwise the last card does.
void MainBoxOpenAutoCtrl::FlyToPlay(Ref<Node> item, int k, int n) {
    const float delay = static_cast<float>(k + 1) * kCollectStagger;
    const bool last = k == n - 1;
    // A coin card showing 0 has no coins to fly, so it takes the booster's way and, as the last
    // card, finishes the collection.
    const bool coins = item == rewardRects[kCoinItem] && AddGolsCoint > 0;
    const bool lives = item == rewardRects[kLivesItem];
    // Coins do not go to the play button, so their card is not counted: four cards with coins give
    // three punches. The first booster leaves at 0.2 s and lands at 0.8 s, just after the punches
    // start at 0.7 s, and both then follow a beat of 0.2 s.
    if (last) PunchPlayButton(AddGolsCoint > 0 ? n - 1 : n);

    if (coins) {
        After(
            static_cast<int>(delay * 1000),
            {this, [this, item] {
                 if (!item) return;
                 // Only the picture and the number are hidden. The node stays active, as the
                 // flight below takes it as its starting point.
                 if (Ref<SpriteImage> image = item->GetComponent<SpriteImage>())
                     image->SetEnabled(false);
                 item->Require("number")->SetActive(false);
                 AddStrengthAnim::ShowAnim(
                     kCoinIcons, item, flyStart, {this, &MainBoxOpenAutoCtrl::FinishStep}, false,
                     {this, [] { AudioManager::Instance().PlayTones(AudioTones::coin_rewards); }});
             }});
        return;
    }
    // Ends the endless bob, which would otherwise pull at the card's position during the flight.
    Tweens::Kill(item);
    if (lives && IllimedLive) {
        Tweens::Scale(item, kLivesShrink, kLivesShrinkSeconds).SetDelay(delay);
        Tweens::Move(item, IllimedLive->Position(), kLivesFlightSeconds)
            .SetDelay(delay)
            .SetEase(Ease::InQuint)
            .OnComplete({this, [this, item, last] {
                             item->Require("number")->SetActive(false);
                             if (Ref<SpriteImage> image = item->GetComponent<SpriteImage>())
                                 image->SetEnabled(false);
                             item->SetLocalPosition(Vec3(0));
                             item->SetLocalScale(Vec3(1));
                             // If the card never lands, `GetReward` or `OnClose` pays this ticket
                             // instead.
                             OwedRewards::Instance().Pay(m_livesTicket);
                             AudioManager::Instance().PlayTones(AudioTones::tool_in);
                             if (last && AddGolsCoint <= 0) FinishStep();
                         }});
        return;
    }
    if (!playBtn) {
        item->SetActive(false);
        // With no flight to wait for, the last card finishes at once.
        if (last && AddGolsCoint <= 0) FinishStep();
        return;
    }
    // Into the top of the play button, where the next level will use them.
    const Vec3 top = playBtn->LocalToWorld(Vec3(0, playBtn->LocalRect().Max().y, 0));
    Tweens::Move(item, top, kBoosterFlightSeconds)
        .SetDelay(delay)
        .SetEase(Ease::InQuint)
        .OnComplete({this, [this, item, last] {
                         item->SetActive(false);
                         AudioManager::Instance().PlayTones(AudioTones::tool_in);
                         if (last && AddGolsCoint <= 0) FinishStep();
                     }});
}

void MainBoxOpenAutoCtrl::PunchPlayButton(int times) {
    After(kPunchDelay, {this, [this, times] {
                            if (!playBtn) return;
                            if (PlayBtnEffectPrefab) {
                                Ref<Node> burst = PlayBtnEffectPrefab->Clone(playBtn);
                                burst->SetActive(true);
                                burst->SetLocalPosition(Vec3(0));
                            }
                            // With 0 punches only the burst plays; this happens when the coins are
                            // the only card.
                            if (times > 0) {
                                Tweens::PunchScale(playBtn, kPunch, kPunchSeconds).SetLoops(times);
                            }
                        }});
}

void MainBoxOpenAutoCtrl::FinishStep() {
    // The short pause goes through `After`, so a close during it cancels `GetReward` and `OnClose`
    // pays in its place.
    After(kFinishDelay, {this, &MainBoxOpenAutoCtrl::GetReward});
}

void MainBoxOpenAutoCtrl::GetReward() {
    // Payment comes before the close and before the menu is opened again, so `AgainOpen` runs with
    // the reward already paid.
    OwedRewards::Instance().Pay(m_rewardTicket);
    OwedRewards::Instance().Pay(m_livesTicket);
    CUIManager::Instance()->CloseForm(UIFormName::Canvas_MainBoxOpenAuto);
    if (auto* menu = CUIManager::Instance()->GetForm<MainUiFormCtrl>(UIFormName::Canvas_Main)) {
        menu->AgainOpen();
    }
}

}  // namespace plume
