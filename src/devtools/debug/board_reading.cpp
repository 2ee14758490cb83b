#include "devtools/debug/board_reading.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/canvas/event_system.h"
#include "engine/canvas/pointer_event.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "gameplay/board/item_holder.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/board/pick_input.h"
#include "gameplay/board/slot_row.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

constexpr std::string_view kHolderPrefix = "Item_";
constexpr std::string_view kTouchSurface = "TouchSurface";

/// Points tried around an item's middle: rings out to about half an item on the screen.
constexpr int kRings = 4;
constexpr int kSpokes = 8;
constexpr float kRingPixels = 14;
constexpr LayerMask kPickMask = MaskOf(PointCtrl::kPickableLayer);
/// Below these, in units and degrees a second, an item is as good as still.
constexpr float kRestingSpeed = 0.05F;
constexpr float kRestingTurn = 3;

/// Whether a touch at the point reaches the board rather than a form over it.
bool ReachesBoard(Vec2 point, const Node& surface) {
    const IVec2 screen = Screen::Size();
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(screen.x) ||
        point.y >= static_cast<float>(screen.y)) {
        return false;
    }
    const RaycastResult top = EventSystem::Instance().RaycastTop(point);
    return top.node && top.node->IsInside(surface);
}

/// A point at which a tap takes the item, by the board's own pick; none if there is none.
std::optional<Vec2> TapPoint(const Camera& camera, TouchEvent& input, const Node& surface,
                             const Ref<Node>& item, Vec2 middle) {
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int spoke = 0; spoke < (ring == 0 ? 1 : kSpokes); ++spoke) {
            // Each ring turns half a spoke against the last, so that the rings do not line up.
            const float angle = 2 * kPi * (static_cast<float>(spoke) + 0.5F * (ring % 2)) / kSpokes;
            const Vec2 point = middle + kRingPixels * static_cast<float>(ring) *
                                            Vec2(std::cos(angle), std::sin(angle));
            // The pick tries the point itself first, so a ray that meets the item there is
            // enough; the pick is asked only to confirm.
            const std::optional<RaycastHit> hit = Physics::Instance().Raycast(
                camera.ScreenPointToRay(point), TouchEvent::kRayLength, kPickMask);
            if (!hit || hit->node != item) continue;
            if (input.Pick(point) == item && ReachesBoard(point, surface)) return point;
        }
    }
    return std::nullopt;
}

bool IsResting(const Node& holder) {
    const Ref<RigidBody> body = holder.GetComponent<RigidBody>();
    if (!body || body->IsSleeping()) return true;
    return glm::length(body->Velocity()) < kRestingSpeed &&
           glm::length(body->AngularVelocity()) < kRestingTurn;
}

}  // namespace

int KindOf(const Node& holder) {
    const std::string_view name = holder.Name();
    if (!name.starts_with(kHolderPrefix)) return 0;
    return ParseInt(name.substr(kHolderPrefix.size())).value_or(0);
}

std::vector<const BoardItem*> BoardView::Reachable(int kind) const {
    std::vector<const BoardItem*> found;
    for (const BoardItem& item : items) {
        if (item.reachable && item.kind == kind) found.push_back(&item);
    }
    std::stable_partition(found.begin(), found.end(),
                          [](const BoardItem* item) { return item->resting; });
    return found;
}

std::map<int, int> BoardView::ReachableByKind() const {
    std::map<int, int> counts;
    for (const BoardItem& item : items) {
        if (item.reachable) ++counts[item.kind];
    }
    return counts;
}

std::map<int, int> BoardView::RowByKind() const {
    std::map<int, int> counts;
    for (const int kind : row) ++counts[kind];
    return counts;
}

std::optional<BoardView> ReadBoard() {
    GamePlayCtrl* board = GamePlayCtrl::Existing();
    if (!board || !board->SpwanPoint || !board->Container) return std::nullopt;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Node> surface = board->Container->Find(kTouchSurface);
    const Ref<TouchEvent> input = surface ? surface->GetComponent<TouchEvent>() : nullptr;

    BoardView view;
    if (const Ref<PlatformCtrl> row = PlayerDataManger::Instance().PlatformCtrl) {
        for (const Ref<PointCtrl>& placed : row->AllPlaceGame) {
            if (placed) view.row.push_back(KindOf(placed->GetNode()));
        }
        view.landed = static_cast<int>(row->AllGameOnPlace.size());
        view.merging = static_cast<int>(row->EliminateItems.size());
    }
    std::vector<std::pair<float, BoardItem>> found;
    for (const Ref<Node>& holder : board->SpwanPoint->Children()) {
        const Ref<PointCtrl> behaviour = holder->GetComponent<PointCtrl>();
        if (holder->IsDoomed() || !behaviour || behaviour->hadUse) continue;
        BoardItem item{holder, KindOf(*holder)};
        item.resting = IsResting(*holder);
        float distance = 0;
        if (camera) {
            const Vec3 shown = camera->WorldToScreenPoint(holder->Position());
            item.point = Vec2(shown);
            distance = shown.z;
            if (shown.z > 0 && input && holder->Layer() == PointCtrl::kPickableLayer) {
                if (const std::optional<Vec2> at =
                        TapPoint(*camera, *input, *surface, holder, item.point)) {
                    item.point = *at;
                    item.reachable = true;
                }
            }
        }
        found.emplace_back(distance, std::move(item));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [distance, item] : found) view.items.push_back(std::move(item));
    return view;
}

}  // namespace plume
