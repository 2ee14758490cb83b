/*
 * Runs the lives as a state machine whose type, lives and start stamps are stored, so that it can
 * be caught up after the app was away. `Check` binds the widget, settles what passed meanwhile,
 * then starts the timer that the resulting state needs; a tick recomputes the elapsed seconds from
 * the stamp instead of counting ticks. Changes of lives go through `PlayerDataManger::Strength`,
 * which calls back into `StrengthValueChange`, so the type stored at the moment of that call
 * decides whether a new regeneration begins.
 */
#include "gameplay/player/lives.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/timers/timer_manager.h"
#include "platform/host/analytics_bridge.h"
#include "resources/audio/audio_manager.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

/// Installs first made before this version began with lives unlimited for good.
constexpr int kFirstVersionWithLives = 16;
constexpr int kOneSecondMs = 1000;
constexpr int kRepeatForever = 0;

PlayerDataManger& Data() {
    return PlayerDataManger::Instance();
}

// Does nothing for a part that `Find` did not find, so an incomplete widget can still be shown.
void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class Part>
void SetShown(const Ref<Part>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

}  // namespace

// `PlayerDataManger::strengthMgr` must be set before this runs, since charging a life relies on
// the setter calling `StrengthValueChange` to begin the regeneration.
void StrengthMgr::Init() {
    Data().timeUtile.emplace();
    const int rawVersion = DirarOdidIze::AppRawVersion();
    if (Prefs::GetInt(KeyName::StrengthFirstCheck) == 0) {
        Prefs::SetInt(KeyName::StrengthFirstCheck, 1);
        if (rawVersion < kFirstVersionWithLives) {
            StoreStrengthType(StrengthType::illimited);
        } else {
            // The type goes first and the grant then reaches at least `StrengthMax`, so the
            // setter's callback starts no countdown.
            StoreStrengthType(StrengthType::full);
            Data().Strength(Data().Strength() + Data().StrengthMax);
        }
    }
    OnGameQuit();
}

void StrengthMgr::OnGameQuit() {
    if (Prefs::GetInt(KeyName::OnGameQuit) != 1) return;
    // Cleared in the same frame, and so the same commit, as the life is taken: a start that is
    // killed while loading must not charge the same quit again.
    Prefs::SetInt(KeyName::OnGameQuit, 0);
    // Unlimited lives are not charged, though the flag is cleared for them too. A loss from full
    // starts the regeneration through the setter; one during a countdown leaves the running stamp
    // alone.
    const StrengthType type = StoredStrengthType();
    if (type == StrengthType::full || type == StrengthType::add_Countdown) {
        Data().Strength(Data().Strength() - 1);
    }
}

// Begins the regeneration when the lives drop from full to below the maximum. While it already
// runs, a further loss returns early, so the seconds gone by still count towards the next life.
// The timer is not started here but by `CheckCountdown`.
void StrengthMgr::StrengthValueChange(int num) {
    if (StoredStrengthType() != StrengthType::full || num >= Data().StrengthMax) return;
    timeUtile.SetStartTime(KeyName::Add_Countdown_startTime, 0);
    add_Countdown_hadGoTime = 0;
    StoreStrengthType(StrengthType::add_Countdown);
}

// The setter has already stored the new total when this runs. With 600 s gone of an 1800 s period,
// adding 900 s makes the total 2700 s, and keeping the old stamp leaves 2100 s to go.
void StrengthMgr::IllimitedAllTimeChange() {
    // A period added to a running one counts from the running one's start.
    if (StoredStrengthType() == StrengthType::illimited_Time) return;
    timeUtile.SetStartTime(KeyName::Illimited_startTime, 0);
    // What an earlier period left here must not show for the first second of this one.
    illimited_hadGoTime = 0;
    StoreStrengthType(StrengthType::illimited_Time);
}

void StrengthMgr::Check(Ref<Node> strengthRoot) {
    // Cleared first, as `ShowText` and `ShowType` do nothing while it is set.
    isClose = false;
    StrengthRoot = std::move(strengthRoot);
    Find();
    AddListenner();
    // Comes before the timer is set up, because the catch-up may change the stored type and with
    // it the timer that is needed.
    CheckPastEvent();
    CheckCountdown();
    ShowType();
}

void StrengthMgr::Find() {
    if (!StrengthRoot) return;
    const Node& root = *StrengthRoot;
    const auto label = [&root](std::string_view path) {
        const Ref<Node> node = root.Find(path);
        return node ? node->GetComponent<Label>() : Ref<Label>();
    };
    strengthText = label("StrengthText");
    IllimitedText = root.Find("IllimitedText");
    FullText = root.Find("FullText");
    TimeText = label("TimeText");
    IllimitedTimeText = label("IllimitedTimeText");
    Add = root.Find("Add");
    AddBtn = root.Find("Add/AddBtn");
}

