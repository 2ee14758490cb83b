/*
 * Drives the scripted player one command at a time and checks the JSON line that comes back. Tests
 * of the player itself build a Playtest from parsed options, while those that need a level go
 * through PlayedGame, which walks from the menu into it. Commands act on one running game, so
 * their order within a test matters, and a wait lets frames pass before the next reading. Some
 * checks look past the answers at Time and Input, which the commands have just changed.
 */
#include "playtest/playtest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/desktop_host.h"
#include "played_game.h"

namespace plume {
namespace {

// Does not check "ok", unlike PlayedGame::Ask, so a test can expect a refusal. An answer that is
// not valid JSON makes the parse throw, which fails the test.
nlohmann::json Ask(Playtest& playtest, std::string_view command) {
    return nlohmann::json::parse(playtest.Run(command));
}

PlaytestOptions Parse(std::vector<const char*> arguments) {
    return ParsePlaytestOptions(arguments);
}

TEST(Playtest, ReadsItsOptions) {
    const PlaytestOptions options = Parse(
        {"--seed", "7", "--screen", "1080x2400", "--now", "1700000000000", "--pref", "gameLevel=30",
         "--text-pref", "NickName=Ada=1", "--set", "host.debug=true", "story.txt"});
    EXPECT_EQ(options.seed, 7U);
    // One --screen becomes two ordinary settings, ahead of host.debug=true as on the command line.
    EXPECT_EQ(options.settings, (std::vector<std::string>{"screen.width=1080", "screen.height=2400",
                                                          "host.debug=true"}));
    // The value does not fit in 32 bits, so a narrower field would fail here.
    EXPECT_EQ(options.now, 1'700'000'000'000);
    ASSERT_EQ(options.intPrefs.size(), 1U);
    EXPECT_EQ(options.intPrefs[0], (std::pair<std::string, int>{"gameLevel", 30}));
    ASSERT_EQ(options.textPrefs.size(), 1U);
    // Only the first "=" parts the key from the value: NickName=Ada=1 gives the name "Ada=1".
    EXPECT_EQ(options.textPrefs[0].second, "Ada=1");
    EXPECT_EQ(options.script, std::filesystem::path("story.txt"));
}

TEST(Playtest, RefusesBadOptionsWithOneLine) {
    // Each list breaks one rule: a size without "x", a width of 0 (0x10 is 0 by 10), a word for a
    // number, a setting without "=", an option without its value, an unknown option, a second
    // script.
    const std::vector<std::vector<const char*>> bad = {
        {"--screen", "750"},  {"--screen", "0x10"}, {"--pref", "gameLevel=three"},
        {"--set", "novalue"}, {"--seed"},           {"--now", "soon"},
        {"--frobnicate"},     {"a.txt", "b.txt"},
    };
    for (const std::vector<const char*>& arguments : bad) {
        EXPECT_THROW(Parse(arguments), DataError) << arguments.front();
    }
}

TEST(Playtest, AnswersEachCommandWithOneLineOfJson) {
    Playtest playtest(Parse({"--pref", "GoldNumber=250", "--text-pref", "NickName=Ada"}));

    EXPECT_EQ(Ask(playtest, "pref GoldNumber")["value"], 250);
    EXPECT_EQ(Ask(playtest, "pref NickName")["value"], "Ada");
    // A key never written answers null, not 0; PlayedGame::Pref is what turns that into 0.
    EXPECT_TRUE(Ask(playtest, "pref Nothing")["value"].is_null());

    const double before = Time::GameTime();
    EXPECT_EQ(Ask(playtest, "wait 1000")["ok"], true);
    // 30 frames pass in 500 ms, as the frames test counts, so one frame is about 0.017 s and the
    // tolerance leaves room for one too many.
    EXPECT_NEAR(Time::GameTime() - before, 1.0, 0.02);

    const nlohmann::json unknown = Ask(playtest, "dance");
    EXPECT_EQ(unknown["ok"], false);
    EXPECT_NE(unknown["error"].get<std::string>().find("dance"), std::string::npos);
    EXPECT_EQ(Ask(playtest, "wait soon")["ok"], false);

    // Typed text reaches the input service as one piece, spaces kept.
    EXPECT_EQ(Ask(playtest, "type Ada Lovelace")["ok"], true);
    // An assertion, because the next line reads entry 0.
    ASSERT_EQ(Input::Instance().Events().size(), 1U);
    EXPECT_EQ(std::get<TextInput>(Input::Instance().Events()[0]).text, "Ada Lovelace");

    EXPECT_EQ(Ask(playtest, "quit")["ok"], true);
    EXPECT_TRUE(playtest.HasQuit());
    // After quit a command is refused, yet Finish can still be called and answers 0.
    EXPECT_EQ(Ask(playtest, "wait 10")["ok"], false);
    EXPECT_EQ(playtest.Finish(), 0);
}

TEST(Playtest, StepsTheHostsAnswersAndReadsWhatTheGameAskedOfIt) {
    Playtest playtest(Parse({}));
    // The start-up's own calls, the analytics start a second in among them, are not this test's.
    Ask(playtest, "wait 1100");
    // Reading the calls also clears them, so this answer is dropped and the list read below starts
    // empty.
    Ask(playtest, "host");
    int closes = 0;
    // Adds 1 for a close with a reward and 100 for one without, so the sum tells both number and
    // kind: 1 is a single rewarded close, 2 would be two of them, 100 an unrewarded one.
    class Listener : public JavaProxy {
    public:
        explicit Listener(int& closes) : JavaProxy(std::string(HostNames::kRewardAdCloseListener)) {
            // Holds the count by reference, so `closes` has to outlive any call of the listener.
            Implement("adClose", [&closes](bool, int reward) { closes += reward > 0 ? 1 : 100; });
        }
    };
    const JavaClass tool{std::string(HostNames::kTool)};

    EXPECT_EQ(Ask(playtest, "answer ads hold")["ok"], true);
    tool.CallStatic("showRewardAD", true, std::string("timeUp_ads"),
                    std::make_shared<Listener>(closes));
    Ask(playtest, "wait 3000");
    EXPECT_EQ(closes, 0) << "a held advertisement stays open";
    EXPECT_EQ(Ask(playtest, "deliver")["ok"], true);
    // A little more than one frame, in which the delivered close has to arrive.
    Ask(playtest, "wait 20");
    EXPECT_EQ(closes, 1) << "and closes once, with its reward, when delivered";

    const nlohmann::json calls = Ask(playtest, "host")["calls"];
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0]["method"], "showRewardAD");
    EXPECT_EQ(calls[0]["args"][1], "timeUp_ads");
    EXPECT_TRUE(Ask(playtest, "host")["calls"].empty());

