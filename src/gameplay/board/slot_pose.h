#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace plume {

/// How an item shows in the slot row: the holder's scale there and its model's rotation, by holder
/// name ("Item_" + kind) in the current theme, so that things of very different sizes look alike
/// in the row; and the one spin that turns every row item together about the vertical axis.
/// One lives for each run of the engine. Main thread only.
class PlatformItemScale final : public Service<PlatformItemScale> {
public:
    using RotateCallback = Delegate<void(float)>;

    /// Degrees a second of the shared spin: half a turn every 2 s.
    static constexpr float kSpinDegrees = 180;
    static constexpr float kSpinSeconds = 2;

    /// The holder's scale in the row: the stored value less 0.2 for the listed kinds of
    /// "default", 0.5 for its other kinds, and 0.55 in any other theme.
    float GetItemScale(std::string_view keyName);
    /// The model's world rotation in the row, as Euler angles in degrees. Kinds of "default" lie
    /// tipped forward by 90 degrees about x unless they are listed upright or numbered 200 or
    /// more; y is the spin's angle now, so that a newcomer turns in step.
    Vec3 GetItemRotate(std::string_view keyName) const;

    /// Joins the spin, starting it from the current angle when none runs.
    void Rotate(RotateCallback rotateAction);
    /// Leaves the spin; the last to leave with `isFinish` stops it and resets the angle to 0.
    void StopRotate(const RotateCallback& rotateAction, bool isFinish);

    /// The spin's angle, in degrees; 0 when none has run since the last stop.
    float rotateY = 0;
    /// Stored scale by holder name, for "default".
    std::map<std::string, float, std::less<>> ItemScale;

    /// Fills `ItemScale`.
    void AddScaleToD();

private:
    void Step(float angle);

    std::vector<RotateCallback> rotateValues;
    Tween _tweenerRotate;
    bool m_hasTween = false;
};

}  // namespace plume
