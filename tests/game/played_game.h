#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/playtest.h"

namespace plume {

/// The setting of a level table from the host in which `level` holds `kinds` kinds of the theme,
/// with a clock of `seconds`.
inline std::string HostLevels(int level, int kinds, std::string_view theme, int seconds) {
    return fmt::format(
        "host.levelConfig={{\"defaultMinProps\":6,\"defaultMaxProps\":6,\"defaultMinTime\":300,"
        "\"defaultMaxTime\":300,\"Items\":[{{\"level\":{0},\"minProps\":{1},\"maxProds\":{1},"
        "\"minTime\":{3},\"maxTime\":{3},\"model\":\"{2}\"}}]}}",
        level, kinds, theme, seconds);
}

/// The whole game in the scripted player, from its start through the main menu into a level.
class PlayedGame {
public:
    static constexpr std::string_view kMenu = "UIForm/Canvas_Main";
    static constexpr std::string_view kLevel = "UIForm/Canvas_Touch";
    static constexpr std::string_view kBanner = "UIForm/Canvas_BannersUI";

    explicit PlayedGame(std::vector<const char*> arguments = {})
        : m_playtest(ParsePlaytestOptions(arguments)) {}

    /// Runs the command and answers it; a failed command fails the test.
    nlohmann::json Ask(std::string_view command) {
        nlohmann::json answer = Try(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    /// The same, for a command that may fail.
    nlohmann::json Try(std::string_view command) {
        return nlohmann::json::parse(m_playtest.Run(command));
    }

    /// Comes to the main menu, presses its play button and lets the level's heap settle.
    void StartLevel() {
        Ask(fmt::format("until {}", kMenu));
        // The menu takes a moment to come in before its buttons take taps.
        for (int tries = 0; tries < 20 && !IsOpen(kLevel); ++tries) {
            Ask("wait 250");
            Try(fmt::format("tap {} Bg/Home/PlayBtn", kMenu));
        }
        Ask(fmt::format("until {} 1000", kLevel));
        Ask("wait 2500");
    }

    /// Presses a booster's button on the in-level screen: "Hint", "Return", "Freeze" or
    /// "Random".
    nlohmann::json PressBooster(std::string_view booster) {
        return Ask(fmt::format("tap {} Bg/Bottom/{}", kLevel, booster));
    }

    /// The loss that the banner shows: "row" for a full row, "time" for time up; empty while
    /// it is not open.
    std::string LossShown() {
        if (!IsOpen(kBanner)) return {};
        if (Ask(fmt::format("node {} Bg/Boxtitle", kBanner))["active"] == true) return "row";
        if (Ask(fmt::format("node {} Bg/Timetitle", kBanner))["active"] == true) return "time";
        return "none";
    }

    /// Screen pixels from the bottom of the tray's near edge, just above the row, and of its
    /// far edge, under the top bar: where the in-level screen shows the tray.
    std::pair<float, float> TrayEdges() {
        const nlohmann::json down = Ask(fmt::format("node {} Bg/DownArt", kLevel));
        const nlohmann::json up = Ask(fmt::format("node {} Bg/UpArt", kLevel));
        const auto middle = [](const nlohmann::json& rect) {
            return rect[1].get<float>() + rect[3].get<float>() / 2;
        };
        return {middle(down["rect"]), middle(up["rect"])};
    }

    /// Whether the form is open.
    bool IsOpen(std::string_view path) {
        const nlohmann::json open = Ask("forms");
        for (const auto& form : open["forms"]) {
            if (form.get<std::string>() == path) return true;
        }
        return false;
    }

    /// A stored number; an entry never written reads as 0, as the game reads it.
    int Pref(std::string_view key) {
        const nlohmann::json value = Ask(fmt::format("pref {}", key))["value"];
        return value.is_number() ? value.get<int>() : 0;
    }

    Playtest& playtest() { return m_playtest; }

private:
    Playtest m_playtest;
};

}  // namespace plume