void StrengthMgr::AddListenner() {
    if (!AddBtn) return;
    // The home page binds the widget each time it shows: one listener, however often.
    UIEventListener::RemoveOnClickListener(*AddBtn, {this, &StrengthMgr::AddBtnOn});
    UIEventListener::AddOnClickListener(*AddBtn, {this, &StrengthMgr::AddBtnOn});
}

void StrengthMgr::CheckPastEvent() {
    switch (StoredStrengthType()) {
        case StrengthType::full:
            FullAdd();
            break;
        case StrengthType::illimited:
            break;
        case StrengthType::illimited_Time:
            CheckIllimedCountdown();
            break;
        case StrengthType::add_Countdown:
            CheckAddCountdown();
            break;
    }
}

void StrengthMgr::FullAdd() {
    // Lives bought while regenerating are worth one more once full.
    if (Prefs::GetInt(KeyName::Add_Countdown_Buy_Strength) <= 0) return;
    Prefs::SetInt(KeyName::Add_Countdown_Buy_Strength, 0);
    Data().Strength(Data().Strength() + 1);
}

void StrengthMgr::CheckIllimedCountdown() {
    const int elapsed = SecondsSince(KeyName::Illimited_startTime);
    if (elapsed >= Data().IllimitedAllTime()) {
        // A total of 0 makes the setter return before it tells the listener, so this does not
        // start a new period.
        Data().IllimitedAllTime(0);
        StoreStrengthType(Data().Strength() < Data().StrengthMax ? StrengthType::add_Countdown
                                                                 : StrengthType::full);
        return;
    }
    illimited_hadGoTime = elapsed;
}

// Credits the whole periods that passed and keeps the remainder. With a period of 1800 s, say,
// 4000 s give 2 lives and a rest of 400 s, so the new stamp lies 400 s back and 1400 s remain.
// `AddStrengthTime` must not be 0, as it is the divisor.
void StrengthMgr::CheckAddCountdown() {
    const int period = Data().AddStrengthTime;
    const int elapsed = SecondsSince(KeyName::Add_Countdown_startTime);
    const int earned = elapsed / period;
    const int rest = elapsed % period;
    if (earned > 0) {
        // The part of a period that was under way carries over.
        timeUtile.SetStartTime(KeyName::Add_Countdown_startTime, rest);
        const int lives = Data().Strength();
        if (lives + earned >= Data().StrengthMax) {
            // Regeneration stops at the maximum, so the extra life that `FullAdd` would give later
            // is dropped here.
            Prefs::SetInt(KeyName::Add_Countdown_Buy_Strength, 0);
            Data().Strength(Data().StrengthMax);
            StoreStrengthType(StrengthType::full);
        } else {
            Data().Strength(lives + earned);
        }
    }
    add_Countdown_hadGoTime = rest;
}

void StrengthMgr::CheckCountdown() {
    CTimerManager& timers = *CTimerManager::Instance();
    switch (StoredStrengthType()) {
        case StrengthType::illimited_Time:
            ShowType();
            // Regeneration does not tick during an unlimited period, so both timers go, which also
            // keeps a repeated call from leaving two unlimited timers.
            RemoveTimers();
            ShowText(IllimitedTimeText,
                     TimeUtile::GetMMSSString(Data().IllimitedAllTime() - illimited_hadGoTime));
            illimited_timeIndex = timers.AddTimer(kOneSecondMs, kRepeatForever,
                                                  {this, &StrengthMgr::IllimedCountdown});
            break;
        case StrengthType::add_Countdown:
            timers.RemoveTimerSafely(add_Countdown_timeIndex);
            ShowText(TimeText,
                     TimeUtile::GetMMSSString(Data().AddStrengthTime - add_Countdown_hadGoTime));
            add_Countdown_timeIndex =
                timers.AddTimer(kOneSecondMs, kRepeatForever, {this, &StrengthMgr::AddCountdown});
            break;
        case StrengthType::full:
        case StrengthType::illimited:
            break;
    }
}

