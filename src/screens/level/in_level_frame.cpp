// The in-level screen's frame and clock: its nodes, its subscriptions, the tutorial, and the
// countdown with its bar, its warning, time up and its restarts.

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/ad_placements.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "platform/host/host_listeners.h"
#include "platform/time/network_time.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/loss_banner.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"
#include "screens/level/in_level_screen.h"

namespace plume {
namespace {

/// Set at the player's first tap in the tutorial level.
constexpr std::string_view kGuideKey = "hadGuide";

}  // namespace

void TouchUIForm::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
}

// The order is fixed: AddListenner and Show dereference nodes that Find looks up.
void TouchUIForm::OnOpen() {
    BaseUIForm::OnOpen();
    Find();
    AddListenner();
    Show();
}

void TouchUIForm::Find() {
    const Node& root = GetNode();
    m_bg = root.Require("Bg");
    LevelText = root.Require<Label>("Bg/TopBg/LevelText");
    StarText = root.Require<Label>("Bg/TopBg/starBg/starText");
    TimeText = root.Require<Label>("Bg/TopBg/TimeBg/TimeText");
    TimePross = root.Require<SpriteImage>("Bg/TopBg/TimeBg/TimePross");
    PuaseBtn = root.Require("Bg/TopBg/Pause");
    TipsBtn = root.Require("Bg/Bottom/Hint");
    RetractBtn = root.Require("Bg/Bottom/Return");
    FreezeBtn = root.Require("Bg/Bottom/Freeze");
    OutOfOrderBtn = root.Require("Bg/Bottom/Random");
    TipsBtnMask = TipsBtn->Require<SpriteImage>("Mask");
    RetractBtnMask = RetractBtn->Require<SpriteImage>("Mask");
    FreezeBtnMask = FreezeBtn->Require<SpriteImage>("Mask");
    OutOfOrderBtnMask = OutOfOrderBtn->Require<SpriteImage>("Mask");
    FreezeMask = root.Require<RawImage>("Bg/FreezeMask");
    m_scoreRoot = root.Require("Bg/AddScoreRoot");
    TagImage = root.Require("Bg/TopBg/starBg/TagImage");
    // The bonus icons are cloned from this node and fly to its position, so the star picture
    // serves as both model and target.
    flyStart = TagImage;
    TimeAddStarPos = root.Require("Bg/TopBg/starBg/TimeAddStarPos");
    starBg = root.Require("Bg/TopBg/starBg");
    GuideMaske = root.Require("Bg/GuideMaske");
    fanweiMaske = GuideMaske->Require("fanwei");
    // Hidden at first; OnGuideCheck shows it later if the tutorial key is still unset.
    GuideMaske->SetActive(false);
    m_downArt = root.Require("Bg/DownArt");
    // The height of the canvas when the screen's width is scaled to kCanvasWidth: a screen twice
    // as high as wide gives 2 * kCanvasWidth.
    const float height =
        kCanvasWidth * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    if (height < kReferenceHeight) {
        const Vec2 edge = m_downArt->AnchoredPosition();
        // Shorter screens push the bottom art down in proportion to what is missing: 100 units
        // short lowers it by 100 * kNearEdgeDrop.
        m_downArt->SetAnchoredPosition(
            {edge.x, edge.y - (kReferenceHeight - height) * kNearEdgeDrop});
    }
    m_upArt = root.Require("Bg/UpArt");
    UpArtMao = root.Require("Bg/UpArtMao");
    m_nextLevel = root.Require("Bg/TopBg/next");
    m_lastLevel = root.Require("Bg/TopBg/last");
    // These two are switched on for debug builds of the data flag, and SkipLevel tests the same
    // flag again before it acts.
    if (PlayerDataManger::isDebug) {
        m_nextLevel->SetActive(true);
        m_lastLevel->SetActive(true);
    }

    // A cut-out at the top takes the top bar down by a fixed step.
    const Rect safe = Screen::SafeArea();
    // Pixels between the top of the safe area and the top of the screen: height 2400 with a safe
    // top of 2300 gives 100. The cast drops fractions, so a gap below one pixel counts as none.
    const int covered = static_cast<int>(static_cast<float>(Screen::Height()) - safe.Max().y);
    if (covered != 0)
        m_bg->SetOffsets(m_bg->OffsetMin(), m_bg->OffsetMax() + Vec2(0, -kCutOutDrop));
}

