#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "platform/host/ad_placements.h"
#include "platform/host/analytics_events.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/owed_rewards.h"

namespace plume {

class Label;
class Node;
class VideoItemView;
struct Notification;

/// What tells the two continue screens apart; everything else they share.
struct ContinueScreenTraits {
    std::string_view formPath;
    std::string_view titlePath;
    /// The continue-by-advertisement button and its count label, the continue-for-coins button.
    std::string_view adButtonPath;
    std::string_view adCountPath;
    std::string_view coinButtonPath;
    APIstatEvent showEvent;
    APIstatEvent adEvent;
    APIstatEvent coinEvent;
    APIstatEvent closeEvent;
    std::string_view adLog;
    std::string_view coinLog;
    /// What the shop is told when it opens for want of coins.
    std::string_view shopRemark;
    eEntranceType adEntrance;
    eEntranceType giveUpEntrance;
    /// The screen holds the level's clock itself; the other leaves it as the banner set it.
    bool stopsClockAtShow;
    /// The screen lets the clock run again when it closes.
    bool releasesClockAtClose;
    /// The stay view's give-up restarts the level at once, looking at no lives and taking none.
    bool stayRestartsFree;
};

/// The shared body of the two screens that offer to go on with a lost level: by a rewarded
/// advertisement (three a day, shared by both), for 100 coins (the shop opens when they are
/// lacking), or not at all, which costs a life and builds the level again, or goes home with no
/// life left. A level that had earned stars first shows the stay view, which tells how many
/// would be lost. The watch-an-ad-for-coins button on it flies its coins to the coin counter.
///
/// One decision at a time: once an advertisement, a payment or a give-up is under way, the other
/// buttons do nothing until it has ended, so a double tap never costs two lives and coins are
/// never paid beside an advertisement's continue. Coins owed to the player are stored as owed as
/// they are earned and paid when their flight lands, or when the screen closes.
class ContinueScreen : public BaseUIForm {
public:
    /// Continues by advertisement a day, and what one costs in coins.
    static constexpr int kDailyFreeContinues = 3;
    static constexpr int kContinueCoins = 100;
    /// Coins of the watch-an-ad-for-coins button.
    static constexpr int kAdCoins = 10;
    /// Seconds from a rewarded advertisement's end to the continue.
    static constexpr float kContinueDelaySeconds = 0.3F;
    /// The give-up interstitial: never below this level, always at it, then 3 times in 10.
    static constexpr int kInterstitialLevel = 6;
    static constexpr int kInterstitialOdds = 3;
    /// Where the two buttons move when the advertisement's is hidden, in the panel's units.
    static constexpr float kCoinButtonAloneY = -213;
    static constexpr float kCloseButtonAloneY = -390;

    void OnOpen() override;
    void OnClose() override;

    /// The daily count of continues by advertisement, reset on a new day of the year.
    void InitTime();
    /// The coin counter follows the coins.
    void CoinChange(const Notification& notification);
    /// Reports how long the lost attempt took.
    void APIGameFail();
    /// The normal view (true) or the stay view (false).
    void TypeShow(bool isInit);

    void AddTimeABOnclicke(PointerEventData& event);
    void AddTimeBuyOnclicke(PointerEventData& event);
    void CloseBtnOnclicke(PointerEventData& event);
    void StayCloseOnclicke(PointerEventData& event);

    /// Flies `number` coins from the start point to the counter; they are owed at once and paid
    /// as they land.
    void AddGoldAnimShow(int number);

    /// Takes a life unless lives are unlimited.
    void DeductStrength();
    /// The give-up's end: perhaps an interstitial, then the level again.
    void closeFinally();
    bool shouldShowInterAd();
    /// Builds the level again with a fresh time and closes this screen.
    void Restart();

    Ref<Label> titleText;
    Ref<Label> GoldText;
    Ref<Node> CloseBtn;
    Ref<Node> AddTimeAB;
    Ref<Label> freeNumText;
    Ref<Node> AddTimeBuy;
    Ref<VideoItemView> ADSBtn;
    Ref<Node> AddAnimStartPoint;
    Ref<Node> flyStart;
    Ref<Node> normal;
    Ref<Node> Stay;
    Ref<Label> numberText;
    Ref<Node> StayClose;
    /// A rewarded advertisement was asked for and has not ended without its reward.
    bool isWathching = false;
    /// Continues by advertisement left today.
    int dailyFreeNum = kDailyFreeContinues;
    /// Coins of the watch-an-ad-for-coins button are on their way.
    bool goldeFlying = false;

