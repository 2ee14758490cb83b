/*
 * Answers which graphics of a canvas lie under a pointer. `Raycast` walks the graphics drawn by
 * the canvas's list owner, keeps those that pass `Accepts` and `Hits`, sorts them by depth and has
 * `AppendResult` turn them into records. The component joins the event system's raycasters when
 * enabled and leaves them when disabled.
 */
#include "engine/canvas/graphic_raycaster.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/screen_rect.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetNode().GetComponent<Canvas>().Get();
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ViewCamera() : nullptr;
}

int GraphicRaycaster::SortingOrder() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ListOwner().SortingOrder() : 0;
}

bool GraphicRaycaster::Accepts(const Graphic& /*graphic*/) const {
    return true;
}

bool GraphicRaycaster::Hits(const Graphic& graphic, Vec2 screen) const {
    // A negative depth marks a graphic that was not drawn, which cannot be hit either.
    if (!graphic.IsActive() || !graphic.RaycastTarget() || graphic.Depth() < 0) return false;
    const Node& node = graphic.GetNode();
    if (const std::optional<Rect>& clip = graphic.ScreenClip()) {
        // Points exactly on the clip's edge still count as inside.
        const Vec2 max = clip->Max();
        if (screen.x < clip->min.x || screen.y < clip->min.y || screen.x > max.x ||
            screen.y > max.y) {
            return false;
        }
    }
    if (!ScreenRect::Contains(node, screen)) return false;
    if (!CanvasGroup::At(node).blocksRaycasts) return false;
    const std::optional<Vec2> local = ScreenRect::ToLocal(node, screen);
    // A point that cannot be taken back into the node's space is no hit, and the graphic's own
    // shape test is asked last, after the rectangle test it relies on.
    return local && graphic.IsHitAt(*local);
}

bool GraphicRaycaster::AppendResult(const Graphic& graphic,
                                    std::vector<RaycastResult>& results) const {
    const Node& node = graphic.GetNode();
    if (ignoreReversedGraphics && !ScreenRect::FacesViewer(node)) return false;
    Camera* camera = EventCamera();
    float distance = 0;
    if (camera) {
        const Vec3 forward = node.Rotation() * kForward;
        const Node& eye = camera->GetNode();
        const Vec3 view = eye.Rotation() * kForward;
        const float along = glm::dot(forward, view);
        // Distance from the eye along the view direction to the graphic's plane. With both
        // forwards along z, the eye at z -10 and the node at z 5, it is 15 / 1 = 15. A plane
        // parallel to the view gives 0, and a negative value means behind the camera.
        distance = along != 0 ? glm::dot(forward, node.Position() - eye.Position()) / along : 0;
        if (distance < 0) return false;
    }
    Canvas* canvas = GetCanvas();
    RaycastResult result;
    result.node = const_cast<Node&>(node);
    result.module = const_cast<GraphicRaycaster&>(*this);
    result.distance = distance;
    // Counts the records already in the list, those of other raycasters included if the list is
    // shared, so it keeps the order of appending.
    result.index = static_cast<float>(results.size());
    result.depth = graphic.Depth();
    result.sortingOrder = canvas ? canvas->ListOwner().SortingOrder() : 0;
    result.overlay = camera == nullptr;
    result.cameraDepth = camera ? camera->depth : 0;
    results.push_back(result);
    return true;
}

void GraphicRaycaster::Raycast(const PointerEventData& pointer,
                               std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActive()) return;
    Canvas& owner = canvas->ListOwner();
    // Comes before the loop because depths, screen clips and the drawn list belong to the last
    // drawing of the canvas.
    owner.Refresh();
    m_hits.clear();
    for (const Ref<Graphic>& held : owner.DrawnGraphics()) {
        const Graphic* graphic = held.Get();
        if (graphic && Accepts(*graphic) && Hits(*graphic, pointer.position)) {
            m_hits.push_back(graphic);
        }
    }
    // Later drawn graphics have the greater depth and lie on top, so descending depth puts the
    // topmost first.
    std::sort(m_hits.begin(), m_hits.end(),
              [](const Graphic* a, const Graphic* b) { return a->Depth() > b->Depth(); });
    for (const Graphic* graphic : m_hits) AppendResult(*graphic, results);
}

void GraphicRaycaster::Enabled() {
    EventSystem::Instance().AddRaycaster(*this);
}

void GraphicRaycaster::Disabled() {
    // `Existing` may give null, and then there is no list to leave.
    if (EventSystem* system = EventSystem::Existing()) system->RemoveRaycaster(*this);
}

void GraphicRaycaster::Describe(Fields& fields) {
    fields.Add("ignoreReversedGraphics", ignoreReversedGraphics);
}

}  // namespace plume
