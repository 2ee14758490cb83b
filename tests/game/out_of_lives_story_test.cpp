// Running out of lives and getting them back, by real taps over two runs of the game on one
// player folder: five levels given up leave none, the play button then offers more lives, and
// half an hour of network time later the next start has one life again to play with.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "played_game.h"

namespace plume {
namespace {

constexpr std::string_view kTimeUp = "UIForm/Canvas_TimeUp";
constexpr std::string_view kMoreLives = "UIForm/Canvas_MoreLives";

/// The network's time at the first start: noon UTC, 1 June 2026.
constexpr std::int64_t kNow = 1'780'315'200'000;
/// The time that one life takes to come back.
constexpr std::int64_t kLifeMs = 30 * 60 * 1000;

/// A run of the game over the folder, at the network time given, with a level 2 of eight
/// seconds; the first run starts the player there, past the tutorial.
class GameRun {
public:
    GameRun(const TemporaryFolder& folder, std::int64_t now, bool first)
        : m_levels(HostLevels(2, 20, "default", 8)),
          m_arguments{"--data-dir", folder.Path().string(), "--now", std::to_string(now), "--set",
                      m_levels},
          m_game(Pointers(first ? WithLevel(m_arguments) : m_arguments)) {}

    int Pref(std::string_view key) {
        const nlohmann::json value = m_game.Ask(fmt::format("pref {}", key))["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
    /// A time in milliseconds, which the game stores as text.
    std::int64_t TimePref(std::string_view key) {
        const nlohmann::json value = m_game.Ask(fmt::format("pref {}", key))["value"];
        return value.is_string() ? std::stoll(value.get<std::string>()) : 0;
    }
    PlayedGame& game() { return m_game; }

private:
    static std::vector<const char*> Pointers(const std::vector<std::string>& arguments) {
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        return pointers;
    }
    static std::vector<std::string>& WithLevel(std::vector<std::string>& arguments) {
        arguments.insert(arguments.end(), {"--pref", "gameLevel=2"});
        return arguments;
    }
    std::string m_levels;
    std::vector<std::string> m_arguments;
    PlayedGame m_game;
};

/// Lets the level's clock run out and gives up on the time-up screen.
void LoseAndGiveUp(PlayedGame& game) {
    game.Ask(fmt::format("until {} 20000", kTimeUp));
    game.Ask("wait 1000");
    game.Ask(fmt::format("tap {} Bg/Close", kTimeUp));
    game.Ask("wait 3000");
}

TEST(OutOfLivesStory, FiveLossesLeaveNoLifeAndHalfAnHourLaterTheNextStartHasOne) {
    TemporaryFolder folder;
    std::int64_t countdownMs = 0;
    {
        GameRun run(folder, kNow, true);
        run.game().Ask("until UIForm/Canvas_Main");
        EXPECT_EQ(run.Pref("Strength"), 5) << "a new player's lives";
        run.game().StartLevel();
        for (int lives = 4; lives >= 0; --lives) {
            LoseAndGiveUp(run.game());
            EXPECT_EQ(run.Pref("Strength"), lives);
            EXPECT_TRUE(run.game().IsOpen(PlayedGame::kLevel)) << "the level starts again";
        }
        // With no life left, a loss more leads home without a charge.
        LoseAndGiveUp(run.game());
        ASSERT_TRUE(run.game().IsOpen(PlayedGame::kMenu));
        EXPECT_EQ(run.Pref("Strength"), 0);
        run.game().Ask("wait 1000");
        run.game().Ask(fmt::format("tap {} Bg/Home/PlayBtn", PlayedGame::kMenu));
        run.game().Ask("wait 1500");
        EXPECT_TRUE(run.game().IsOpen(kMoreLives));
        EXPECT_FALSE(run.game().IsOpen(PlayedGame::kLevel));
        countdownMs = run.TimePref("Add_Countdown_startTime");
        ASSERT_GE(countdownMs, kNow) << "the first life lost started the clock of the lives";
    }
    {
        // Half an hour after the first life was lost, the phone starts the game again.
        GameRun run(folder, countdownMs + kLifeMs + 1000, false);
        run.game().Ask("until UIForm/Canvas_Main");
        run.game().Ask("wait 500");
        EXPECT_EQ(run.Pref("Strength"), 1);
        EXPECT_EQ(run.Pref("gameLevel"), 2);
        run.game().StartLevel();
        EXPECT_FALSE(run.game().IsOpen(kMoreLives));
        EXPECT_FALSE(run.game().Ask("board")["items"].empty()) << "the life is played";
    }
}

}  // namespace
}  // namespace plume
