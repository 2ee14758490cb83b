#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/player/owed_rewards.h"
#include "gameplay/player/unlock_type.h"
#include "screens/screen_links.h"

namespace plume {

class Label;
class Node;
class RawImage;
class SpriteImage;
class Template;
struct Notification;
struct PointerEventData;

/// The screen over the board while a level is played, on the root of "UIForm/Canvas_Touch". It
/// shows the level, the countdown with its bar, the stars of the level and the pause button at
/// the top, the four booster buttons under the slot row, the frost of a freeze and the tutorial's
/// hand, and it drives the board's combo bar. It stays open from level to level: a restart, a
/// continue and the next level each send `GetAddTime`, which starts the clock anew.
///
/// The clock ticks every second on the timer service. Each tick counts a second unless the clock
/// is held (`PlayerDataManger::isStopTime`) or frozen, and runs the slot row's win check in any
/// case, so a board emptied while a popup holds the clock is still won within a second. Each
/// triple counts towards a combo whose window shrinks with its length, and is worth as many stars
/// as the combo is long; they fly to the star counter and count when they land. After a win the
/// time left turns into bonus stars, and then the star reward popup opens.
///
/// Its three subjects live in three sources: the frame and the clock, the scoring, and the
/// buttons with the freeze and the unlocks. Main thread only.
class TouchUIForm final : public BaseUIForm, public LevelScreen, public LevelHud {
public:
    static constexpr std::string_view kTypeName = "TouchUIForm";

    // The clock.

    /// Milliseconds of one counted second.
    static constexpr int kTickMilliseconds = 1000;
    /// Milliseconds from the start of a clock to the tutorial's check.
    static constexpr int kGuideCheckMilliseconds = 1500;
    /// Milliseconds from time up to the banner's title.
    static constexpr int kBannerMilliseconds = 300;
    /// The warning sounds with this many seconds left, and fewer, down to 1.
    static constexpr int kWarningSeconds = 5;
    /// Seconds that the time bar takes to follow a counted second.
    static constexpr float kBarSeconds = 0.3F;
    /// Canvas units that the top bar moves down on a screen with a cut-out.
    static constexpr float kCutOutDrop = 55;
    /// The width of the canvas, which the screen's pixels are scaled to.
    static constexpr float kCanvasWidth = 750;
    /// Canvas units that a screen as tall as the reference has above its bottom edge, and how
    /// much less a shorter one has, for each unit of height that it lacks: a tablet shows the
    /// tray smaller, so its near edge comes down to keep the slot row close to the boosters.
    static constexpr float kReferenceHeight = 1334;
    static constexpr float kNearEdgeDrop = 0.4F;

    // The scoring.

    /// Seconds of the combo window for the first triple of a combo.
    static constexpr float kFirstComboSeconds = 10;
    /// From this many triples on the window stops shrinking.
    static constexpr int kShortestComboAt = 17;
    /// Seconds between the starts of the stars of one triple.
    static constexpr float kStarSpacingSeconds = 0.15F;
    static constexpr int kBonusIcons = 10;
    /// Seconds between the starts of two bonus icons, and of one icon's flight.
    static constexpr float kBonusSpacingSeconds = 0.15F;
    static constexpr float kBonusFlightSeconds = 0.6F;
    static constexpr float kBonusShrinkSeconds = 0.5F;
    /// Seconds in which the time bar and the label run down during the bonus, and where the bar
    /// stops.
    static constexpr float kBonusCountSeconds = 2.1F;
    static constexpr float kBonusBarEnd = 0.13F;
    /// Milliseconds from the last bonus icon to the star reward popup.
    static constexpr int kRewardPopupMilliseconds = 800;
    /// Milliseconds between the checks that lift the lock of the last triple.
    static constexpr int kLastTripleCheckMilliseconds = 1000;
    /// At this many items left or fewer, the hint, undo and shuffle are refused.
    static constexpr int kLastTripleItems = 3;

    // The buttons.

