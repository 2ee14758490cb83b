#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/loss_banner.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"
#include "playtest/playtest.h"

namespace plume {

/// The whole game in the scripted player, with a level on its board.
class PlayedGame {
public:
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

    /// Starts the stored level on the board and lets its heap settle; unless told not to, after
    /// the loading screen, as the game does.
    void StartLevel(bool afterLoading = true) {
        Ask("until UIForm/Canvas_Loading");
        while (afterLoading && IsOpen("UIForm/Canvas_Loading")) Ask("wait 100");
        m_root = Node::Create("GamePlayRoot");
        m_root->SetTag("GamePlayRoot");
        m_screen.down = Node::Create("DownArt");
        m_screen.up = Node::Create("UpArt");
        const IVec2 size = plume::Screen::Size();
        const float canvasHeight = 750.F * static_cast<float>(size.y) / size.x;
        m_screen.down->SetAnchoredPosition({375, kRowTop});
        m_screen.up->SetAnchoredPosition({375, canvasHeight - kBarHeight});
        s_game = this;
        BoardLinks::levelScreen = [] { return static_cast<LevelScreen*>(&s_game->m_screen); };
        BoardLinks::lossBanner = [] { return static_cast<LossBanner*>(&s_game->m_banner); };
        GamePlayCtrl::Intance().Init();
        GamePlayCtrl::Intance().SpwanItem();
        Ask("wait 2000");
    }

    ~PlayedGame() {
        BoardLinks::levelScreen = nullptr;
        BoardLinks::lossBanner = nullptr;
        s_game = nullptr;
    }

    /// Presses a booster's button on the in-level screen: "Hint", "Return", "Freeze" or
    /// "Random". Without that screen, the board is asked directly, as the button would.
    void PressBooster(std::string_view booster) {
        if (IsOpen("UIForm/Canvas_Touch")) {
            Ask(fmt::format("tap UIForm/Canvas_Touch Bottom/{}", booster));
            return;
        }
        PlatformCtrl& row = *PlayerDataManger::Instance().PlatformCtrl;
        if (booster == "Hint") {
            PlayerDataManger::Instance().TipsGo.clear();
            if (row.OnPlaceObjSame()) row.Tips();
        } else if (booster == "Return") {
            row.RetractOneItem();
        } else if (booster == "Random") {
            EventDispatcher::Dispatch(KeyName::OutOfOrderFeatures);
        }
        Ask("wait 16");
    }

    /// Screen pixels from the bottom of the tray's near edge, just above the row, and of its
    /// far edge, under the top bar: where the in-level screen shows the tray.
    std::pair<float, float> TrayEdges() {
        if (IsOpen("UIForm/Canvas_Touch")) {
            const nlohmann::json down = Ask("node UIForm/Canvas_Touch DownArt");
            const nlohmann::json up = Ask("node UIForm/Canvas_Touch UpArt");
            return {down["rect"][1].get<float>(), up["rect"][1].get<float>()};
        }
        const float toPixels = static_cast<float>(plume::Screen::Width()) / 750;
        return {m_screen.down->AnchoredPosition().y * toPixels,
                m_screen.up->AnchoredPosition().y * toPixels};
    }

    /// After a full row, takes every item of the row back into the box, as a paid continue does.
    void ContinueAfterFullRow() {
        Ask("wait 300");
        PlatformCtrl& row = *PlayerDataManger::Instance().PlatformCtrl;
        row.isRetracting = true;
        row.RetractItem();
        Ask("wait 1500");
        m_banner.titles.clear();
    }

    /// Whether the form is open.
    bool IsOpen(std::string_view path) {
        const nlohmann::json open = Ask("forms");
        for (const auto& form : open["forms"]) {
            if (form.get<std::string>() == path) return true;
        }
        return false;
    }

    Playtest& playtest() { return m_playtest; }
    /// Loss titles shown: 0 for a full row, 1 for time up.
    const std::vector<int>& lossTitles() const { return m_banner.titles; }

private:
    static constexpr float kRowTop = 470;
    static constexpr float kBarHeight = 150;

    struct StandInScreen final : LevelScreen {
        Ref<Node> DownArt() const override { return down; }
        Ref<Node> UpArt() const override { return up; }
        void GuideMaskeFT(bool, Vec3) override {}
        void StopTiming() override {}
        void EndStarFlights() override {}
        Ref<Node> down;
        Ref<Node> up;
    };
    struct Banner final : LossBanner {
        void ShowTitleType(int type, Action) override { titles.push_back(type); }
        std::vector<int> titles;
    };

    static inline PlayedGame* s_game = nullptr;
    Playtest m_playtest;
    Ref<Node> m_root;
    StandInScreen m_screen;
    Banner m_banner;
};

}  // namespace plume
