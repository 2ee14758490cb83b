#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/player/config_records.h"
#include "gameplay/player/owed_rewards.h"
#include "screens/menu/main_bottom.h"
#include "screens/screen_links.h"

namespace plume {

class Label;
class RankCtrl;
class Node;
class SpriteImage;
class VideoItemView;
struct Notification;

/// The chest kinds of the opening queue.
enum class ChestKind {
    Level = 0,
    Star = 1,
};

/// The main menu, "UIForm/Canvas_Main", the home the player comes back to: three pages side by
/// side on one moving background (the shop, the home page with the play button and the two
/// chests, the ranking), the coin, star and lives counters over them and the tab bar below.
///
/// Every coin it shows flying is owed from the moment it is earned and paid when its flight
/// lands, or when the menu closes; a chest's reward is owed, with the chest's progress marked, in
/// the one frame of its claim. Nothing the menu started runs once it has begun to close.
///
/// The home page is here, the shop page in main_menu_shop.cpp, the chests in
/// main_menu_chests.cpp.
class MainUiFormCtrl final : public BaseUIForm, public HomeScreen {
public:
    static constexpr std::string_view kTypeName = "MainUiFormCtrl";

    /// Levels from which a level starts with a banner, unless the advertisements are removed.
    static constexpr int kFirstBannerLevel = 8;
    /// Milliseconds from an opening, a coin flight or the star flight to the chest check.
    static constexpr int kChestCheckDelay = 300;
    /// Milliseconds from a claim to the opening of the next queued chest.
    static constexpr int kNextChestDelay = 100;
    /// The full length of a chest's bar, and its height, in canvas units.
    static constexpr float kChestBarLength = 151;
    static constexpr float kChestBarHeight = 31;
    /// A target that is never reached: the kind has no row.
    static constexpr int kNoTarget = 100000;
    /// Stars that fly into the star chest after a win, whatever was won.
    static constexpr int kStarFlightIcons = 10;
    /// The local x of the pages' background for each page, and the seconds of a move.
    static constexpr float kShopPageX = 375;
    static constexpr float kHomePageX = -375;
    static constexpr float kRankPageX = -1125;
    static constexpr float kPageMoveSeconds = 0.3F;
    /// Coins of the free advertisement on the shop page.
    static constexpr int kVideoCoins = 10;
    /// Canvas units taken off the top and the bottom of the pages on a screen with an inset.
    static constexpr float kSafeTop = 55;
    static constexpr float kSafeBottom = 44;

    MainUiFormCtrl();
    ~MainUiFormCtrl() override;

    void OnOpen() override;
    void OnClose() override;

    // Home page.

    void MyPlayBtnOnclicke(PointerEventData& event);
    void GoldeBtnOnclicke(PointerEventData& event);
    void SpecialOfferClick(PointerEventData& event);
    void SpecialOffer2Click(PointerEventData& event);
    void SettingBtnOnclicke(PointerEventData& event);
    void ADBtnOnclicke(PointerEventData& event);
    void PrivacyBtnOnclicke(PointerEventData& event);
    void UseBtnOnclicke(PointerEventData& event);

    /// Owes `number` coins now and flies up to ten coin icons into the coin counter, which pays
    /// them as the last lands.
    void AddGoldAnimShow(int number);
    /// Flies coins that are owed already, under `ticket`, and pays the ticket as the last lands.
    void AddGoldAnimShow(int number, OwedRewards::Ticket ticket);
    void AddGoldAnimShow(const Notification& notification);
    void AddGoldeChanger(const Notification& notification);
    void ToIllimitedTime(const Notification& notification);
    /// The advertisements are removed: the button goes and a toast says so.
    void BuyRemoveAdSuccess();
    /// Once a day, by the day of the year, the first offer greets a returning player; the chest
    /// check waits for it to close. Otherwise the chests are checked.
    void InitTime();
    /// The player comes home after a win: the won stars fly into the star chest, then the
    /// chests are checked.
    void SuccessReturnHome() override;

    // Shop page.

    /// Buys entry `index` of `kProducts`; the result comes as `GetBillingCallback`.
    void OnShopItemClick(int index);
    /// Takes over and shows a purchase announced by the host, unless the more-lives popup is
    /// open, whose own shop shows it.
    void GetBillingCallback(const Notification& notification);

    // Chests.