    /// Seconds of the hint's, the undo's and the shuffle's cool-down.
    static constexpr float kCoolDownSeconds = 2;
    /// Seconds that a freeze holds the clock, and that the frost takes to come and go.
    static constexpr float kFreezeSeconds = 30;
    static constexpr float kFrostFadeSeconds = 0.5F;
    /// What an unlock gives of its booster.
    static constexpr int kStarterStock = 3;

    /// Text ids: the level label, with the level as "{0}".
    static constexpr int kLevelTextId = 21;
    /// "Combo x{0}", with the triples of the combo.
    static constexpr int kComboTextId = 1005;

    void OnOpen() override;
    void OnClose() override;
    /// Runs the combo window.
    void CustomUpdate() override;

    // What the board asks.

    Ref<Node> DownArt() const override { return m_downArt; }
    Ref<Node> UpArt() const override { return m_upArt; }
    /// Shows or hides the tutorial; a point other than zero, in screen pixels, moves its ring.
    void GuideMaskeFT(bool isOpen, Vec3 rectPo) override;
    /// The level is won: the clock stops where it is.
    void StopTiming() override;
    /// Ends the star flights and the time bonus of the level that is left, without their landings.
    void EndStarFlights() override;

    // What the popups ask.

    void RewardTwoStarAdd(int number) override;
    void GetShowADSTime() override { ShowADS_Time = 0; }

    // The clock.

    /// A new countdown of the payload's seconds: a restart, a continue or the next level.
    void GetAddTime(const Notification& notification);
    /// "MM:SS", or more minutes where there are; "00:00" for a negative count.
    static std::string GetMMSSString(int second);
    /// A developer's skip to the next (`isNext`) or the last level; only in debug builds.
    void SkipLevel(bool isNext);
    void NextBtnOnclicke(PointerEventData& /*data*/) { SkipLevel(true); }
    void LastBtnOnclicke(PointerEventData& /*data*/) { SkipLevel(false); }

    // The scoring.

    /// A triple has gone; the payload is the screen point of its middle item.
    void AddStart(const Notification& notification);
    /// Flies `num` stars from the screen point to the star counter.
    void AddStars(Vec3 rectPo, int num);
    void StarFlyFinish(int num);
    void ResetCombo();
    /// The last star of a won level has landed: the time left becomes stars.
    void GetTimeLaveRewart(const Notification& notification);
    /// Seconds of the combo window after the `comboCount`-th triple of a combo.
    static float ComboWindow(int comboCount);
    /// The bonus stars for the seconds left, from a draw `Range(min, end)` of whole numbers.
    template <class Draw>
    static int BonusStars(int secondsLeft, Draw draw) {
        if (secondsLeft > 120) return draw(10, 21);
        if (secondsLeft > 60) return draw(5, 11);
        return draw(1, 6);
    }

    // The buttons, the freeze and the unlocks.

    void PuaseBtnOnclicke(PointerEventData& data);
    void TipsBtnOnclicke(PointerEventData& data);
    void RetractBtnOnclicke(PointerEventData& data);
    void FreezeBtnOnClick(PointerEventData& data);
    void OutOfOrderBtnOnclicke(PointerEventData& data);
    /// The slot row says whether an undo could be made; no payload only refreshes the cover.
    void IsCanRetract(const Notification& notification);
    /// Ends a running freeze at once.
    void ResetFreeze();
    /// The level's items are in: the first booster whose level is reached is unlocked.
    void UnlockItemCheck(const Notification& notification);
    /// Flies the booster's icon from the middle of the screen to its button; as it lands, pays
    /// `ticket` if it is still owed, or else, with no ticket, adds `addNum` of the booster.
    void UnlockItemAnim(UnlockType type, int addNum,
                        OwedRewards::Ticket ticket = OwedRewards::kNoTicket);

    void Describe(Fields& fields) override;

