/*
 * Eases a camera node toward a target plus an offset; both nodes must be known, and following
 * switched on, before a step moves anything.
 */
#include "gameplay/demos/camera_follow.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace plume {

void BaseCameraFollow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("smoothing", smoothing);
    fields.Add("acviteCamera", acviteCamera);
}

void BaseCameraFollow::Created() {
    cameraTranform = Scene::Instance().FindByName(kCameraName);
}

void BaseCameraFollow::SetTarget(Ref<Node> vTarget) {
    targetTranform = vTarget;
    if (cameraTranform && targetTranform) offsetPos = kTargetOffset;
}

void BaseCameraFollow::cameraFollow() {
    if (!targetTranform || !cameraTranform || !acviteCamera) return;
    // At `smoothing` 4 a 0.05 s frame closes 0.2 of the gap; frames of 0.25 s or longer hit the
    // cap of 1 and land on the goal instead of passing it.
    const float share = std::min(1.0F, Time::DeltaTime() * static_cast<float>(smoothing));
    const Vec3 goal = targetTranform->Position() + offsetPos;
    const Vec3 from = cameraTranform->Position();
    cameraTranform->SetPosition(from + (goal - from) * share);
}

}  // namespace plume
