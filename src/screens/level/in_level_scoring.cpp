// The in-level screen's scoring: the combo of quickly following triples, the stars that each
// triple sends to the star counter, and the bonus that the time left gives after a win.

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/template.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/text/localization_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/effects/reward_flight.h"
#include "gameplay/effects/star_flight.h"
#include "gameplay/player/player_data.h"
#include "screens/level/in_level_screen.h"

namespace plume {
namespace {

// Turns each cleared triple into stars: AddStart raises the combo and sends as many stars as the
// combo counts, and the total grows once the whole flight has landed. CustomUpdate runs the combo
// down and ResetCombo ends it. After a win, GetTimeLaveRewart sends the bonus icons, and the last
// arrival adds AddStar and schedules the reward popup. btnNotCanOn blocks three of the boosters
// during the last triple and the bonus. EndStarFlights drops whatever is still in the air without
// crediting it.
constexpr std::string_view kAddStarEffectPath = "Effect/AddStarEffect";
constexpr std::string_view kStarEffectPath = "Effect/StarEffect";
constexpr std::string_view kFireworksPath = "Effect/Fireworks";

/// Seconds that the win's fireworks stay.
constexpr float kFireworksSeconds = 3;
/// The bonus icons' curve is pulled this far from the middle of their way, in canvas units.
constexpr Vec2 kBonusPull{-30, -40};
/// The star counter's pulse as each bonus icon arrives.
constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.05F;
}  // namespace

// Shrinks the time for the next triple as the combo grows, down to the value at kShortestComboAt.
// A count of 1 divides by 1.0 and gives the full kFirstComboSeconds; a count of 2 divides by
// 1.143, leaving about 87 percent.
float TouchUIForm::ComboWindow(int comboCount) {
    const int steps = std::min(comboCount, kShortestComboAt);
    return kFirstComboSeconds / (0.143F * static_cast<float>(steps) + 0.857F);
}

Ref<Node> TouchUIForm::MakeEffect(std::shared_ptr<Template>& effect, std::string_view path) {
    // The caller's member is filled through the reference, so the template is loaded once and
    // reused.
    if (!effect) effect = Resources::Load<Template>(path);
    const Ref<Node> made = effect->Instantiate();
    made->SetParent(m_scoreRoot, Keep::World);
    // Keep::World holds the world placement across the change of parent, so scale and position are
    // reset afterwards to start at the root's origin.
    made->SetLocalScale(Vec3(1));
    made->SetLocalPosition(Vec3(0));
    return made;
}

void TouchUIForm::AddStart(const Notification& notification) {
    const Vec3* point = std::any_cast<Vec3>(&notification.Data);
    const Vec3 at = point ? *point : Vec3(0);
    // Blocks the boosters during the last triple. OnLastTripleCheck lifts the block after the
    // stars have landed, unless the level is won.
    if (PlayerDataManger::Instance().levelItemNum <= kLastTripleItems) btnNotCanOn = true;

    MakeEffect(m_addStarEffect, kAddStarEffectPath)->AddComponent<AddStarEffectCtrl>()->Init(at);

    const int n = ++comboCount;
    comboTotalTime = ComboWindow(n);
    isComboing = true;
    comboTime = 0;
    const std::string format = LocalizationManager::Instance().GetTextById(kComboTextId);
    const std::string text = fmt::format(fmt::runtime(format), n);
    GamePlayCtrl::Intance().SetComboText(1, text.c_str());
    // The combo count is also the number of stars: three triples in one combo send 1, 2 and 3, six
    // in all.
    AddStars(at, n);
}

void TouchUIForm::CustomUpdate() {
    if (!isComboing) return;
    // Tested before the time is added, which also keeps a window of zero away from the division
    // below.
    if (comboTotalTime <= comboTime) {
        ResetCombo();
        return;
    }
    comboTime += Time::DeltaTime();
    // Sends the share of the window that is left: 2.5 of 10 seconds gone gives 0.75. The text was
    // already given in AddStart.
    GamePlayCtrl::Intance().SetComboText(1.F - comboTime / comboTotalTime, nullptr);
}

void TouchUIForm::ResetCombo() {
    isComboing = false;
    GamePlayCtrl::Intance().SetComboText(0, "");
    comboCount = 0;
    comboTime = 0;
    comboTotalTime = kFirstComboSeconds;
}

void TouchUIForm::AddStars(Vec3 rectPo, int num) {
    if (num <= 0) return;
    const int flight = ++m_nextFlight;
    // Recorded before the stars are made, so that a landing can find its flight. The number keeps
    // flights apart when a second triple follows while the first one's stars are still on their
    // way.
    m_starFlights.push_back({flight, num, 0});
    for (int k = 0; k < num; ++k) {
        const Ref<Node> star = MakeEffect(m_starEffect, kStarEffectPath);
        m_stars.push_back(star);
        star->AddComponent<StarEffectCtrl>()->Init(
            rectPo, TagImage, k, {this, [this, flight] { OnStarLanded(flight); }}, num);
    }
}

void TouchUIForm::OnStarLanded(int flight) {
    std::erase_if(m_stars, [](const Ref<Node>& star) { return !star || star->IsDoomed(); });
    const auto found = std::find_if(m_starFlights.begin(), m_starFlights.end(),
                                    [&](const StarFlight& each) { return each.flight == flight; });
    // A landing after EndStarFlights finds no record and changes nothing.
    if (found == m_starFlights.end()) return;
    // A flight of 3 returns on its first two landings and goes on at the third.
    if (++found->landed < found->stars) return;
    // Copied out first, because the erase below invalidates the iterator.
    const int stars = found->stars;
    m_starFlights.erase(found);
    StarFlyFinish(stars);
}

void TouchUIForm::StarFlyFinish(int num) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.LeveGetStar += num;
    ShowStars();
    // Repeats until OnLastTripleCheck removes it, since the clock may be stopped when the stars
    // land.
    m_lastTripleTimers.push_back(CTimerManager::Instance()->AddTimer(
        kLastTripleCheckMilliseconds, -1, {this, &TouchUIForm::OnLastTripleCheck}));
}

