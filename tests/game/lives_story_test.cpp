// The lives as the whole game starts them: the first run's grant by the version the app was
// installed at, and the life that a level left by a kill costs, charged once however often the
// next start is itself cut short.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "playtest/playtest.h"

namespace plume {
namespace {

using nlohmann::json;

/// The network's time at the first start: noon UTC, 1 June 2026.
constexpr std::int64_t kNow = 1'780'315'200'000;

/// Starts the game over the folder, runs it for a moment, and answers the entries asked for.
std::vector<json> StartAndRead(const TemporaryFolder& folder, std::vector<std::string> extra,
                               const std::vector<std::string>& keys) {
    std::vector<std::string> arguments{"--data-dir", folder.Path().string(), "--now",
                                       std::to_string(kNow)};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    Playtest game(ParsePlaytestOptions(arguments));
    EXPECT_EQ(json::parse(game.Run("wait 200"))["ok"], true);
    std::vector<json> values;
    for (const std::string& key : keys) {
        // An entry never written reads as 0, as the game reads it.
        const json value = json::parse(game.Run("pref " + key))["value"];
        values.push_back(value.is_null() ? json(0) : value);
    }
    return values;
}

TEST(LivesStory, AnInstallFromBeforeLivesStartsUnlimitedAndANewOneWithFive) {
    struct Case {
        const char* version;
        int state;
        int lives;
    };
    for (const Case& c : {Case{"12", 1, 0}, Case{"16", 0, 5}}) {
        SCOPED_TRACE(c.version);
        TemporaryFolder folder;
        const std::vector<json> first =
            StartAndRead(folder, {"--set", std::string("host.appVersion=") + c.version},
                         {"StrengthType", "Strength"});
        EXPECT_EQ(first[0], c.state);
        EXPECT_EQ(first[1], c.lives);
        // An update later changes nothing: the grant is made once.
        const std::vector<json> later =
            StartAndRead(folder, {"--set", "host.appVersion=20"}, {"StrengthType", "Strength"});
        EXPECT_EQ(later, first);
    }
}

TEST(LivesStory, ALevelLeftByAKillCostsOneLifeOnce) {
    TemporaryFolder folder;
    const std::vector<std::string> keys{"Strength", "StrengthType", "OnGameQuit",
                                        "Add_Countdown_startTime"};
    const std::vector<json> charged =
        StartAndRead(folder,
                     {"--pref", "StrengthFirstCheck=1", "--pref", "Strength=5", "--pref",
                      "StrengthType=0", "--pref", "OnGameQuit=1"},
                     keys);
    EXPECT_EQ(charged[0], 4);
    EXPECT_EQ(charged[1], 3) << "regenerating";
    EXPECT_EQ(charged[2], 0);
    EXPECT_NEAR(std::stoll(charged[3].get<std::string>()), kNow, 100)
        << "from the network's time of the charge, in the first frame";
    // This start too ended before the home page showed; the next one charges nothing.
    EXPECT_EQ(StartAndRead(folder, {}, keys)[0], 4);
}

}  // namespace
}  // namespace plume
