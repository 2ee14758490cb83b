/*
 * Bakes the level and reward tables and reads them back through the game's own unscrambling and
 * config loader, so that writer and reader cannot drift apart. The fixture writes a good set of
 * settings and tables. The refusal test swaps in one bad file at a time, compares the error and
 * puts the good set back.
 */
#include "bake/tables/tables_stage.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/table_scrambling.h"
#include "bake/stage.h"

namespace plume::bake {
namespace {

// The upper bound of a level's kinds goes by the key "maxProds", unlike "maxProps" in the
// defaults. The stage reads that spelling, as the case with 51 kinds shows. The leading line
// comment must not stop the reader.
constexpr std::string_view kLevels = R"(// Two levels.
{
  "defaultMinProps": 4, "defaultMaxProps": 6, "defaultMinTime": 100, "defaultMaxTime": 120,
  "Items": [
    {"level": 1, "minProps": 3, "maxProds": 3, "minTime": 70, "maxTime": 80, "model": "default"},
    {"level": 2, "minProps": 4, "maxProds": 5, "minTime": 80, "maxTime": 90, "model": "eggs"}
  ]
})";

// A scene lists tiers, and a tier may have several rows: tier 11 has two, with the targets 30 and
// 40. The targets must differ, because two star chests with the same one are refused.
constexpr std::string_view kRewards = R"({
  "configList": [
    {"rewardLevel": 1, "receiveLevel": 5, "goldCoin": 100, "lifeLimit": 1},
    {"rewardLevel": 11, "receiveLevel": 30, "unlockMin": 1, "unlockMax": 9, "lifeLimit": 9999},
    {"rewardLevel": 11, "receiveLevel": 40, "unlockMin": 1, "unlockMax": 9, "lifeLimit": 9999}
  ],
  "sceneList": [
    {"forScene": "levelRewards", "rewardLevelList": [1]},
    {"forScene": "starRewards", "rewardLevelList": [11]}
  ]
})";

// The constructor leaves a set that bakes without error, so a test states only what it changes.
class TablesStageTest : public ::testing::Test {
protected:
    TablesStageTest() {
        Write("settings.json", R"({ "tables": { "key": "lumenkiss" } })");
        Write("tables/level.json", kLevels);
        Write("tables/reward.json", kRewards);
    }

    void Write(const std::string& name, std::string_view text) {
        WriteWholeFile(assets.Path() / name, text);
    }

    // Returns the message of a DataError, or "no error". Other exceptions pass through and fail
    // the test.
    std::string BakeError() {
        try {
            BakeTables({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    // Call this only after a bake that succeeded, because the file's content is used without
    // asking whether it was found. The key must be the one that the constructor writes into the
    // settings.
    std::string Baked(std::string_view name) {
        return UnscrambleTable(*ReadWholeFile(data.Path() / name), "lumenkiss");
    }

    TemporaryFolder assets;
    TemporaryFolder data;
};

TEST_F(TablesStageTest, TheGameReadsBackWhatTheStageWrote) {
    // The bake is asserted, not merely expected, since the reads below need its files.
    ASSERT_EQ(BakeError(), "no error");
    EXPECT_NE(FindStage("tables"), nullptr);
    const auto levels = LoadConigDataMrg::ReadLevelConfig(Baked("Data/level.txt"));
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->Items.size(), 2U);
    EXPECT_EQ(levels->Items[1].model, "eggs");
    EXPECT_EQ(levels->defaultMaxTime, 120);
    const auto rewards = LoadConigDataMrg::ReadRewardConfig(Baked("Data/reward.txt"));
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->configList[0].goldCoin, 100);
    EXPECT_EQ(rewards->sceneList[1].forScene, "starRewards");
}

TEST_F(TablesStageTest, RefusesWhatTheGameCouldNotReadOrPlay) {
    struct Case {
        std::string file;
        std::string text;
        std::string error;
    };
    // The first key has the nine letters asked for and fails on its last one alone; the second
    // fails on its length. A missing field counts as 0, which is how a lone minimum of 4 becomes
    // "from 4 to 0". The target is "receiveLevel", and it must be unique across the tiers of the
    // star scene: tiers 1 and 2 clash there because both have 30.
    const Case cases[] = {
        {"settings.json", R"({ "tables": { "key": "lumenkist" } })",
         "settings.json: tables.key: the key's letter 't' turns '}' into white space"},
        {"settings.json", R"({ "tables": { "key": "short" } })",
         "settings.json: tables.key: the key has 5 letters, where 9 are needed"},
        {"tables/level.json", R"({"defaultMinProps": 4})",
         "tables/level.json: default kinds from 4 to 0"},
        {"tables/level.json",
         R"({"defaultMinProps": 4, "defaultMaxProps": 6, "defaultMinTime": 100,
             "defaultMaxTime": 120, "Items": [{"level": 7, "minProps": 3, "maxProds": 3,
             "minTime": 90, "maxTime": 80, "model": "default"}]})",
         "tables/level.json: level 7: seconds from 90 to 80"},
        {"tables/level.json",
         R"({"defaultMinProps": 4, "defaultMaxProps": 6, "defaultMinTime": 100,
             "defaultMaxTime": 120, "Items": [{"level": 7, "minProps": 3, "maxProds": 51,
             "minTime": 90, "maxTime": 99, "model": "christmas"}]})",
         "tables/level.json: a level has more kinds than its theme has models"},
        {"tables/reward.json",
         R"({"configList": [], "sceneList": [{"forScene": "levelRewards", "rewardLevelList": [3]}]})",
         "tables/reward.json: the scene \"levelRewards\" names the tier 3, which has no row"},
        {"tables/reward.json",
         R"({"configList": [{"rewardLevel": 1, "receiveLevel": 30}, {"rewardLevel": 2,
             "receiveLevel": 30}], "sceneList": [{"forScene": "starRewards",
             "rewardLevelList": [1, 2]}]})",
         "tables/reward.json: two star chests have the target 30"},
        {"tables/reward.json",
         R"({"configList": [{"rewardLevel": 1}], "sceneList": [{"forScene": "levelRewards",
             "rewardLevelList": [1]}]})",
         "tables/reward.json: a row of tier 1 in \"levelRewards\" has no target"},
    };
    for (const Case& c : cases) {
        TablesStageTest::Write(c.file, c.text);
        // The message is compared whole, so any change to its wording in the stage must be made
        // here too.
        EXPECT_EQ(BakeError(), c.error) << c.file;
        // All three sources are restored whichever one the case replaced; otherwise its fault
        // would still be there in the next case and could be reported first.
        Write("settings.json", R"({ "tables": { "key": "lumenkiss" } })");
        Write("tables/level.json", kLevels);
        Write("tables/reward.json", kRewards);
    }
    // A source that is no JSON at all names its file.
    Write("tables/level.json", "{ nope");
    // Only the file's name is looked for, which leaves the wording of the syntax error free.
    EXPECT_NE(BakeError().find("tables/level.json"), std::string::npos);
}

}  // namespace
}  // namespace plume::bake
