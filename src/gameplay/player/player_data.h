#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "framework/core/game_flags.h"
#include "platform/device/device_profile.h"
#include "platform/ranking/ranking_records.h"
#include "platform/time/network_time.h"
#include "gameplay/player/config_records.h"
#include "gameplay/player/strength_listener.h"

namespace plume {

class LoadConigDataMrg;
class Material;
class Node;
class PlatformCtrl;

/// The reward rows of each scene, in the scene's order. They point into the document that the
/// map was made of, so a change through the map is a change of the document that is saved; the
/// map is good while that document is neither replaced nor resized.
using RewardSceneMap = std::map<std::string, std::vector<RewardConfigDTO*>, std::less<>>;

/// The game's state that every screen and gameplay object shares: the player's stored progress
/// and settings, the fixed rules of boosters and lives, the flags and counts of the level under
/// way, and the level and reward tables with their look-ups. Each stored property reads and
/// writes one integer entry of the preference store at once, keeping no copy, and a setter that
/// announces a change does so once the store holds the new value. Main thread only.
class PlayerDataManger {
public:
    /// The one instance, made on first use; it lives until the process ends.
    static PlayerDataManger& Instance();

    // Stored progress and settings. A missing entry reads as 0.

    /// The level being played, from 1: a stored 0 is first rewritten as 1.
    int GameLevel() const;
    void GameLevel(int value);
    /// Coins. Announces `AddGoldeChanger`. Callers check the balance before they spend.
    int GameGold() const;
    void GameGold(int value);
    /// All stars ever earned, which is also the ranking's score. Announces `StarChanger`.
    int Star() const;
    void Star(int value);
    /// Stars towards the next star chest.
    int TaskStar() const;
    void TaskStar(int value);
    /// Switches of sound, music and vibration: 0 on, 1 off.
    int SoundOnOff() const;
    void SoundOnOff(int value);
    int MusicOnOff() const;
    void MusicOnOff(int value);
    int DongOnOff() const;
    void DongOnOff(int value);
    /// Boosters owned. Each setter announces `Tips_Revoke_OutOfOrder_Changer` with its kind of
    /// `UnlockType` (1 hint, 2 undo, 3 freeze, 4 shuffle), even when the count did not change.
    int TipsNumber() const;
    void TipsNumber(int value);
    int RevokeNumber() const;
    void RevokeNumber(int value);
    int FreezeNumber() const;
    void FreezeNumber(int value);
    int OutOfOrderNumber() const;
    void OutOfOrderNumber(int value);
    /// Lives; a negative value is stored as 0. The lives manager hears of each change, and starts
    /// regenerating when they fall below the maximum.
    int Strength() const;
    void Strength(int value);
    /// Seconds of the current period of unlimited lives. Only a value above 0 puts the lives
    /// manager into the timed period and then announces `ToIllimitedTime`.
    int IllimitedAllTime() const;
    void IllimitedAllTime(int value);

    // The level and reward tables.

    /// Replaces the level records by those of the document, the first record of a level winning.
    void SaveLevelDataMap(const plume::LevelConfigDTO& document);
    /// The record of the level; null if it has none. Good until the records are replaced.
    const LevelData* GetLevelData(int level) const;
    /// A countdown for the current level, in seconds, drawn evenly from its shortest to its
    /// longest time, or from the table's defaults when the level has no record.
    int LevelTime() const;
    /// Makes the scene map of the document, which must be `userRewardConfigDTO`.
    void SaveRewardMap(plume::UserRewardConfigDTO& document);
    /// The scene's first row that can still be granted; null when all are used up, or, with an
    /// error in the log, when the table has no such scene.
    RewardConfigDTO* GetRewardConfig(std::string_view KeyName);
    /// The row of the current star chest, remembered under "StarTarg" once drawn: the row is
    /// drawn from those whose unlocking range holds `level`. A remembered row that the table no
    /// longer has, as after an update, is drawn anew. The row may be used up. Null when no row
    /// can be drawn or the table has no star scene.
    RewardConfigDTO* GetStarRewardConfig(int level);
    /// Uses the row once and stores the reward table. The row must be one of the current table's.
    void CofigUseSucces(RewardConfigDTO& row);

