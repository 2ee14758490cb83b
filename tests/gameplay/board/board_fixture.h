#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/core/game_flags.h"
#include "framework/events/event_dispatcher.h"
#include "framework/timers/timer_manager.h"
#include "resources/files_in_memory.h"
#include "gameplay/board/board_components.h"
#include "gameplay/board/board_links.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/loss_banner.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

/// Stand-ins for the screens above the board, which record what the board asks of them.
struct ScreensStandIn {
    struct Screen final : LevelScreen {
        Ref<Node> DownArt() const override { return down; }
        Ref<Node> UpArt() const override { return up; }
        void GuideMaskeFT(bool isOpen, Vec3 /*rectPo*/) override { guideShown = isOpen; }
        void StopTiming() override { ++clockStops; }
        void EndStarFlights() override { ++starFlightsEnded; }

        Ref<Node> down;
        Ref<Node> up;
        bool guideShown = false;
        int clockStops = 0;
        int starFlightsEnded = 0;
    };
    struct Banner final : LossBanner {
        void ShowTitleType(int type, Action /*callback*/) override { titles.push_back(type); }
        std::vector<int> titles;
    };

    static inline Screen* screen = nullptr;
    static inline Banner* banner = nullptr;
};

/// A board in an engine of its own, on a stepped clock and a screen of the size given, with
/// item models made here: plump boxes of about the size of the real ones.
class BoardFixture {
public:
    /// Canvas units of the 750-unit-wide screen that the slot row with the boosters, and the top
    /// bar, take at the bottom and the top.
    static constexpr float kRowTop = 470;
    static constexpr float kBarHeight = 150;

    /// Stand-in models keep the tests apart from the looks of the real ones.
    explicit BoardFixture(IVec2 screenSize = {750, 1334}, std::uint64_t seed = 1,
                          bool standInModels = true) {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override(fmt::format("screen.width={}", screenSize.x));
        settings.Override(fmt::format("screen.height={}", screenSize.y));
        m_engine = std::make_unique<Engine>(
            EngineSetup{data, m_player.Path(), std::move(settings), seed}, m_clock);
        RegisterBoardComponents(ComponentRegistry::Instance());
        GameFlags::VantorBuild = true;
        CTimerManager::CreateInstance();
        std::map<std::string, std::string> models;
        for (int kind = 1; kind <= 249; ++kind) {
            const float half = 0.45F + 0.15F * static_cast<float>(kind % 3) / 2;
            constexpr std::array<const char*, 6> kColors{"#E8413C", "#3C8DE8", "#59C24B",
                                                         "#FFB530", "#A45CE0", "#FF7FB0"};
            models[fmt::format("templates/ItemPrefab/default/Item_{}.json", kind)] = fmt::format(
                R"({{ "name": "Item_{0}", "components": {{
                      "RoundedSlab": {{ "size": [{1}, {1}, {1}], "radius": 0.2, "color": "{3}", "topColor": "{3}", "gloss": 0.6 }},
                      "ConvexCollider": {{ "points": [[-{2},-{2},-{2}],[{2},-{2},-{2}],[-{2},{2},-{2}],
                        [{2},{2},-{2}],[-{2},-{2},{2}],[{2},-{2},{2}],[-{2},{2},{2}],[{2},{2},{2}]] }} }} }})",
                kind, 2 * half, half, kColors[static_cast<std::size_t>(kind % 6)]);
        }
        if (standInModels) MountFiles(models);
        root = Node::Create("GamePlayRoot");
        root->SetTag("GamePlayRoot");
        ScreensStandIn::screen = &m_screen;
        ScreensStandIn::banner = &m_banner;
        BoardLinks::levelScreen = [] { return static_cast<LevelScreen*>(ScreensStandIn::screen); };
        BoardLinks::lossBanner = [] { return static_cast<LossBanner*>(ScreensStandIn::banner); };
        m_screen.down = Node::Create("DownArt");
        m_screen.up = Node::Create("UpArt");
        // The tray shows between the slot row, about 470 canvas units up, and the top bar.
        const float canvasHeight = 750.F * static_cast<float>(screenSize.y) / screenSize.x;
        m_screen.down->SetAnchoredPosition({375, kRowTop});
        m_screen.up->SetAnchoredPosition({375, canvasHeight - kBarHeight});
        Frame();
        board().Init();
    }

    ~BoardFixture() {
        BoardLinks::levelScreen = nullptr;
        BoardLinks::lossBanner = nullptr;
        CTimerManager::DestroyInstance();
    }

    static GamePlayCtrl& board() { return GamePlayCtrl::Intance(); }
    static PlatformCtrl& row() { return *PlayerDataManger::Instance().PlatformCtrl; }
    static PlayerDataManger& data() { return PlayerDataManger::Instance(); }

    void Frame() {
        m_clock.Advance();
        m_engine->RunFrame();
        CTimerManager::Instance()->Update();
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }

    /// Starts a level of `kinds` kinds and lets it settle.
    void StartLevel(int level, int kinds, double settleSeconds = 4) {
        data().GameLevel(level);
        data().LevelConfigDTO.emplace();
        data().LevelConfigDTO->defaultMinProps = kinds;
        data().LevelConfigDTO->defaultMaxProps = kinds;
        board().SpwanItem();
        Run(settleSeconds);
    }

    /// The free items of a kind, and all the items on the board.
    static std::vector<Ref<Node>> Items(const std::string& name = {}) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& child : board().SpwanPoint->Children()) {
            if (child->IsDoomed() || (!name.empty() && child->Name() != name)) continue;
            found.push_back(child);
        }
        return found;
    }
    static std::vector<Ref<Node>> Free(const std::string& name = {}) {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& item : Items(name)) {
            if (!item->GetComponent<PointCtrl>()->hadUse) found.push_back(item);
        }
        return found;
    }
    /// The holder names of the row, left to right.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const Ref<PointCtrl>& item : row().AllPlaceGame)
            names.push_back(item->GetNode().Name());
        return names;
    }
    /// Sends a free item of the kind.
    static bool Send(const std::string& name) {
        const std::vector<Ref<Node>> free = Free(name);
        return !free.empty() && row().ItemFly(free.front());
    }

    Ref<Node> root;

private:
    TemporaryFolder m_player;
    SteppedClock m_clock;
    std::unique_ptr<Engine> m_engine;
    ScreensStandIn::Screen m_screen;
    ScreensStandIn::Banner m_banner;

public:
    ScreensStandIn::Screen& screen() { return m_screen; }
    ScreensStandIn::Banner& banner() { return m_banner; }
};

}  // namespace plume
