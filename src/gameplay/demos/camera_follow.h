#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// Moves the scene's main camera, the node named "Main Camera", smoothly after a target at a
/// fixed offset. Each `cameraFollow` closes a share of the gap of frame seconds times
/// `smoothing`, so the camera eases in and never overshoots; nothing moves while following is
/// switched off, which it is at first.
class BaseCameraFollow final : public Component {
public:
    static constexpr std::string_view kTypeName = "BaseCameraFollow";
    static constexpr std::string_view kCameraName = "Main Camera";
    /// Above and behind the target, in world units, once a target is set.
    static constexpr Vec3 kTargetOffset{0, 8, -4};

    /// Follows `vTarget` from now on; with a camera there, at `kTargetOffset`.
    void SetTarget(Ref<Node> vTarget);
    bool ActiveCamera() const { return acviteCamera; }
    void ActiveCamera(bool value) { acviteCamera = value; }
    Ref<Node> MainCameraTrans() const { return cameraTranform; }
    /// One step of following; the caller decides when, usually once a frame.
    void cameraFollow();

    /// Camera position relative to the target.
    Vec3 offsetPos{0};
    /// Shares of the gap closed a second.
    int smoothing = 4;

    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    Ref<Node> cameraTranform;
    Ref<Node> targetTranform;
    bool acviteCamera = false;
};

}  // namespace plume
