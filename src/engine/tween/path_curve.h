#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace plume {

/// A way through points, walked at an even speed: a fraction of the way gives the point that
/// lies that fraction of the length along it. A Catmull-Rom way passes through every point.
class PathCurve {
public:
    /// Points that repeat the one before them are left out.
    PathCurve(const std::vector<Vec3>& points, PathKind kind);

    float Length() const { return m_distances.back(); }
    /// The first point at 0 and exactly the last at 1; fractions beyond stop at the ends.
    Vec3 At(float fraction) const;

private:
    /// The point at a parameter of `segment` from 0 to 1, which is not even in length.
    Vec3 OnSegment(std::size_t segment, float parameter) const;

    std::vector<Vec3> m_points;
    PathKind m_kind;
    int m_samplesPerSegment;
    /// The length of the way up to each sample, at even steps of the parameter.
    std::vector<float> m_distances;
};

}  // namespace plume
