/*
 * Keeps a draw list for something drawn in the scene and refills it when its inputs change.
 * LateTick hashes those inputs, compares them with the last build and, if they differ, clears the
 * list and lets the derived class's Draw fill it.
 */
#include "engine/canvas/world_drawing.h"

#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

WorldDrawing::WorldDrawing(Facing facing)
    : m_facing(facing), m_list(std::make_unique<CanvasDrawList>()) {}

WorldDrawing::~WorldDrawing() = default;

void WorldDrawing::SetFacing(Facing facing) {
    m_facing = facing;
    Changed();
}

void WorldDrawing::SetSortingOrder(int order) {
    m_sortingOrder = order;
    Changed();
}

void WorldDrawing::SetCamera(Ref<Camera> camera) {
    m_camera = std::move(camera);
    Changed();
}

Camera* WorldDrawing::ViewCamera() const {
    // The main camera stands in while none is chosen; there may be neither, which LateTick checks.
    if (Camera* chosen = m_camera.Get()) return chosen;
    return Camera::Main().Get();
}

void WorldDrawing::Enabled() {
    m_list->SetVisible(true);
    // Forgetting the last build makes the next LateTick fill the list again.
    m_built.reset();
}

void WorldDrawing::Disabled() {
    m_list->SetVisible(false);
}

void WorldDrawing::LateTick() {
    Camera* camera = ViewCamera();
    ChangeHash hash;
    hash.Add(m_revision);
    hash.AddPlacement(GetNode(), camera);
    // The derived class adds what else its drawing depends on; an input missing from the hash
    // would leave an old picture standing.
    AddDependencies(hash);
    if (m_built == hash.Value()) return;
    // Stored before the early returns below, so a drawing with no content is not tried again until
    // the hash changes.
    m_built = hash.Value();

    // Cleared before those returns too, or the old shapes would stay when the content or the
    // camera goes.
    m_list->Clear();
    m_list->SetCamera(camera);
    m_list->SetSortingOrder(m_sortingOrder);
    if (!camera || !HasContent()) return;
    m_list->SetVisible(MaskOf(GetNode().Layer()) & camera->cullingMask);
    const WorldPlane plane(GetNode(), *camera, m_facing);
    if (!plane.InView()) return;
    Draw(*m_list, plane);
}

void WorldDrawing::DescribeShared(Fields& fields) {
    fields.AddEnum("facing", m_facing, {"Camera", "Fixed"});
    fields.Add("sortingOrder", m_sortingOrder);
    fields.Add("camera", m_camera);
    Changed();
}

}  // namespace plume
