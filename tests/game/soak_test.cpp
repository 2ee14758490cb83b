// Short slices of the long runs, with fixed seeds: restless play, kills, damaged input and
// repeated runs.

#include "playtest/soak.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "playtest/playtest.h"
#include "playtest/soak_children.h"
#include "playtest/soak_kills.h"
#include "playtest/soak_mutations.h"

namespace plume {
namespace {

TEST(Soak, RestlessPlayFromEachStartKeepsTheRulesAndLeavesALevelToWin) {
    for (const SoakStart start : kSoakStarts) {
        const nlohmann::json answer = RunChild([start] {
            const MonkeyRun run = SoakMonkey(start, 7, 40);
            return nlohmann::json{{"fault", run.fault}, {"actions", run.actions}};
        });
        EXPECT_EQ(answer["fault"], "") << SoakStartName(start);
        EXPECT_EQ(answer["actions"], 40) << SoakStartName(start);
    }
}

TEST(Soak, ACampaignGoesFromOneWonLevelToTheNext) {
    // The box stays on top, empty, for a while after the last triple: the next level must not be
    // sought in it.
    const nlohmann::json answer = RunChild([] {
        const CampaignRun run = SoakCampaign(1, 3, 1);
        return nlohmann::json{{"fault", run.fault}, {"won", run.lastWon}};
    });
    EXPECT_EQ(answer["fault"], "");
    EXPECT_EQ(answer["won"], 3);
}

TEST(Soak, AKillAtAnyMomentNeitherLosesNorDoublesWhatWasEarned) {
    const KillReport report = SoakKills(3, 4, 4, 1);
    EXPECT_EQ(report.kills, 4);
    EXPECT_GT(report.ledgerFrames, 300) << "the script played";
    EXPECT_NE(report.firstWorth, report.lastWorth) << "the script earned and bought nothing";
    EXPECT_TRUE(report.faults.empty()) << report.faults.front();
}

/// Each mutation in a process of its own; the fault, empty when there was none, and the damage.
void ExpectNoFault(MutationKind kind, std::uint64_t seed) {
    const nlohmann::json answer = RunChild([kind, seed] {
        const MutationRun run = SoakMutation(kind, seed);
        return nlohmann::json{{"fault", run.fault}, {"what", run.what}};
    });
    EXPECT_EQ(answer["fault"], "")
        << MutationKindName(kind) << " " << seed << ": " << answer["what"];
}

TEST(Soak, DamagedTablesEntriesAndSettingsAreRefusedOrFallenBackFrom) {
    // Each names what it damages, and the seed chooses how.
    using enum MutationKind;
    const std::pair<MutationKind, std::uint64_t> mutations[] = {
        {StoredEntries, 1000}, {Settings, 1001},   {HostLevels, 1002}, {Settings, 1004},
        {HostLevels, 1005},    {HostLevels, 1008}, {HostLevels, 1011}};
    for (const auto& [kind, seed] : mutations) ExpectNoFault(kind, seed);
}

TEST(Soak, SpoiledRankingRepliesFailAndThePageAndTheEditorWorkOn) {
    // The list nested too deep, and its envelope's content; a body too long; a rename refused
    // with a failed status; a name of invalid UTF-8; a list at the start of 20,000 rows.
    for (const std::uint64_t seed : {20010U, 1158U, 1004U, 1002U, 1194U, 1034U}) {
        ExpectNoFault(MutationKind::RankingReply, seed);
    }
}

TEST(Soak, SpoiledStoredTablesGiveWayToTheBuiltInOnesAndTheChestsAndALevelWork) {
    // A level record nested too deep, a reward of the wrong type, a stored text cut short, a
    // reward amount of a megabyte of text.
    for (const std::uint64_t seed : {30004U, 30005U, 30008U, 30000U}) {
        ExpectNoFault(MutationKind::StoredTable, seed);
    }
}

TEST(Soak, AWrongKeyOfTheStoredEntriesStopsTheStartWithItsLine) {
    const nlohmann::json answer = RunChild([] {
        const char* arguments[] = {"--set", "entries.key=0"};
        try {
            Playtest playtest(ParsePlaytestOptions(arguments));
        } catch (const DataError& error) {
            return nlohmann::json{{"refused", error.what()}};
        }
        return nlohmann::json{{"fault", "the game started"}};
    });
    EXPECT_FALSE(answer.contains("fault")) << answer.dump();
    EXPECT_NE(answer.value("refused", "").find("key of the stored entries"), std::string::npos);
}

TEST(Soak, TheSameSeedAndScriptGiveTheSameStateAndPicture) {
    const TemporaryFolder folder;
    for (const char* run : {"one", "two"}) {
        const nlohmann::json answer =
            RunChild([&] { return RepeatableRun(4, 40, folder.Path() / run); });
        ASSERT_EQ(answer["fault"], "") << run;
    }
    EXPECT_EQ(CompareRepeats(folder.Path() / "one", folder.Path() / "two"), "");
}

}  // namespace
}  // namespace plume
