// A level played at random from a seed: taps on whatever lies within reach, undos, hints and
// shuffles at random moments. Whatever comes, the row keeps its rules.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"
#include "played_game.h"

namespace plume {
namespace {

/// What must hold after every frame: at most seven in the row, each kind in one run, no item
/// twice, and of every kind left a whole number of triples.
void ExpectRowRules(const std::string& when) {
    const PlatformCtrl& row = *PlayerDataManger::Instance().PlatformCtrl;
    ASSERT_LE(row.AllPlaceGame.size(), 7U) << when;
    std::set<const PointCtrl*> seen;
    std::set<std::string> finished;
    std::string run;
    for (const Ref<PointCtrl>& item : row.AllPlaceGame) {
        ASSERT_TRUE(item) << "a gone item in the row " << when;
        ASSERT_TRUE(seen.insert(item.Get()).second) << "an item twice in the row " << when;
        const std::string& name = item->GetNode().Name();
        if (name == run) continue;
        ASSERT_FALSE(finished.contains(name)) << name << " lies apart in the row " << when;
        finished.insert(run);
        run = name;
    }
    std::map<std::string, int> kinds;
    for (const Ref<Node>& holder : GamePlayCtrl::Intance().SpwanPoint->Children()) {
        if (!holder->IsDoomed()) ++kinds[holder->Name()];
    }
    for (const auto& [name, count] : kinds) {
        ASSERT_EQ(count % 3, 0) << count << " of " << name << " " << when;
    }
}

TEST(RandomPlayStory, TapsUndosHintsAndShufflesAtRandomKeepTheRowsRules) {
    // Every booster unlocked and in stock, on a level of 24 kinds and time enough.
    const std::string levels = HostLevels(20, 24, "eggs", 900);
    PlayedGame game({"--pref", "gameLevel=20",    "--seed", "11",
                     "--set",  levels.c_str(),    "--pref", "TipsNumber=50",
                     "--pref", "RevokeNumber=50", "--pref", "OutOfOrderNumber=50",
                     "--pref", "TipsBtnLock=1",   "--pref", "RetractBtnLock=1",
                     "--pref", "FreezeBtnLock=1", "--pref", "OutOfOrderBtnLock=1",
                     "--pref", "GoldNumber=5000"});
    game.StartLevel();
    RandomGenerator chance(20261229);
    int taps = 0;
    int boosters = 0;
    int continues = 0;
    for (int action = 0; action < 150; ++action) {
        const std::string when = fmt::format("after action {}", action);
        const nlohmann::json board = game.Ask("board");
        if (board["items"].empty() && board["row"].empty()) break;
        std::map<int, int> inRow;
        for (const int kind : board["row"]) ++inRow[kind];
        int held = 0;
        for (const auto& [kind, count] : inRow) held += count % 3;
        std::vector<int> reachable;
        for (const nlohmann::json& item : board["items"]) {
            // A tap that would fill the row without a triple is not made: the row stays open.
            const int kind = item["kind"];
            if (item["reachable"] && (held < 6 || inRow[kind] % 3 == 2)) reachable.push_back(kind);
        }
        const int roll = chance.Range(0, 10);
        if (roll < 7 && reachable.empty()) {
            game.Ask("wait 250");  // a shuffle's throw is still in the air
        } else if (roll < 7) {
            const int kind = reachable[static_cast<std::size_t>(
                chance.Range(0, static_cast<int>(reachable.size())))];
            game.Ask(fmt::format("pick {}", kind));
            ++taps;
        } else {
            constexpr std::array<std::string_view, 3> kBoosters{"Return", "Hint", "Random"};
            game.PressBooster(kBoosters[static_cast<std::size_t>(chance.Range(0, 3))]);
            ++boosters;
        }
        for (int frame = chance.Range(0, 40); frame > 0; --frame) {
            game.Ask("wait 16");
            ExpectRowRules(when);
            if (HasFatalFailure()) return;
        }
        // A tap may take what slid under the finger, and a hint fill the row: the level goes
        // on as after a paid continue.
        if (game.LossShown() == "row") {
            game.Ask("until UIForm/Canvas_OutOfBox 3000");
            game.Ask("wait 500");
            game.Ask("tap UIForm/Canvas_OutOfBox Bg/ContinueBuy");
            game.Ask("wait 1500");
            ExpectRowRules(when + ", continued");
            ++continues;
        }
    }
    game.Ask("wait 3000");
    ExpectRowRules("at the end");
    EXPECT_GT(taps, 25);
    EXPECT_GT(boosters, 20);
    EXPECT_LT(continues, 5);
}

}  // namespace
}  // namespace plume
