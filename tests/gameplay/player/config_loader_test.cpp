/*
 * Exercises how the level and reward tables are chosen among the host's text, an encrypted stored
 * copy and the built-in file, and how chests draw from the result. The fixture mounts scrambled
 * built-in tables and answers the bridge from its own fields, so a test sets those fields first
 * and then runs the loader. Results are read back through the shared player data, the encrypted
 * entries and the plain preferences. A second loader or a separately built entries object plays
 * the next start of the app within one test.
 */
#include "gameplay/player/config_loader.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/settings.h"
#include "engine/java/java_bridge.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "platform/json/json_helper.h"
#include "gameplay/player/encrypted_entries.h"
#include "gameplay/player/player_data.h"
#include "gameplay/player/table_scrambling.h"
#include "support/test_engine.h"

namespace plume {
namespace {

/// Built-in files that hide those of the game's data.
class MemorySource final : public ContentSource {
public:
    // A name that is not listed gives no value, which differs from a listed file that is empty.
    // The map compares std::string keys only, hence the copy of the view.
    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = files.find(std::string(name));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        return names;
    }
    std::map<std::string, std::string> files;
};

// Level 2 has the fixed time 60, against 90 in the host's table, so one number tells which table
// was loaded. Level 5 appears twice on purpose, to show which record wins, and level 4 not at all.
constexpr std::string_view kBuiltInLevels =
    R"({"defaultMinProps":4,"defaultMaxProps":6,"defaultMinTime":100,"defaultMaxTime":120,)"
    R"("Items":[{"level":2,"minProps":5,"maxProds":5,"minTime":60,"maxTime":60,"model":"default"},)"
    R"({"level":5,"minProps":7,"maxProds":8,"minTime":60,"maxTime":90,"model":"eggs"},)"
    R"({"level":5,"minProps":9,"maxProds":9,"minTime":30,"maxTime":30,"model":"default"}]})";

// Differs from the built-in table in every default and in level 2, and has no row for level 5.
constexpr std::string_view kHostLevels =
    R"({"defaultMinProps":10,"defaultMaxProps":12,"defaultMinTime":200,"defaultMaxTime":220,)"
    R"("Items":[{"level":2,"minProps":6,"maxProds":6,"minTime":90,"maxTime":90,"model":"default"}]})";

// A scene lists tiers, and each tier picks the rows of configList with that rewardLevel. Tier 11
// has two rows for levels 1 to 10, with targets 30 and 40, so a draw there has two outcomes; tier
// 12 has one row for 11 to 20, and level 21 falls outside both.
constexpr std::string_view kBuiltInRewards =
    R"({"configList":[{"rewardLevel":2,"receiveLevel":10,"lifeLimit":3},)"
    R"({"rewardLevel":3,"receiveLevel":15,"lifeLimit":2},)"
    R"({"rewardLevel":6,"receiveLevel":25,"lifeLimit":1},)"
    R"({"rewardLevel":11,"receiveLevel":30,"unlockMin":1,"unlockMax":10,"lifeLimit":9999},)"
    R"({"rewardLevel":11,"receiveLevel":40,"unlockMin":1,"unlockMax":10,"lifeLimit":0},)"
    R"({"rewardLevel":12,"receiveLevel":80,"unlockMin":11,"unlockMax":20,"lifeLimit":9999}],)"
    R"("sceneList":[{"forScene":"levelRewards","rewardLevelList":[2,3,6]},)"
    R"({"forScene":"starRewards","rewardLevelList":[11,12]}]})";

/// A host of a given version, whose remote level table the test sets, over small built-in
/// tables.
class ConfigLoaderTest : public ::testing::Test {
protected:
    ConfigLoaderTest() {
        // The callbacks capture the fixture and read its fields when called, not when registered.
        // That lets a test change the version or the host's table between two loads, but they must
        // not run once the fixture is gone.
        JavaBridge& bridge = JavaBridge::Instance();
        const std::string base(DirarOdidIze::kJavaClass);
        bridge.Register(base, "appVersion", [this] { return version; });
        bridge.Register(base, "appRawVersion", [this] { return rawVersion; });
        bridge.Register(std::string(RadirAza::kJavaClass), "levelConfig", [this] {
            ++hostAsked;
            return hostLevels;
        });
        // Scrambling with the key from the current settings lets the loader undo it with the same
        // key; a key written here could drift from the settings.
        const std::string key = Settings::Current().Text("tables.key");
        auto source = std::make_shared<MemorySource>();
        // The reader trims the stored text, as a file written by hand may end in a new line.
        source->files["Data/level.txt"] = ScrambleTable(kBuiltInLevels, key) + "\n";
        source->files["Data/reward.txt"] = ScrambleTable(kBuiltInRewards, key);
        Resources::Mount(source);
    }