// Each click listener added here has its removal in OnClose with the same node and method. A new
// button needs a line in both places.
void TouchUIForm::AddListenner() {
    UIEventListener::AddOnClickListener(*PuaseBtn, {this, &TouchUIForm::PuaseBtnOnclicke});
    UIEventListener::AddOnClickListener(*TipsBtn, {this, &TouchUIForm::TipsBtnOnclicke});
    UIEventListener::AddOnClickListener(*RetractBtn, {this, &TouchUIForm::RetractBtnOnclicke});
    UIEventListener::AddOnClickListener(*FreezeBtn, {this, &TouchUIForm::FreezeBtnOnClick});
    UIEventListener::AddOnClickListener(*OutOfOrderBtn,
                                        {this, &TouchUIForm::OutOfOrderBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_nextLevel, {this, &TouchUIForm::NextBtnOnclicke});
    UIEventListener::AddOnClickListener(*m_lastLevel, {this, &TouchUIForm::LastBtnOnclicke});
    addMessageListener(KeyName::GetAddTime, {this, &TouchUIForm::GetAddTime});
    addMessageListener(KeyName::AddStart, {this, &TouchUIForm::AddStart});
    addMessageListener(KeyName::GetTimeLaveRewart, {this, &TouchUIForm::GetTimeLaveRewart});
    addMessageListener(KeyName::UnlockItemCheck, {this, &TouchUIForm::UnlockItemCheck});
    addMessageListener(KeyName::IsCanRetract, {this, &TouchUIForm::IsCanRetract});
}

void TouchUIForm::Show() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    Prefs::SetInt(KeyName::OnGameQuit, 1);
    m_upArt->SetPosition(UpArtMao->Position());
    GamePlayCtrl::Intance().SetComboText(0, "");
    // Must be set before CheckCountdown starts the clock, as Countdown measures hadGoTime against
    // it.
    RecoveryTime = data.LevelTime();
    CheckCountdown();
    ShowLevel();
    StarText->SetText("0");
    DirarOdidIze::DataAPI(APIstatEvent::show_gamelevel, std::to_string(data.GameLevel()));
    // At 0 the advertisement branch in Countdown is skipped.
    ShowADS_Time = 0;
}

void TouchUIForm::ShowLevel() {
    const std::string format = LocalizationManager::Instance().GetTextById(kLevelTextId);
    // The pattern comes from the localized texts at run time, so fmt cannot check it while
    // compiling, and fmt::runtime says so. A translation has to keep a placeholder that suits a
    // whole number.
    LevelText->SetText(fmt::format(fmt::runtime(format), PlayerDataManger::Instance().GameLevel()));
}

