#include "devtools/debug/screen_report.h"

#include <cmath>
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
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/pick_input.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kSetting = "devtools.screenReport";
constexpr std::string_view kHolderPrefix = "Item_";
constexpr std::string_view kTouchSurface = "TouchSurface";

/// Points tried around an item's middle, in rings out to about half an item on the screen.
constexpr int kRings = 4;
constexpr int kSpokes = 8;
constexpr float kRingPixels = 14;
/// Below these, in units and degrees a second, an item is as good as still.
constexpr float kRestingSpeed = 0.05F;
constexpr float kRestingTurn = 3;

bool HearsClicks(const Node& node) {
    return node.GetComponent<PointerClickHandler>() || node.GetComponent<PointerDownHandler>();
}

/// The names from under `top` down to the node, as `Node::Find` reads them.
std::string PathUnder(const Node& node, const Node& top) {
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
    Ref<Node> node = EventSystem::Instance().RaycastTop(point).node;
    while (node && !HearsClicks(*node)) node = node->Parent();
    return node;
}

Json Buttons(CUIForm& form) {
    Json buttons = Json::array();
    Node& top = form.GetNode();
    top.VisitTree(
        [&](Node& node) {
            if (&node == &top || !HearsClicks(node)) return;
            const Rect rect = ScreenRect::Bounds(node);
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

int KindOf(const Node& holder) {
    const std::string_view name = holder.Name();
    if (!name.starts_with(kHolderPrefix)) return 0;
    return ParseInt(name.substr(kHolderPrefix.size())).value_or(0);
}

bool IsResting(const Node& holder) {
    const Ref<RigidBody> body = holder.GetComponent<RigidBody>();
    if (!body || body->IsSleeping()) return true;
    return glm::length(body->Velocity()) < kRestingSpeed &&
           glm::length(body->AngularVelocity()) < kRestingTurn;
}

/// A point at which a tap takes the item, by the board's own pick, and that no form over the
/// board covers; none if there is none.
std::optional<Vec2> TapPoint(TouchEvent& input, const Node& surface, const Node& item,
                             Vec2 middle) {
    const Vec2 screen = Screen::Size();
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int spoke = 0; spoke < (ring == 0 ? 1 : kSpokes); ++spoke) {
            // Each ring turns half a spoke against the last, so that the rings do not line up.
            const float angle = 2 * kPi * (static_cast<float>(spoke) + 0.5F * (ring % 2)) / kSpokes;
            const Vec2 point = middle + kRingPixels * static_cast<float>(ring) *
                                            Vec2(std::cos(angle), std::sin(angle));
            if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) continue;
            if (input.Pick(point).Get() != &item) continue;
            const Ref<Node> top = EventSystem::Instance().RaycastTop(point).node;
            if (top && top->IsInside(surface)) return point;
        }
    }
    return std::nullopt;
}

Json Board() {
    // The menu keeps an empty board behind it; only the in-level screen makes it a level.
    if (!CUIManager::HasInstance() || !CUIManager::Instance()->GetForm(UIFormName::Canvas_Touch))
        return nullptr;
    GamePlayCtrl* board = GamePlayCtrl::Existing();
    const Ref<Camera> camera = Camera::Main();
    if (!board || !board->SpwanPoint || !board->Container || !camera) return nullptr;
    const Ref<Node> surface = board->Container->Find(kTouchSurface);
    const Ref<TouchEvent> input = surface ? surface->GetComponent<TouchEvent>() : nullptr;

    Json items = Json::array();
    int free = 0;
    for (const Ref<Node>& holder : board->SpwanPoint->Children()) {
        const Ref<PointCtrl> behaviour = holder->GetComponent<PointCtrl>();
        if (holder->IsDoomed() || !behaviour || behaviour->hadUse) continue;
        ++free;
        const Vec3 shown = camera->WorldToScreenPoint(holder->Position());
        if (!input || shown.z <= 0 || holder->Layer() != PointCtrl::kPickableLayer) continue;
        if (const std::optional<Vec2> at = TapPoint(*input, *surface, *holder, Vec2(shown))) {
            items.push_back({{"kind", KindOf(*holder)},
                             {"x", at->x},
                             {"y", at->y},
                             {"resting", IsResting(*holder)}});
        }
    }
    Json row = Json::array();
    if (const Ref<PlatformCtrl> slots = PlayerDataManger::Instance().PlatformCtrl) {
        for (const Ref<PointCtrl>& placed : slots->AllPlaceGame) {
            if (placed) row.push_back(KindOf(placed->GetNode()));
        }
    }
    return {{"free", free}, {"items", std::move(items)}, {"row", std::move(row)}};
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
    m_nextAt = now + kSecondsBetweenReports;
    try {
        WriteWholeFile(m_file, DescribeScreen() + "\n");
        m_failureSaid = false;
    } catch (const std::exception& error) {
        if (!m_failureSaid) LogWarning("The screen report cannot be written: {}", error.what());
        m_failureSaid = true;
    }
}

std::string DescribeScreen() {
    const IVec2 screen = Screen::Size();
    const Engine::FrameTime& time = Engine::Current().GetFrameTime();
    const Json report{
        {"frame", time.count}, {"seconds", time.game}, {"screen", {screen.x, screen.y}},
        {"forms", Forms()},    {"board", Board()},     {"player", Player()}};
    return report.dump();
}

}  // namespace plume