    EXPECT_EQ(Ask(playtest, "answer billing cancel")["ok"], true);
    EXPECT_EQ(Ask(playtest, "answer network fail")["ok"], true);
    // A bad way of answering and an unknown service are both refused.
    EXPECT_EQ(Ask(playtest, "answer ads maybe")["ok"], false);
    EXPECT_EQ(Ask(playtest, "answer weather sunny")["ok"], false);
}

TEST(Playtest, OpensListsAndReadsForms) {
    Playtest playtest(Parse({}));
    // The form is not open and nothing opens it, so the limit of 50 ms runs out and the command
    // fails.
    EXPECT_EQ(Ask(playtest, "until UIForm/Canvas_Toast 50")["ok"], false);
    EXPECT_EQ(Ask(playtest, "node UIForm/Canvas_Toast")["ok"], false);

    EXPECT_EQ(Ask(playtest, "open UIForm/Canvas_Toast")["ok"], true);
    // A form already open is answered without letting any time pass.
    EXPECT_EQ(Ask(playtest, "until UIForm/Canvas_Toast")["ms"], 0);
    // The game's own first form is open too, below the toast.
    const nlohmann::json forms = Ask(playtest, "forms")["forms"];
    ASSERT_FALSE(forms.empty());
    // Forms are listed from the bottom up, so the one opened last is at the back.
    EXPECT_EQ(forms.back(), "UIForm/Canvas_Toast");
    const nlohmann::json form = Ask(playtest, "node UIForm/Canvas_Toast");
    EXPECT_EQ(form["active"], true);
    EXPECT_EQ(form["rect"], nlohmann::json::array({0, 0, 750, 1334}));
    EXPECT_EQ(Ask(playtest, "tap UIForm/Canvas_Toast")["ok"], true);
    EXPECT_EQ(Ask(playtest, "node UIForm/Canvas_Toast NoSuchChild")["ok"], false);
    EXPECT_EQ(Ask(playtest, "open UIForm/Canvas_NoSuchForm")["ok"], false);
}

