/*
 * Builds a JSON picture of the open forms, the board and the player's counters, and writes it to a
 * file while the game runs. `StartIfAsked` puts the file's path into the service, and `EndFrame`
 * does nothing until that path is set. When a report is due, `EndFrame` calls `DescribeScreen`,
 * which gathers its parts from `Forms`, `Board` and `Player`. `Forms` calls `Buttons` for each
 * form it keeps, and that asks `TakerAt` who would really get a tap. All of it reads live state,
 * so a report holds for the frame in which it was made.
 */
#include "devtools/debug/screen_report.h"

#include <exception>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/screen_rect.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/player/player_data.h"
#include "devtools/debug/board_reading.h"

namespace plume {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSetting = "devtools.screenReport";

bool HearsClicks(const Node& node) {
    return node.GetComponent<PointerClickHandler>() || node.GetComponent<PointerDownHandler>();
}

/// The names from under `top` down to the node, as `Node::Find` reads them.
std::string PathUnder(const Node& node, const Node& top) {
    // The walk goes upwards and stops before `top`, so the names are gathered leaf first and
    // joined in reverse. A node `Close` in `Panel` under `top` gives the chain Close, Panel and
    // the path "Panel/Close". For `top` itself the path is empty.
    std::vector<const Node*> chain;
    for (const Node* at = &node; at && at != &top; at = at->Parent().Get()) chain.push_back(at);
    std::string path;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        if (!path.empty()) path += '/';
        path += (*step)->Name();
    }
    return path;
}

/// The node that a tap at the point reaches: the one hit, or the nearest above it that hears
/// clicks, as the event system hands the press on.
Ref<Node> TakerAt(Vec2 point) {
    // The result is null when the ray hits no node, or when nothing from the hit node up to the
    // root hears clicks.
    Ref<Node> node = EventSystem::Instance().RaycastTop(point).node;
    while (node && !HearsClicks(*node)) node = node->Parent();
    return node;
}

Json Buttons(CUIForm& form) {
    // An explicit array, because a default `Json` is null and a form without buttons would then be
    // written as `null` rather than `[]`.
    Json buttons = Json::array();
    Node& top = form.GetNode();
    top.VisitTree(
        [&](Node& node) {
            // The form's own node is left out, as its path under itself would be empty. It can
            // still be the taker of a tap on one of the nodes listed.
            if (&node == &top || !HearsClicks(node)) return;
            const Rect rect = ScreenRect::Bounds(node);
            // Only the centre is tried: a rectangle from (100, 200) of size (80, 40) is tapped at
            // (140, 220). A button covered just there reports `takes` as false even if its edges
            // are free, and so does one whose own child hears the click first.
            const Ref<Node> taker = TakerAt(rect.Center());
            buttons.push_back({{"path", PathUnder(node, top)},
                               {"rect", {rect.min.x, rect.min.y, rect.size.x, rect.size.y}},
                               {"takes", taker.Get() == &node}});
        },
        Search::ActiveOnly);
    return buttons;
}

Json Forms() {
    Json forms = Json::array();
    if (!CUIManager::HasInstance()) return forms;
    for (const Ref<CUIForm>& form : CUIManager::Instance()->GetForms()) {
        if (!form || form->IsNeedClose()) continue;
        forms.push_back({{"path", form->GetFormPath()},
                         {"hidden", form->IsHided()},
                         {"buttons", Buttons(*form)}});
    }
    return forms;
}

Json Board() {
    // The menu keeps an empty board behind it; only the in-level screen makes it a level.
    if (!CUIManager::HasInstance() || !CUIManager::Instance()->GetForm(UIFormName::Canvas_Touch))
        return nullptr;
    const std::optional<BoardView> board = ReadBoard();
    if (!board || !Camera::Main()) return nullptr;
    Json items = Json::array();
    for (const BoardItem& item : board->items) {
        // Items out of reach are left out of the list but still count in `free`: with 30 items of
        // which 12 can be reached, `free` is 30 and `items` has 12 entries.
        if (!item.reachable) continue;
        items.push_back({{"kind", item.kind},
                         {"x", item.point.x},
                         {"y", item.point.y},
                         {"resting", item.resting}});
    }
    return {{"free", board->items.size()}, {"items", std::move(items)}, {"row", board->row}};
}

Json Player() {
    const PlayerDataManger& data = PlayerDataManger::Instance();
    return {{"level", data.GameLevel()},     {"lives", data.Strength()},
            {"coins", data.GameGold()},      {"stars", data.Star()},
            {"hint", data.TipsNumber()},     {"undo", data.RevokeNumber()},
            {"freeze", data.FreezeNumber()}, {"shuffle", data.OutOfOrderNumber()}};
}

}  // namespace

void ScreenReport::StartIfAsked() {
    const std::string& file = Settings::Current().Text(kSetting);
    if (file.empty()) return;
    Instance().m_file = file;
    LogInfo("Where things are on the screen is written to {}", file);
}

void ScreenReport::EndFrame() {
    if (m_file.empty() || !Engine::IsRunning() || Engine::Current().HasQuit()) return;
    const double now = Engine::Current().GetFrameTime().game;
    if (now < m_nextAt) return;
    // Set before the write, so that a failed report also waits its turn. It counts from now and
    // not from the time planned, so a slow frame brings no burst of late reports: one at 5.40 that
    // was due at 5.13 puts the next at 5.50. While game time stands still, no new report is
    // written.
    m_nextAt = now + kSecondsBetweenReports;
    try {
        WriteWholeFile(m_file, DescribeScreen() + "\n");
        // A success clears the flag, so each new run of failures is logged once.
        m_failureSaid = false;
    } catch (const std::exception& error) {
        if (!m_failureSaid) LogWarning("The screen report cannot be written: {}", error.what());
        m_failureSaid = true;
    }
}

std::string DescribeScreen() {
    const IVec2 screen = Screen::Size();
    const Engine::FrameTime& time = Engine::Current().GetFrameTime();
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, and as an array otherwise. That is why `screen` becomes [width, height]. The ordered
    // type keeps the keys in the order written here.
    const Json report{
        {"frame", time.count}, {"seconds", time.game}, {"screen", {screen.x, screen.y}},
        {"forms", Forms()},    {"board", Board()},     {"player", Player()}};
    return report.dump();
}

}  // namespace plume