void TouchUIForm::OnLastTripleCheck(int sequence) {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    // While time is stopped the timer stays and asks again at its next turn.
    if (data.isStopTime) return;
    CTimerManager::Instance()->RemoveTimer(sequence);
    std::erase(m_lastTripleTimers, sequence);
    if (btnNotCanOn && !data.gameSuccese) btnNotCanOn = false;
}

void TouchUIForm::ShowStars() {
    StarText->SetText(std::to_string(PlayerDataManger::Instance().LeveGetStar));
}

// Changes just the label; LeveGetStar keeps its value. The parameter hides the member of the same
// name, which counts bonus icons.
void TouchUIForm::RewardTwoStarAdd(int number) {
    if (StarText) StarText->SetText(std::to_string(number));
}

void TouchUIForm::EndStarFlights() {
    for (const Ref<Node>& star : m_stars) {
        if (star) star->Destroy();
    }
    m_stars.clear();
    m_starFlights.clear();
    // An early time bonus of the level that is left ends too, with its popup.
    for (const Ref<Node>& icon : m_bonusIcons) {
        if (icon) icon->Destroy();
    }
    m_bonusIcons.clear();
    m_bonusBar.Kill();
    m_bonusCount.Kill();
    CTimerManager::Instance()->RemoveTimerSafely(m_rewardTimer);
    // A pulse cut off halfway would leave the star enlarged, so its scale is put back.
    if (TagImage) {
        Tweens::Kill(TagImage);
        TagImage->SetLocalScale(Vec3(1));
    }
    number = 0;
    AddStar = 0;
    btnNotCanOn = false;
}