    /// Goes on with the level, at once for coins.
    virtual void ContinueNow() = 0;
    /// The target of the delayed call after a rewarded advertisement.
    virtual void ContinueLater() = 0;

protected:
    explicit ContinueScreen(const ContinueScreenTraits& traits) : m_traits(traits) {}

    const ContinueScreenTraits& Traits() const { return m_traits; }

private:
    void Find();
    void AddListener();
    void RemoveListener();
    void Show();
    /// Gives up from the normal view, or from the row-full stay view: a life and the level
    /// again, or home with none.
    void GiveUp();
    /// Whether a decision is under way, which the other buttons wait for.
    bool IsDeciding() const;
    void OnRewardAdClosed(bool fromAd, int rewardCount);
    void OnInterstitialClosed(bool fromAd);
    /// The watch-an-ad-for-coins button's reward, owed under `coins`.
    void OnAdCoins(OwedRewards::Ticket coins);
    void FlyCoins(int number, OwedRewards::Ticket coins);
    void OnCoinsLanded();

    const ContinueScreenTraits& m_traits;
    bool m_givingUp = false;
    bool m_continuing = false;
    OwedRewards::Ticket m_flyingCoins = OwedRewards::kNoTicket;
};

/// The screen that follows the countdown's end, on the root of "UIForm/Canvas_TimeUp": going on
/// gives 120 more seconds.
class TimeUpCtrl final : public ContinueScreen {
public:
    static constexpr std::string_view kTypeName = "TimeUpCtrl";
    static constexpr ContinueScreenTraits kTraits{
        "UIForm/Canvas_TimeUp",
        "Bg/Title/Text",
        "Bg/AddTimeAB",
        "Bg/AddTimeAB/time/time",
        "Bg/AddTimeBuy",
        APIstatEvent::show_timeout_page,
        APIstatEvent::click_timeout_ads,
        APIstatEvent::click_timeout_coins,
        APIstatEvent::click_timeout_close,
        "看广告加时间",
        "购买时间",
        "timeout_pur",
        eEntranceType::timeUp_ads,
        eEntranceType::fail_timeOut_Close_ads,
        false,
        true,
        true,
    };
    /// Seconds that a continue adds.
    static constexpr int kAddedSeconds = 120;

    TimeUpCtrl() : ContinueScreen(kTraits) {}

    /// The continue after an advertisement: 120 more seconds.
    void AddTimeSucce();
    /// The items drop their highlight, the clock starts again with `time` seconds and the screen
    /// closes.
    void AddTimeSuccess(int time);

    void ContinueNow() override { AddTimeSuccess(kAddedSeconds); }
    void ContinueLater() override { AddTimeSucce(); }
};

/// The screen that follows a full slot row, on the root of "UIForm/Canvas_OutOfBox": going on
/// sends every item of the row back onto the board.
class OutOfBoxCtrl final : public ContinueScreen {
public:
    static constexpr std::string_view kTypeName = "OutOfBoxCtrl";
    static constexpr ContinueScreenTraits kTraits{
        "UIForm/Canvas_OutOfBox",
        "Bg/title/Text",
        "Bg/ContinueAB",
        "Bg/ContinueAB/time/time",
        "Bg/ContinueBuy",
        APIstatEvent::show_boxout_page,
        APIstatEvent::click_boxout_ads,
        APIstatEvent::click_boxout_coins,
        APIstatEvent::click_boxout_close,
        "继续ad",
        "继续buy",
        "boxout_pur",
        eEntranceType::outOfBox_ads,
        eEntranceType::fail_boxOut_Close_ads,
        true,
        false,
        false,
    };

    OutOfBoxCtrl() : ContinueScreen(kTraits) {}

    /// Closes the screen and sends the row's items back onto the board.
    void AddTimeSuccess();

    void ContinueNow() override { AddTimeSuccess(); }
    void ContinueLater() override { AddTimeSuccess(); }
};

}  // namespace plume