    // The frame and the clock.
    Ref<Label> LevelText;
    Ref<Label> StarText;
    Ref<Label> TimeText;
    Ref<SpriteImage> TimePross;
    int RecoveryTime = 1;
    int hadGoTime = 0;
    Ref<Node> GuideMaske;
    Ref<Node> fanweiMaske;
    Ref<Node> UpArtMao;
    /// Always 0 in the game's flow: the in-level interstitial it would time stays dormant.
    int ShowADS_Time = 0;
    int TimerIndex = 0;

    // The scoring.
    Ref<Node> TagImage;
    Ref<Node> flyStart;
    Ref<Node> TimeAddStarPos;
    Ref<Node> starBg;
    int number = 0;
    int AddStar = 0;
    /// The hint, undo and shuffle are refused: the last triple is in, or the bonus runs.
    bool btnNotCanOn = false;
    int comboCount = 0;
    float comboTime = 0;
    bool isComboing = false;
    float comboTotalTime = kFirstComboSeconds;

    // The buttons.
    Ref<Node> PuaseBtn;
    Ref<Node> TipsBtn;
    Ref<Node> RetractBtn;
    Ref<Node> FreezeBtn;
    Ref<Node> OutOfOrderBtn;
    Ref<SpriteImage> TipsBtnMask;
    Ref<SpriteImage> RetractBtnMask;
    Ref<SpriteImage> FreezeBtnMask;
    Ref<SpriteImage> OutOfOrderBtnMask;
    Ref<RawImage> FreezeMask;
    bool isTiping = false;
    bool isRetracting = false;
    bool isCanRetract = false;
    bool isFreezing = false;
    Tween freezeTween;
    bool isOutOfing = false;

private:
    // The frame and the clock.
    void Find();
    void AddListenner();
    void Show();
    void ShowLevel();
    void CheckCountdown();
    void OnClockTick(int sequence);
    void OnGuideCheck(int sequence);
    void Countdown();
    void TimeFinish();
    void OnBannerDelay(int sequence);
    /// Whether the level is won or is being won: every item left belongs to a merging triple.
    bool LevelIsBeingWon() const;
    void SetTimeBar(float fill);
    void RemoveClock();

    // The scoring.
    void OnLastTripleCheck(int sequence);
    void OnStarLanded(int flight);
    void BesselShowAnimCall(Ref<Node> go);
    void RectScaleDoToCall(Ref<Node> /*go*/) {}
    void OnRewardPopupTimer(int sequence);
    void ShowBonusSeconds(int seconds);
    void ShowStars();
    Ref<Node> MakeEffect(std::shared_ptr<Template>& effect, std::string_view path);

    // The buttons.
    void PlayClick() const;
    static bool IsUnlocked(UnlockType type);
    void CoolDown(const Ref<SpriteImage>& mask, bool& busy);
    void OpenPurchase(UnlockType type, Action onClose);
    void EndRetract();
    void EndFreeze();
    void FadeFrost(float alpha);
    void SetMask(const Ref<SpriteImage>& mask, float fill);

    Ref<Node> m_bg;
    Ref<Node> m_downArt;
    Ref<Node> m_upArt;
    Ref<Node> m_scoreRoot;
    Ref<Node> m_nextLevel;
    Ref<Node> m_lastLevel;
    int m_guideTimer = 0;
    int m_bannerTimer = 0;
    std::vector<int> m_lastTripleTimers;
    int m_rewardTimer = 0;

    std::shared_ptr<Template> m_addStarEffect;
    std::shared_ptr<Template> m_starEffect;
    std::shared_ptr<Template> m_unlockItemEffect;
    /// The stars in flight, and how many of each triple have still to land.
    std::vector<Ref<Node>> m_stars;
    struct StarFlight {
        int flight;
        int stars;
        int landed;
    };
    std::vector<StarFlight> m_starFlights;
    int m_nextFlight = 0;
    /// The bonus icons in flight, and the tweens of the bar and the label during the bonus.
    std::vector<Ref<Node>> m_bonusIcons;
    Tween m_bonusBar;
    Tween m_bonusCount;
    /// The starter stock of each unlock whose icon is in flight.
    std::vector<OwedRewards::Ticket> m_unlockTickets;
};

}  // namespace plume