    PlayerDataManger& Data() { return PlayerDataManger::Instance(); }
    PlayerPrefsMgr& Entries() { return PlayerPrefsMgr::Instance(); }
    // Dereferences the row unchecked, so it may only be used when a table holding level 2 is
    // expected to be loaded.
    int Level2Time() { return Data().GetLevelData(2)->minTime; }

    // Returns a pointer into the loaded table, so a change made through it changes the data under
    // test. A tier the scene lacks gives null, while an unknown scene makes at() throw.
    RewardConfigDTO* Row(std::string_view scene, int tier) {
        for (RewardConfigDTO* row : Data().RewardMap.at(std::string(scene)))
            if (row->rewardLevel == tier) return row;
        return nullptr;
    }

    // Members are built in order of declaration, so the engine exists before the loader and before
    // the constructor body uses the bridge, settings and resources. It is also destroyed after
    // them.
    TestEngine engine;
    LoadConigDataMrg loader;
    int version = 3;
    // Above 10, so the host is asked unless a test lowers it.
    int rawVersion = 16;
    int hostAsked = 0;
    // Left empty, it stands for a host that has no table to give.
    std::string hostLevels;
};

TEST_F(ConfigLoaderTest, TheHostsTableIsTakenOnceAndKeptThroughLaterLevels) {
    hostLevels = kHostLevels;
    loader.LoadLevelData();
    EXPECT_EQ(Level2Time(), 90);
    EXPECT_EQ(Prefs::GetInt("save_level_config_json"), 1);
    EXPECT_EQ(Entries().GetString("local_level_config_json"), kHostLevels);

    // This table is valid but has no row for level 2, so taking it by mistake could not leave the
    // time at 90. The count staying at 1 shows that the host was not even asked.
    hostLevels =
        R"({"defaultMinProps":1,"defaultMaxProps":1,"defaultMinTime":9,"defaultMaxTime":9})";
    loader.SaveLevelData();
    EXPECT_EQ(Level2Time(), 90);
    EXPECT_EQ(hostAsked, 1);
}

TEST_F(ConfigLoaderTest, WithoutAHostTableTheBuiltInOneServesAndTheHostIsAskedAgain) {
    loader.LoadLevelData();
    EXPECT_EQ(Level2Time(), 60);
    EXPECT_EQ(Prefs::GetInt("save_level_config_json"), 0);
    // The flag is still 0 after the failed load, so saving asks once more: one request from each
    // call makes 2.
    loader.SaveLevelData();
    EXPECT_EQ(hostAsked, 2);
}

TEST_F(ConfigLoaderTest, AnInstallThatBeganAtVersionTenOrBeforeNeverAsksTheHost) {
    // Ten is the last version that is excluded, so this pins the boundary itself. The host does
    // have a table here, and the time of 60 shows it went unused.
    rawVersion = 10;
    hostLevels = kHostLevels;
    loader.LoadLevelData();
    loader.SaveLevelData();
    EXPECT_EQ(hostAsked, 0);
    EXPECT_EQ(Level2Time(), 60);
}

TEST_F(ConfigLoaderTest, ANewAppVersionForgetsTheHostsTableAndAsksAgain) {
    hostLevels = kHostLevels;
    loader.LoadLevelData();
    // The first load stored version 3, so 4 counts as an update and drops the flag along with the
    // host's table. Had the old copy survived, level 2 would still show 90; with the host now
    // empty, it falls back to 60.
    version = 4;
    hostLevels.clear();
    loader.LoadLevelData();
    EXPECT_EQ(Prefs::GetInt("localVersion"), 4);
    EXPECT_EQ(Prefs::GetInt("save_level_config_json"), 0);
    EXPECT_EQ(hostAsked, 2);
    EXPECT_EQ(Level2Time(), 60);
}

TEST_F(ConfigLoaderTest, AHostTableThatCannotBePlayedIsNeitherKeptNorUsed) {
    // In order: no defaults at all, no JSON, default kinds running from 4 down to 3, a default
    // time of 0, a row with 0 kinds, a row whose time runs from 70 down to 60, and an unknown
    // model. One bad row is enough to refuse the whole table.
    const std::string cases[] = {
        "{}",
        "not json",
        R"({"defaultMinProps":4,"defaultMaxProps":3,"defaultMinTime":60,"defaultMaxTime":60})",
        R"({"defaultMinProps":4,"defaultMaxProps":5,"defaultMinTime":0,"defaultMaxTime":60})",
        R"({"defaultMinProps":4,"defaultMaxProps":5,"defaultMinTime":60,"defaultMaxTime":60,)"
        R"("Items":[{"level":3,"minProps":0,"maxProds":5,"minTime":60,"maxTime":60}]})",
        R"({"defaultMinProps":4,"defaultMaxProps":5,"defaultMinTime":60,"defaultMaxTime":60,)"
        R"("Items":[{"level":3,"minProps":4,"maxProds":5,"minTime":70,"maxTime":60}]})",
        R"({"defaultMinProps":4,"defaultMaxProps":5,"defaultMinTime":60,"defaultMaxTime":60,)"
        R"("Items":[{"level":3,"minProps":4,"maxProds":5,"minTime":60,"maxTime":60,"model":"x"}]})",
    };
    // The passes share one fixture, yet each tries its own text, because a refused table leaves
    // the flag at 0 and the host is asked again.
    for (const std::string& text : cases) {
        hostLevels = text;
        loader.SaveLevelData();
        EXPECT_EQ(Prefs::GetInt("save_level_config_json"), 0) << text;
        EXPECT_EQ(Entries().GetString("local_level_config_json"), kBuiltInLevels) << text;
        // The host's cases have rows for level 3 at most, so a row for level 2 and a default time
        // of 100 can only come from the built-in table.
        ASSERT_NE(Data().GetLevelData(2), nullptr) << text;
        EXPECT_EQ(Data().LevelConfigDTO->defaultMinTime, 100) << text;
    }
}

TEST_F(ConfigLoaderTest, KindsAreCappedAtTheModelsOfTheTheme) {
    // The limits seen here are 249 kinds for the defaults and for an empty model, and 50 for
    // christmas and eggs. Level 2 keeps its 40 while 80 becomes 50. The lower bound must be capped
    // too: defaults of 260 to 300 would otherwise become 260 to 249, an empty range.
    hostLevels =
        R"({"defaultMinProps":260,"defaultMaxProps":300,"defaultMinTime":60,"defaultMaxTime":60,)"
        R"("Items":[{"level":2,"minProps":40,"maxProds":80,"minTime":60,"maxTime":60,"model":"christmas"},)"
        R"({"level":3,"minProps":60,"maxProds":70,"minTime":60,"maxTime":60,"model":"eggs"},)"
        R"({"level":4,"minProps":200,"maxProds":260,"minTime":60,"maxTime":60,"model":""}]})";
    loader.SaveLevelData();
    const LevelConfigDTO& levels = *Data().LevelConfigDTO;
    EXPECT_EQ(levels.defaultMinProps, 249);
    EXPECT_EQ(levels.defaultMaxProps, 249);
    EXPECT_EQ(Data().GetLevelData(2)->minProps, 40);
    EXPECT_EQ(Data().GetLevelData(2)->maxProds, 50);
    EXPECT_EQ(Data().GetLevelData(3)->minProps, 50);
    EXPECT_EQ(Data().GetLevelData(4)->maxProds, 249);
}

TEST_F(ConfigLoaderTest, AStoredCopyThatCannotBeReadGivesWayToTheBuiltInTable) {
    // Base64, but not of whole cipher blocks.
    Prefs::SetInt("localVersion", version);
    // With the stored version equal to the app's, this flag is not reset, so the loader turns to
    // the stored copy instead of the host.
    Prefs::SetInt("save_level_config_json", 1);
    // Written past the encrypting class, under the digest of the key, since SetString would store
    // a text that decrypts.
    Prefs::SetString(PlayerPrefsMgr::GetHash("local_level_config_json"), "AAAA");
    loader.LoadLevelData();
    EXPECT_EQ(Level2Time(), 60);
    // A new object has no remembered answers, so it must decrypt what is really in the
    // preferences. This shows that the bad copy was overwritten, not just passed over.
    EXPECT_EQ(PlayerPrefsMgr("FKDWZplJy9yqTTe707WIvV0hz7cXehps", "bT6jWCcYK7rvpcVCJzylhH==")
                  .GetString("local_level_config_json"),
              kBuiltInLevels);

    // A copy that decrypts but is no table.
    Entries().SetString("local_level_config_json", "{}");
    // Removes the rows of the load above, so that the 60 below has to come from filling the map
    // again.
    Data().LevelMap.clear();
    loader.SaveLevelData();
    EXPECT_EQ(Level2Time(), 60);
    EXPECT_EQ(Entries().GetString("local_level_config_json"), kBuiltInLevels);
}

TEST_F(ConfigLoaderTest, TheFirstRecordOfALevelCountsAndTimesAreDrawnInTheirRange) {
    loader.LoadLevelData();
    EXPECT_EQ(Data().GetLevelData(5)->minProps, 7);
    EXPECT_EQ(Data().GetLevelData(4), nullptr);

    std::set<int> drawn;
    // Level 2 has a fixed time, level 5 takes 60 to 90 from its first record and not the 30 of its
    // second, and level 9 has no row and falls back to the defaults of 100 to 120.
    for (const auto& [level, shortest, longest] :
         std::vector<std::tuple<int, int, int>>{{2, 60, 60}, {5, 60, 90}, {9, 100, 120}}) {
        Data().GameLevel(level);
        drawn.clear();
        // The widest range, 60 to 90, has 31 values. If they are equally likely, 600 draws miss a
        // given end about three times in a billion, so both ends can be expected exactly.
        for (int i = 0; i < 600; ++i) drawn.insert(Data().LevelTime());
        EXPECT_EQ(*drawn.begin(), shortest) << level;
        EXPECT_EQ(*drawn.rbegin(), longest) << level;
    }
}

TEST_F(ConfigLoaderTest, AFreshInstallStoresTheBuiltInRewardsAndMergesAtTheNextStart) {
    loader.LoadUserRewardFromLocal();
    EXPECT_EQ(Entries().GetString("local_reward_config_json"), kBuiltInRewards);
    EXPECT_FALSE(Entries().HasKey("App_Version"));
    EXPECT_EQ(Row("levelRewards", 2)->lifeLimit, 3);

    // A new loader stands for the next start. It finds the copy stored by the first one, and only
    // this merge writes the version.
    LoadConigDataMrg().LoadUserRewardFromLocal();
    EXPECT_EQ(Entries().GetString("App_Version"), "3");
}

TEST_F(ConfigLoaderTest, AnUpdateKeepsUsedUpRowsUsedUpAndRenewsTheRepeatingOne) {
    // Works on a copy of the parsed table, whose first three rows are tiers 2, 3 and 6.
    UserRewardConfigDTO stored = *LoadConigDataMrg::ReadRewardConfig(kBuiltInRewards);
    stored.configList[0].lifeLimit = 0;  // tier 2
    stored.configList[1].lifeLimit = 1;  // tier 3, one claim left
    stored.configList[2].lifeLimit = 0;  // tier 6
    Entries().SetString("local_reward_config_json", JsonHelper::ObjectToJson(stored));
    // Any version other than the app's 3 makes the loader merge the stored rows with the built-in
    // ones.
    Entries().SetString("App_Version", "2");

    loader.LoadUserRewardFromLocal();
    // Tier 2 stays at 0 although the built-in table grants 3. Tier 3 had one claim left and goes
    // back to the built-in 2. Tier 6 was used up too, but it is the repeating row and is renewed
    // to 9999, not to its built-in 1.
    EXPECT_EQ(Row("levelRewards", 2)->lifeLimit, 0);
    EXPECT_EQ(Row("levelRewards", 3)->lifeLimit, 2);
    EXPECT_EQ(Row("levelRewards", 6)->lifeLimit, 9999);
    EXPECT_EQ(Entries().GetString("App_Version"), "3");

    // The same version again merges nothing: the repeating row keeps its use.
    Data().CofigUseSucces(*Row("levelRewards", 6));
    LoadConigDataMrg().LoadUserRewardFromLocal();
    EXPECT_EQ(Row("levelRewards", 6)->lifeLimit, 9998);
}

TEST_F(ConfigLoaderTest, AStoredRewardCopyThatCannotBeReadGivesWayToTheBuiltInOne) {
    // The same version as the app's, so no merge is due and the unreadable copy alone decides the
    // outcome.
    Entries().SetString("App_Version", "3");
    Prefs::SetString(PlayerPrefsMgr::GetHash("local_reward_config_json"), "garbage!");
    loader.LoadUserRewardFromLocal();
    EXPECT_EQ(Row("levelRewards", 2)->lifeLimit, 3);
}

TEST_F(ConfigLoaderTest, TheLevelChestTakesTheFirstRowLeftAndUsingOneIsStored) {
    loader.LoadUserRewardFromLocal();
    RewardConfigDTO* row = Data().GetRewardConfig("levelRewards");
    ASSERT_EQ(row, Row("levelRewards", 2));
    // Cut from 3 to 1, so that a single use empties the row and the next request moves on to tier
    // 3.
    row->lifeLimit = 1;
    Data().CofigUseSucces(*row);
    EXPECT_EQ(row->lifeLimit, 0);
    EXPECT_EQ(Data().GetRewardConfig("levelRewards"), Row("levelRewards", 3));
    EXPECT_EQ(Data().GetRewardConfig("noSuchScene"), nullptr);

    // Reads with no remembered answers, which proves that using a row wrote the table to storage
    // and did not only change it in memory.
    PlayerPrefsMgr nextRun("FKDWZplJy9yqTTe707WIvV0hz7cXehps", "bT6jWCcYK7rvpcVCJzylhH==");
    const auto stored =
        LoadConigDataMrg::ReadRewardConfig(nextRun.GetString("local_reward_config_json"));
    EXPECT_EQ(stored->configList[0].lifeLimit, 0);
}

TEST_F(ConfigLoaderTest, TheStarChestKeepsItsRowAndDrawsAnewWhenTheTableLostIt) {
    loader.LoadUserRewardFromLocal();
    // A remembered row is kept, used up or not.
    Prefs::SetInt(KeyName::StarTarg, 40);
    // The preference holds the row's receiveLevel. Row 40 has no uses left and is meant for levels
    // 1 to 10, yet it is returned for level 15: a remembered target is checked neither for uses
    // nor for range.
    EXPECT_EQ(Data().GetStarRewardConfig(15)->receiveLevel, 40);

    // A target that the table no longer has is drawn anew, from the level's range.
    Prefs::SetInt(KeyName::StarTarg, 55);
    RewardConfigDTO* row = Data().GetStarRewardConfig(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->receiveLevel, 80);
    EXPECT_EQ(Prefs::GetInt(KeyName::StarTarg), 80);

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        // Zero means that no target is remembered. Without this reset every later pass would
        // return the first row drawn.
        Prefs::SetInt(KeyName::StarTarg, 0);
        drawn.insert(Data().GetStarRewardConfig(3)->receiveLevel);
    }
    // Row 40 has a lifeLimit of 0 and still comes up, so the draw goes by level range and ignores
    // the uses left.
    EXPECT_EQ(drawn, (std::set<int>{30, 40}));

    Prefs::SetInt(KeyName::StarTarg, 0);
    // Beyond the last range of 11 to 20 there is nothing to draw, and the remembered target stays
    // at 0 so that a later call can draw again.
    EXPECT_EQ(Data().GetStarRewardConfig(21), nullptr);
    EXPECT_EQ(Prefs::GetInt(KeyName::StarTarg), 0);
}

}  // namespace
}  // namespace plume