    // Fixed rules.

    /// The levels from which the four boosters are available.
    const int UnlockTips = 3;
    const int UnlockRevoke = 5;
    const int UnlockFreeze = 10;
    const int UnlockOutOfOrder = 15;
    /// The lives that regeneration reaches.
    const int StrengthMax = 5;
    /// Seconds to regenerate one life.
    const int AddStrengthTime = 1800;

    /// Whether advertisements and purchases go through the host; without it the screens grant
    /// at once.
    static inline bool useRadirAza = true;
    /// The flags that lower floors read, under the names of the player's data.
    static inline bool& VantorBuild = GameFlags::VantorBuild;
    static inline bool& isDebug = GameFlags::isDebug;

    /// The item themes, which are also the folders of their models.
    static constexpr std::string_view THEME_DEFAULT = "default";
    static constexpr std::string_view THEME_CHRISTMAS = "christmas";
    static constexpr std::string_view THEME_EGGS = "eggs";

    // What the game is made of at start.

    /// The device profile of this run; null before the loading state makes it.
    static plume::Utile* Utile() { return plume::Utile::current.get(); }
    /// The slot row of the level under way.
    Ref<plume::PlatformCtrl> PlatformCtrl;
    /// The lives manager, which the loading state makes; the setters of the lives tell it.
    std::unique_ptr<StrengthListener> strengthMgr;
    /// Periods on the network's clock; the lives manager sets it up.
    std::optional<TimeUtile> timeUtile;
    /// The loader of the tables, which the loading state makes.
    std::unique_ptr<LoadConigDataMrg> loadConigDataMrg;
    /// The level table in use, and its records by level number.
    std::optional<plume::LevelConfigDTO> LevelConfigDTO;
    std::map<int, LevelData> LevelMap;
    /// The reward table in use, and its scene map, which points into it.
    std::optional<plume::UserRewardConfigDTO> userRewardConfigDTO;
    RewardSceneMap RewardMap;
    /// The row, or the sum of rows, of the chest being opened, which the chest's screen grants
    /// and uses. Its owner, the main menu, keeps it while the chest is open.
    RewardConfigDTO* Level_Star_RewardConfigDTO = nullptr;
    /// The last ranking list received; none before the first.
    std::optional<RankDTO> rankDTO;
    /// The outline of a pressed item.
    std::shared_ptr<Material> StrokeMaterial;

    // The level under way; nothing of it is stored.

    /// The player owns the removal of advertisements: no interstitials or banners.
    bool IsRemoveAdsUser = false;
    /// The level's clock is held by a popup over it.
    bool isStopTime = false;
    /// A popup that blocks the level is open: taps on items and the row-full check wait.
    bool hadUIOpen = false;
    bool pause_open = false;
    /// The last few items are being taken, when the pause button is refused.
    bool eliminating = false;
    /// The level is won; the last star to land then starts the time bonus.
    bool gameSuccese = false;
    /// Star flights under way.
    int playStartNumber = 0;
    /// Items of the level still present, on the board, in the box and in the row; at 3 or fewer
    /// the hint, undo and shuffle are refused.
    int levelItemNum = 0;
    /// Stars earned in this level.
    int LeveGetStar = 0;
    /// Stars that the last star reward popup granted, from which the main menu animates the gain.
    int lastAddStar = 0;
    bool MoreLivesOpen = false;
    /// The free items gathered for a hint, and those of the hinted kind.
    std::vector<Ref<Node>> AllScrencGo;
    std::vector<Ref<Node>> TipsGo;

    PlayerDataManger();
    ~PlayerDataManger();
    PlayerDataManger(const PlayerDataManger&) = delete;
    PlayerDataManger& operator=(const PlayerDataManger&) = delete;
};

}  // namespace plume