void TouchUIForm::GetTimeLaveRewart(const Notification& /*notification*/) {
    btnNotCanOn = true;
    number = 0;
    const int left = RecoveryTime - hadGoTime;
    // Settled at the start but credited when the last icon arrives, so leaving early through
    // EndStarFlights forfeits it.
    AddStar = BonusStars(left, [](int min, int end) { return Random::Range(min, end); });

    const Vec2 start = TimeAddStarPos->AnchoredPosition();
    const Vec2 end = flyStart->AnchoredPosition();
    for (int i = 0; i < kBonusIcons; ++i) {
        const Ref<Node> icon = Instantiate(*flyStart);
        icon->SetActive(false);
        icon->SetParent(starBg, Keep::Local);
        icon->SetAnchoredPosition(start);
        m_bonusIcons.push_back(icon);
        // The icons set off one after another: the first at once, the third after two spacings.
        const float delay = kBonusSpacingSeconds * static_cast<float>(i);
        AddStrengthAnim::RectScaleDoTo(icon, {2, 2}, {1, 1}, kBonusShrinkSeconds, delay,
                                       {this, &TouchUIForm::RectScaleDoToCall}, Ease::Linear);
        AddStrengthAnim::BesselShowAnim(icon, icon, start, end, kBonusFlightSeconds, delay,
                                        {this, &TouchUIForm::BesselShowAnimCall}, kBonusPull.y,
                                        kBonusPull.x);
    }
    m_bonusBar = Tweens::Property(TimePross, &SpriteImage::FillAmount, &SpriteImage::SetFillAmount,
                                  kBonusBarEnd, kBonusCountSeconds)
                     .SetEase(Ease::Linear);
    // The clock can have run past its end, which makes left negative: 180 - 181 is -1, and the
    // display then counts from 0.
    m_bonusCount = Tweens::Count(std::max(left, 0), 0, kBonusCountSeconds,
                                 {this, &TouchUIForm::ShowBonusSeconds})
                       .SetEase(Ease::Linear);
}

void TouchUIForm::ShowBonusSeconds(int seconds) {
    TimeText->SetText(GetMMSSString(seconds));
}

void TouchUIForm::BesselShowAnimCall(Ref<Node> go) {
    // Taken off the list before it is destroyed, so EndStarFlights does not meet it again.
    std::erase(m_bonusIcons, go);
    if (go) go->Destroy();
    ++number;
    // Icons may arrive faster than a pulse lasts; the kill lets the new pulse replace the old one.
    Tweens::Kill(TagImage);
    Tweens::MakeSequence(TagImage)
        .Append(Tweens::Scale(TagImage, kPulseScale, kPulseSeconds))
        .Append(Tweens::Scale(TagImage, 1, kPulseSeconds));
    // Earlier arrivals just pulse the counter; the award below is given once, with the last icon.
    if (number < kBonusIcons) return;
    PlayerDataManger& data = PlayerDataManger::Instance();
    data.LeveGetStar += AddStar;
    ShowStars();
    AudioManager::Instance().PlayTones(AudioTones::suc_page);
    if (const std::shared_ptr<Template> fireworks = Resources::Load<Template>(kFireworksPath)) {
        const Ref<Node> shown = fireworks->Instantiate();
        shown->SetParent(m_scoreRoot, Keep::Local);
        CallLater(kFireworksSeconds, {shown, [shown] { shown->Destroy(); }});
    }
    CTimerManager& timers = *CTimerManager::Instance();
    timers.RemoveTimerSafely(m_rewardTimer);
    m_rewardTimer =
        timers.AddTimer(kRewardPopupMilliseconds, 1, {this, &TouchUIForm::OnRewardPopupTimer});
}

void TouchUIForm::OnRewardPopupTimer(int /*sequence*/) {
    m_rewardTimer = 0;
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_GameReward, false, true, false);
    // Released after the popup has been opened, so the boosters stay blocked through the delay
    // before it.
    btnNotCanOn = false;
}

}  // namespace plume