/// The kinds of the free items that the board answers, sorted, and how many of them are reachable.
std::pair<std::vector<int>, int> FreeKinds(const nlohmann::json& board) {
    std::vector<int> kinds;
    int reachable = 0;
    for (const nlohmann::json& item : board["items"]) {
        kinds.push_back(item["kind"]);
        reachable += item["reachable"].get<bool>() ? 1 : 0;
    }
    // Sorted so that the comparison does not hang on the order in which the board lists its items.
    std::sort(kinds.begin(), kinds.end());
    return {kinds, reachable};
}

TEST(Playtest, ReadsTheBoardAndTapsWhereTheBoardsOwnPickTakesAnItem) {
    PlayedGame game({"--pref", "gameLevel=1"});
    EXPECT_EQ(game.Try("board")["ok"], false) << "no level yet";
    EXPECT_EQ(game.Try("win")["ok"], false);
    game.StartLevel();

    const nlohmann::json board = game.Ask("board");
    const auto [kinds, reachable] = FreeKinds(board);
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(reachable, 9) << "the tutorial's grid lies open";
    EXPECT_TRUE(board["row"].empty());

    // The pause popup over the board takes every touch: nothing is within reach under it.
    game.Ask("tap UIForm/Canvas_Touch Bg/TopBg/Pause");
    game.Ask("until UIForm/Canvas_Puse 1000");
    game.Ask("wait 500");
    // The items are still listed under the popup, but none counts as reachable, which is why the
    // pick fails too.
    EXPECT_EQ(FreeKinds(game.Ask("board")).second, 0);
    EXPECT_EQ(game.Try("pick 1")["ok"], false);
    game.Ask("tap UIForm/Canvas_Puse Bg/Close");
    game.Ask("wait 500");

    const nlohmann::json picked = game.Ask("pick 2");
    EXPECT_EQ(picked["sent"], true);
    game.Ask("wait 300");
    EXPECT_EQ(game.Ask("board")["row"], nlohmann::json::array({2}));

    // The point that the board answers is one where a plain press and release take the item.
    const nlohmann::json before = game.Ask("board");
    for (const nlohmann::json& item : before["items"]) {
        if (item["kind"] != 3) continue;
        game.Ask(fmt::format("press {} {}", item["x"].get<double>(), item["y"].get<double>()));
        game.Ask(fmt::format("release {} {}", item["x"].get<double>(), item["y"].get<double>()));
        // One item is enough: a second press would put another 3 in the row and spoil the expected
        // {2, 3}.
        break;
    }
    game.Ask("wait 300");
    EXPECT_EQ(game.Ask("board")["row"], nlohmann::json::array({2, 3}));

    EXPECT_EQ(game.Try("pick 9")["ok"], false) << "no such kind";
    EXPECT_EQ(game.Try("pick two")["ok"], false);

    const nlohmann::json won = game.Ask("win");
    // Nine items less the two already in the row leave seven to tap.
    EXPECT_EQ(won["taps"], 7);
    EXPECT_GT(won["ms"], 0);
    EXPECT_EQ(game.Try("pick 1")["ok"], false) << "the box is empty";
}

TEST(Playtest, TheMonkeyPlaysAtRandomAndReportsWhatItDid) {
    // A fixed seed, since the counts below depend on what the random play happens to do.
    PlayedGame game({"--pref", "gameLevel=6", "--seed", "3"});
    game.StartLevel();
    const nlohmann::json done = game.Ask("monkey 120");
    int actions = 0;
    for (const char* sort : {"buttons", "items", "taps", "drags", "waits", "answers"}) {
        actions += done[sort].get<int>();
    }
    EXPECT_GT(done["items"], 0) << done.dump();
    EXPECT_GT(done["drags"], 0) << done.dump();
    // An upper bound and not an equality, so an action that counts under none of the six sorts is
    // allowed.
    EXPECT_LE(actions, 120);
    EXPECT_EQ(game.Try("monkey lots")["ok"], false);
    EXPECT_EQ(game.playtest().Finish(), 0);
}

TEST(Playtest, TimesTheWorkOfEachFrame) {
    Playtest playtest(Parse({}));
    // Asking starts a new count, so this leaves out the frames of the start-up.
    Ask(playtest, "frames");
    Ask(playtest, "wait 500");
    const nlohmann::json frames = Ask(playtest, "frames");
    // 500 ms at 60 frames a second make 30.
    EXPECT_EQ(frames["count"], 30);
    EXPECT_GE(frames["longest_ms"], frames["mean_ms"]);
    EXPECT_GT(frames["mean_ms"], 0);
    EXPECT_EQ(Ask(playtest, "frames")["count"], 0) << "counted since last asked";
}

}  // namespace
}  // namespace plume