    /// Computes both targets and shows the level, the coins and both chests.
    void ShowLevelRewardPoss();
    /// Checks the chests `kChestCheckDelay` ms from now, unless the player came home from a win.
    void AutoOpenBoxCheck();
    /// Queues the ready chests, the star chest first, and opens the next.
    void CheckBoxOpen();
    /// Opens the next queued chest that is still ready, unless a chest is open already.
    void CheckBoxQueue() override;
    /// Opens the next queued chest `kNextChestDelay` ms from now.
    void AgainOpen();
    /// The open chest is claimed: marks the reached level rows used, or restarts the star
    /// chest. Called by the chest screen in the frame of the claim.
    void CleanlevelRewardConfigDTOList();
    void CleanStarRewardConfig();

    /// What the chest screen flies its rewards to.
    Ref<Node> PlayBtn, flyStart, IllimedLive;

    // The state that tests and the other screens read.

    bool GoldeFlying() const { return goldeFlying; }
    int NeedLevel() const { return needLevel; }
    int NeedStar() const { return needStar; }
    const std::deque<ChestKind>& OpenBoxQueue() const { return m_openBoxQueue; }
    MainBottomCtrl* BottomBar() const { return _bottomCtrl.Get(); }

protected:
    void Destroyed() override;

private:
    void Find();
    void AddListener();
    void Show();
    void ApplySafeArea();
    void MoveTo(MainTabType tab);
    void AddGoldAnimCallbacke(OwedRewards::Ticket ticket);
    void OnVideoFinish(OwedRewards::Ticket coins);
    void OpenFirstOffer();
    void OpenOffer(std::string_view path);

    void InitShopUI();
    void AddShopListener();
    void RemoveShopListener();

    bool GetAllLevelReward(RewardConfigDTO& record);
    bool GetAllStarReward(RewardConfigDTO& record);
    void OpenChest(ChestKind kind);
    void CheckBoxOpenUnlessHomecoming();
    void ShowStarType(int hadStar);
    void FlyStar();
    void StarAddCall();
    void LastFlyCall();
    int LevelTarget(const RewardConfigDTO* row, int chestsAbove20) const;
    void ShowChest(int gathered, int target, const Ref<Node>& glow, const Ref<Node>& box,
                   const Ref<Node>& bar);

    /// Starts a one-shot timer of this screen, which `OnClose` removes.
    int After(int milliseconds, void (MainUiFormCtrl::*handler)());
    void StopTimers();

    Ref<Node> flyStartGo, AddAnimStartPointTr, GoldeBtn, SettingBtn, AddAnimStartPoint;
    Ref<Label> GoldeText, LevelText, TagText, StarTagText, StarText;
    Ref<MainBottomCtrl> _bottomCtrl;
    Ref<Node> _bg, _tab, Gift1, Gift2;
    Ref<Node> LevleRewardBtn, Lguang, LBoxImage, StarRewardBtn, Sguang, StarImage;
    Ref<Node> ADBtn, PrivacyBtn, UseBtn;
    Ref<Node> LevleRewardPross, StarRewardBgPross, StarReward_prossbg;
    Ref<Node> StrengthRoot, Rank, LoadMask;
    Ref<Node> ShopItemContent;
    Ref<VideoItemView> _videoItemView;
    std::vector<Ref<Node>> m_shopItems;

    bool goldeFlying = false;
    bool btnNotCanOn = false;
    bool successReturnHome = false;
    bool m_open = false;
    std::vector<int> m_timers;
    /// The ranking page, made afresh at each opening.
    std::unique_ptr<RankCtrl> rankCtrl;

    int needLevel = kNoTarget;
    int needStar = kNoTarget;
    std::deque<ChestKind> m_openBoxQueue;
    /// The reward of the chest being opened, which the chest screen reads.
    std::optional<RewardConfigDTO> m_chestRecord;
    /// The level rows reached by the last level chest, once a use.
    std::vector<RewardConfigDTO*> levelRewardConfigDTOList;
    /// How many of them count towards the later targets, which grow by 5 levels each.
    int m_levelChestsCounted = 0;
    float firsPross = 0;
    float addPross = 0;
};

/// The stored count of level chests claimed whose target was above 20 levels.
inline constexpr std::string_view kLevelChestCountKey = "LevleRewardNumber_main";

}  // namespace plume
