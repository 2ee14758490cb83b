/*
 * Plays the game through text commands and checks that the screen report it writes to a file is
 * enough to play by. Ask sends a command and insists on a good answer, Report reads the file
 * afresh, Button finds an entry in it, and the tap helpers turn that entry into a press and a
 * release. A report is a snapshot, so the tests wait for the screen to settle and read a new one
 * before they act on it.
 */
#include "devtools/debug/screen_report.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "playtest/playtest.h"

namespace plume {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kMenu = "UIForm/Canvas_Main";
constexpr std::string_view kLevel = "UIForm/Canvas_Touch";
constexpr std::string_view kReward = "UIForm/Canvas_GameReward";

/// The real game with its screen report on, as a program outside it reads the report: taps go
/// only where the report says, as presses and releases at screen points.
class ScreenReportTest : public testing::Test {
protected:
    // The path comes from m_folder, which therefore has to be declared before m_game. That order
    // also keeps the folder until the game has been destroyed.
    ScreenReportTest() : m_game(Options(m_folder.Path() / "screen.json")) {}

    // Static because it runs in the constructor's initializer list, before m_game exists.
    static PlaytestOptions Options(const std::filesystem::path& file) {
        PlaytestOptions options;
        options.settings = {fmt::format("devtools.screenReport={}", file.string())};
        return options;
    }

    // A refused command is recorded as a failure with its full answer, but the test goes on and
    // the caller still gets that answer.
    Json Ask(std::string_view command) {
        Json answer = Json::parse(m_game.Run(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }

    Json Report() {
        const std::optional<std::string> text = ReadWholeFile(m_folder.Path() / "screen.json");
        // A missing file is a failure of the test, not an exception. The caller gets an empty
        // object.
        if (!text) {
            ADD_FAILURE() << "no report was written";
            return Json::object();
        }
        return Json::parse(*text);
    }

    // The pointer leads into the report that was passed in, so the caller has to keep that report
    // in a variable for as long as it uses the button. Null means that no open form of that path
    // lists the button.
    static const Json* Button(const Json& report, std::string_view form, std::string_view path) {
        for (const Json& open : report["forms"]) {
            if (open["path"] != form) continue;
            for (const Json& button : open["buttons"]) {
                if (button["path"] == path) return &button;
            }
        }
        return nullptr;
    }

    void TapAt(float x, float y) {
        Ask(fmt::format("press {} {}", x, y));
        Ask(fmt::format("release {} {}", x, y));
    }

    void TapButton(const Json& button) {
        const Json& rect = button["rect"];
        // The rect is x, y, width and height, and the tap goes to its middle: [100, 200, 80, 40]
        // is tapped at (140, 220).
        TapAt(rect[0].get<float>() + rect[2].get<float>() / 2,
              rect[1].get<float>() + rect[3].get<float>() / 2);
    }

    // The assertion inside returns from this helper alone, which is why it returns nothing. The
    // calling test goes on after a failure here.
    void ToFirstLevel() {
        Ask(fmt::format("until {}", kMenu));
        Ask("wait 1500");
        const Json report = Report();
        const Json* play = Button(report, kMenu, "Bg/Home/PlayBtn");
        ASSERT_NE(play, nullptr);
        TapButton(*play);
        Ask(fmt::format("until {} 2000", kLevel));
        Ask("wait 2500");
    }

    TemporaryFolder m_folder;
    Playtest m_game;
};

TEST_F(ScreenReportTest, AButtonIsReportedWhereATapReachesIt) {
    Ask(fmt::format("until {}", kMenu));
    Ask("wait 1500");
    const Json report = Report();
    EXPECT_EQ(report["screen"], Json({750, 1334}));
    // The key is present and holds a JSON null, which is what nullptr compares equal to.
    EXPECT_EQ(report["board"], nullptr) << "no level is under way on the menu";
    EXPECT_EQ(report["player"]["level"], 1);
    EXPECT_EQ(report["player"]["lives"], 5);

    const Json* play = Button(report, kMenu, "Bg/Home/PlayBtn");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE((*play)["takes"].get<bool>());
    // The game's own answer about the node is the second opinion: each of the four numbers may
    // differ from the report by at most half a unit.
    const Json node = Ask(fmt::format("node {} Bg/Home/PlayBtn", kMenu));
    for (int side = 0; side < 4; ++side) {
        EXPECT_NEAR((*play)["rect"][side].get<float>(), node["rect"][side].get<float>(), 0.5F);
    }

    TapButton(*play);
    Ask(fmt::format("until {} 2000", kLevel));
    Ask("wait 200");
    const Json later = Report();
    // Both counters have to grow, which shows that the file is rewritten while the game runs.
    EXPECT_GT(later["frame"].get<int>(), report["frame"].get<int>()) << "the report goes on";
    EXPECT_GT(later["seconds"].get<double>(), report["seconds"].get<double>());
}

TEST_F(ScreenReportTest, EveryReportedItemIsTakenByATapAtItsPoint) {
    ToFirstLevel();
    int taps = 0;
    // The loop normally ends when no item is free. The limit of 20 taps stops it if taps are
    // counted without emptying the board.
    while (taps < 20) {
        const Json board = Report()["board"];
        ASSERT_TRUE(board.is_object());
        if (board["free"] == 0) break;
        // Items are still free but none is offered at the moment, so it waits and reads a new
        // report without counting a tap.
        if (board["items"].empty()) {
            Ask("wait 200");
            continue;
        }
        const Json& item = board["items"][0];
        TapAt(item["x"].get<float>(), item["y"].get<float>());
        ++taps;
        Ask("wait 100");
        // Read soon after the tap, so that the count can be compared with the one before it: from
        // 9 free items to 8, and so on down to 0.
        const Json after = Report()["board"];
        EXPECT_EQ(after["free"], board["free"].get<int>() - 1)
            << "a tap at the reported point takes an item";
        Ask("wait 400");
    }
    EXPECT_EQ(taps, 9) << "the first level holds three triples";

    Ask(fmt::format("until {} 20000", kReward));
    Ask("wait 1500");
    const Json report = Report();
    const Json* claim = Button(report, kReward, "Bg/Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE((*claim)["takes"].get<bool>());
    // The level's form stays open under the popup. Its button keeps its entry, and "takes" tells
    // whether a tap would reach it.
    const Json* pause = Button(report, kLevel, "Bg/TopBg/Pause");
    ASSERT_NE(pause, nullptr) << "a covered button is still listed";
    EXPECT_FALSE((*pause)["takes"].get<bool>()) << "the reward popup takes the level's taps";
}

TEST(ScreenReport, WithoutTheSettingNothingRuns) {
    // The default options carry no screenReport setting, so the game runs but no report object is
    // created.
    Playtest game{PlaytestOptions{}};
    game.Run("wait 500");
    EXPECT_EQ(ScreenReport::Existing(), nullptr);
}

}  // namespace
}  // namespace plume