void StrengthMgr::AddCountdown(int /*sequence*/) {
    const int period = Data().AddStrengthTime;
    const int elapsed = SecondsSince(KeyName::Add_Countdown_startTime);
    add_Countdown_hadGoTime = elapsed;
    std::string text;
    if (elapsed < period) {
        text = TimeUtile::GetMMSSString(period - elapsed);
        ShowText(TimeText, text);
    } else {
        // One life a tick: a long absence is caught up by `Check`, not here.
        add_Countdown_hadGoTime = 0;
        CTimerManager::Instance()->RemoveTimerSafely(add_Countdown_timeIndex);
        // The type is still `add_Countdown` here, so the setter's callback returns early and the
        // new stamp is set just below.
        Data().Strength(Data().Strength() + 1);
        if (Data().Strength() < Data().StrengthMax) {
            timeUtile.SetStartTime(KeyName::Add_Countdown_startTime, 0);
            CheckCountdown();
        } else {
            StoreStrengthType(StrengthType::full);
        }
        ShowType();
        text = TimeUtile::GetMMSSString(0);
    }
    // Sent while the home page is closed too, so a listener elsewhere gets the time as text even
    // when `ShowText` skips the label.
    EventDispatcher::Dispatch(KeyName::AddCountdownTimeShow, text);
}

void StrengthMgr::IllimedCountdown(int /*sequence*/) {
    const int elapsed = SecondsSince(KeyName::Illimited_startTime);
    illimited_hadGoTime = elapsed;
    if (elapsed < Data().IllimitedAllTime()) {
        ShowText(IllimitedTimeText, TimeUtile::GetMMSSString(Data().IllimitedAllTime() - elapsed));
        return;
    }
    illimited_hadGoTime = 0;
    CTimerManager::Instance()->RemoveTimerSafely(illimited_timeIndex);
    if (Data().Strength() < Data().StrengthMax) {
        // The regeneration that ran before the period goes on from its own stamp, so the time
        // spent unlimited counts towards it.
        StoreStrengthType(StrengthType::add_Countdown);
        // With the type stored, this reaches `CheckAddCountdown`, which may credit several lives
        // and even store `full`; `CheckCountdown` then starts no timer.
        CheckPastEvent();
        CheckCountdown();
    } else {
        StoreStrengthType(StrengthType::full);
    }
    // Cleared so that the next grant does not build on the spent total: 900 s added to a finished
    // 1800 s would run for 2700 s.
    Data().IllimitedAllTime(0);
    ShowType();
}

// Sets all six parts on a call, so what an earlier state showed is hidden again. A regeneration,
// for example, shows the count, the countdown and the `Add` badge.
void StrengthMgr::ShowType() {
    if (isClose) return;
    const int lives = Data().Strength();
    bool count = false;
    bool unlimited = false;
    bool full = false;
    bool time = false;
    bool unlimitedTime = false;
    bool add = false;
    switch (StoredStrengthType()) {
        case StrengthType::full:
            count = full = true;
            break;
        case StrengthType::illimited:
            unlimited = full = true;
            break;
        case StrengthType::illimited_Time:
            unlimited = unlimitedTime = true;
            break;
        case StrengthType::add_Countdown:
            count = time = add = true;
            break;
        default:
            return;
    }
    SetShown(strengthText, count);
    if (count) ShowText(strengthText, std::to_string(lives));
    SetShown(IllimitedText, unlimited);
    SetShown(FullText, full);
    SetShown(TimeText, time);
    SetShown(IllimitedTimeText, unlimitedTime);
    SetShown(Add, add);
}

// The timers stay, since their ticks go on adding lives; `isClose` keeps them off the labels until
// `Check` runs again.
void StrengthMgr::OnClose() {
    isClose = true;
    if (AddBtn) UIEventListener::RemoveOnClickListener(*AddBtn, {this, &StrengthMgr::AddBtnOn});
}

void StrengthMgr::AddBtnOn(PointerEventData& /*eventData*/) {
    LogInfo("购买体力按钮点击");
    DirarOdidIze::DataAPI(APIstatEvent::click_home_heart);
    AudioManager::Instance().PlayTones(AudioTones::button_click, 1, 1, false);
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_MoreLives, false, true, false);
}

int StrengthMgr::SecondsSince(std::string_view key) const {
    return timeUtile.GetHadGoTime(timeUtile.GetStartTime(key));
}

void StrengthMgr::ShowText(const Ref<Label>& label, const std::string& text) const {
    if (!isClose && label) label->SetText(text);
}

void StrengthMgr::RemoveTimers() {
    CTimerManager& timers = *CTimerManager::Instance();
    timers.RemoveTimerSafely(add_Countdown_timeIndex);
    timers.RemoveTimerSafely(illimited_timeIndex);
}

}  // namespace plume