// Stops the timers first, so that no tick, banner or reward popup of this screen fires after it
// has closed, then drops the click listeners and settles what is owed.
void TouchUIForm::OnClose() {
    BaseUIForm::OnClose();
    RemoveClock();
    CTimerManager& timers = *CTimerManager::Instance();
    timers.RemoveTimerSafely(m_guideTimer);
    timers.RemoveTimerSafely(m_bannerTimer);
    timers.RemoveTimerSafely(m_rewardTimer);
    // Several star flights can each have left a polling timer behind, hence a list and not one
    // index.
    for (int& timer : m_lastTripleTimers) timers.RemoveTimerSafely(timer);
    m_lastTripleTimers.clear();
    UIEventListener::RemoveOnClickListener(*PuaseBtn, {this, &TouchUIForm::PuaseBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*TipsBtn, {this, &TouchUIForm::TipsBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*RetractBtn, {this, &TouchUIForm::RetractBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*FreezeBtn, {this, &TouchUIForm::FreezeBtnOnClick});
    UIEventListener::RemoveOnClickListener(*OutOfOrderBtn,
                                           {this, &TouchUIForm::OutOfOrderBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*m_nextLevel, {this, &TouchUIForm::NextBtnOnclicke});
    UIEventListener::RemoveOnClickListener(*m_lastLevel, {this, &TouchUIForm::LastBtnOnclicke});
    // The starter stock whose icon had not landed is the player's all the same.
    for (const OwedRewards::Ticket ticket : m_unlockTickets) OwedRewards::Instance().Pay(ticket);
    m_unlockTickets.clear();
    // Comes after the tickets above and covers what else is still owed, not just the starter
    // stock.
    OwedRewards::Instance().PayAll();
}

void TouchUIForm::GuideMaskeFT(bool isOpen, Vec3 rectPo) {
    if (!GuideMaske) return;
    GuideMaske->SetActive(isOpen);
    // A zero vector means that the cut-out keeps its place, so callers can switch the mask without
    // giving a position.
    if (rectPo != Vec3(0)) {
        // Turns screen pixels into canvas units, with the width's factor for both axes. On a
        // screen half as wide as the canvas the factor is 2, and (100, 50) becomes (200, 100).
        const float toCanvas = kCanvasWidth / static_cast<float>(Screen::Width());
        fanweiMaske->SetAnchoredPosition({rectPo.x * toCanvas, rectPo.y * toCanvas});
    }
}

void TouchUIForm::SkipLevel(bool isNext) {
    if (!PlayerDataManger::isDebug) return;
    if (isNext) {
        GamePlayCtrl::Intance().NextLevel();
    } else {
        GamePlayCtrl::Intance().LastLevel();
    }
}

// The clock.

void TouchUIForm::CheckCountdown() {
    hadGoTime = 0;
    SetTimeBar(1);
    PlayerDataManger::Instance().isStopTime = false;
    CTimerManager& timers = *CTimerManager::Instance();
    // TimerIndex is overwritten, so a clock that is still running has to be removed first, as
    // GetAddTime does. Otherwise two timers would advance hadGoTime and the older one could no
    // longer be stopped.
    TimerIndex = timers.AddTimer(kTickMilliseconds, -1, {this, &TouchUIForm::OnClockTick});
    timers.RemoveTimerSafely(m_guideTimer);
    m_guideTimer = timers.AddTimer(kGuideCheckMilliseconds, 1, {this, &TouchUIForm::OnGuideCheck});
}

void TouchUIForm::OnGuideCheck(int /*sequence*/) {
    // The one-shot timer has fired, so its index is cleared and later removals do not aim at it.
    m_guideTimer = 0;
    if (Prefs::GetInt(kGuideKey) == 0 && GuideMaske) GuideMaske->SetActive(true);
}

void TouchUIForm::OnClockTick(int /*sequence*/) {
    PlayerDataManger& data = PlayerDataManger::Instance();
    // A stop or a freeze holds just the counting. The check for the end of the game below goes on
    // at each tick, so a full row is still noticed while time stands still.
    if (!data.isStopTime && !isFreezing) Countdown();
    if (data.PlatformCtrl) data.PlatformCtrl->CheckGameIsOver();
}

void TouchUIForm::Countdown() {
    ++hadGoTime;
    // At or past the end, not just equal: when TimeFinish returns without stopping the clock,
    // hadGoTime goes on to 181 of 180, and the next tick must come here again.
    if (hadGoTime >= RecoveryTime) {
        TimeFinish();
        return;
    }
    const int left = RecoveryTime - hadGoTime;
    // The in-level interstitial: `ShowADS_Time` stays 0 in the game's flow, so it never shows.
    if (ShowADS_Time > 0 && ShowADS_Time >= left) {
        ShowADS_Time = 0;
        const PlayerDataManger& data = PlayerDataManger::Instance();
        if (PlayerDataManger::useRadirAza && !data.IsRemoveAdsUser) {
            Prefs::SetInt(KeyName::LevelSuccShowInterAd, 1);
            RadirAza::ShowFullVedioAD(NameOf(eEntranceType::game_ads),
                                      std::make_shared<AdCloseListener>(nullptr), false);
        }
    }
    if (left <= kWarningSeconds) AudioManager::Instance().PlayTones(AudioTones::time_downcount);
    TimeText->SetText(GetMMSSString(left));
    // The guard above keeps the divisor above zero here. With 60 of 180 seconds gone the fill is 1
    // - 60/180, about 0.67.
    const float fill = 1.F - static_cast<float>(hadGoTime) / static_cast<float>(RecoveryTime);
    Tweens::Property(TimePross, &SpriteImage::FillAmount, &SpriteImage::SetFillAmount, fill,
                     kBarSeconds);
}

// Tells whether what is left on the board is already on its way out. Without a row or a spawn
// point the answer is no, unless the win is already recorded.
bool TouchUIForm::LevelIsBeingWon() const {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    if (data.gameSuccese) return true;
    const PlatformCtrl* row = data.PlatformCtrl.Get();
    const GamePlayCtrl& board = GamePlayCtrl::Intance();
    if (!row || !board.SpwanPoint) return false;
    const std::vector<Ref<Node>> items = board.SpwanPoint->Children();
    // An item passes if it is doomed or its name is in the row's EliminateItems; a single other
    // item makes the answer false. An empty board gives true, because all_of holds for an empty
    // range.
    return std::all_of(items.begin(), items.end(), [&](const Ref<Node>& item) {
        return item->IsDoomed() || std::find(row->EliminateItems.begin(), row->EliminateItems.end(),
                                             item->Name()) != row->EliminateItems.end();
    });
}

// Can run more than once per level, since the clock keeps ticking until the banner is up. The
// display steps at the top are therefore repeatable, and hadUIOpen lets the banner start just
// once.
void TouchUIForm::TimeFinish() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (Prefs::GetInt(kGuideKey) == 0 && GuideMaske) GuideMaske->SetActive(false);
    TimeText->SetText("00:00");
    Tweens::Kill(TimePross);
    SetTimeBar(0);
    if (data.hadUIOpen) return;
    // The last triple merging as time runs out wins the level; the next counted second, if the
    // win has not stopped the clock by then, looks again.
    if (LevelIsBeingWon()) return;
    // Both exits leave the flags below untouched, so a banner that failed to open is tried again
    // at the next counted tick.
    if (!CUIManager::Instance()->OpenForm(UIFormName::Canvas_Banners, false, true, false)) return;
    if (!CUIManager::Instance()->GetForm<LossBanner>(UIFormName::Canvas_Banners)) return;
    data.hadUIOpen = true;
    // Stops the counting but not the timer itself, which goes when the banner's callback calls
    // RemoveClock.
    data.isStopTime = true;
    CTimerManager& timers = *CTimerManager::Instance();
    timers.RemoveTimerSafely(m_bannerTimer);
    m_bannerTimer = timers.AddTimer(kBannerMilliseconds, 1, {this, &TouchUIForm::OnBannerDelay});
}

void TouchUIForm::OnBannerDelay(int /*sequence*/) {
    m_bannerTimer = 0;
    // Looked up again instead of being kept from TimeFinish, as the form may have closed during
    // the delay.
    LossBanner* banner = CUIManager::Instance()->GetForm<LossBanner>(UIFormName::Canvas_Banners);
    if (!banner) return;
    banner->ShowTitleType(1, {this, [this] { RemoveClock(); }});
}

void TouchUIForm::StopTiming() {
    RemoveClock();
}

void TouchUIForm::RemoveClock() {
    // The check avoids reaching for the manager when it does not exist, for instance while things
    // are being torn down.
    if (CTimerManager::HasInstance()) CTimerManager::Instance()->RemoveTimerSafely(TimerIndex);
}

void TouchUIForm::SetTimeBar(float fill) {
    // Countdown starts a tween on the bar at each counted second; left running, it would pull the
    // fill away from the value set here.
    Tweens::Kill(TimePross);
    TimePross->SetFillAmount(fill);
}

void TouchUIForm::GetAddTime(const Notification& notification) {
    const int* seconds = std::any_cast<int>(&notification.Data);
    ShowLevel();
    // Has to come before CheckCountdown, which stores a new index over the old one.
    RemoveClock();
    hadGoTime = 0;
    SetTimeBar(1);
    PlayerDataManger::Instance().isStopTime = false;
    // The payload is the new total, not an addition: 60 restarts the count at 60 whatever was left
    // before. A payload that is not an int falls back to the level's own time.
    RecoveryTime = seconds ? *seconds : PlayerDataManger::Instance().LevelTime();
    ResetCombo();
    // Without this a freeze that was running would go on holding the restarted clock.
    ResetFreeze();
    CheckCountdown();
}

std::string TouchUIForm::GetMMSSString(int second) {
    return TimeUtile::GetMMSSString(second);
}

}  // namespace plume
