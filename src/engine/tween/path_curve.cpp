#include "engine/tween/path_curve.h"

#include <algorithm>

namespace plume {

namespace {

/// Samples of each bend of a Catmull-Rom way, by which its length is measured. More make the
/// speed more even; at 24 it varies by well under a percent on the bends of a flight.
constexpr int kCurveSamples = 24;

}  // namespace

PathCurve::PathCurve(const std::vector<Vec3>& points, PathKind kind)
    : m_kind(kind), m_samplesPerSegment(kind == PathKind::Straight ? 1 : kCurveSamples) {
    for (const Vec3& point : points) {
        if (m_points.empty() || point != m_points.back()) m_points.push_back(point);
    }
    if (m_points.empty()) m_points.emplace_back(0);

    const std::size_t segments = m_points.size() - 1;
    m_distances.reserve(segments * static_cast<std::size_t>(m_samplesPerSegment) + 1);
    m_distances.push_back(0);
    Vec3 previous = m_points.front();
    for (std::size_t segment = 0; segment < segments; ++segment) {
        for (int sample = 1; sample <= m_samplesPerSegment; ++sample) {
            const Vec3 point = OnSegment(
                segment, static_cast<float>(sample) / static_cast<float>(m_samplesPerSegment));
            m_distances.push_back(m_distances.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

Vec3 PathCurve::At(float fraction) const {
    if (fraction >= 1 || m_points.size() == 1)
        return fraction <= 0 ? m_points.front() : m_points.back();
    if (fraction <= 0) return m_points.front();

    const float distance = fraction * Length();
    // The first sample at or beyond the distance; the one before it lies short of it.
    const auto beyond = std::lower_bound(m_distances.begin() + 1, m_distances.end(), distance);
    if (beyond == m_distances.end()) return m_points.back();
    const auto sample = static_cast<std::size_t>(beyond - m_distances.begin());
    const float before = m_distances[sample - 1];
    const float span = *beyond - before;
    const float within = span > 0 ? (distance - before) / span : 0;

    const std::size_t segment = (sample - 1) / static_cast<std::size_t>(m_samplesPerSegment);
    const auto step =
        static_cast<float>((sample - 1) % static_cast<std::size_t>(m_samplesPerSegment));
    return OnSegment(segment, (step + within) / static_cast<float>(m_samplesPerSegment));
}

Vec3 PathCurve::OnSegment(std::size_t segment, float parameter) const {
    const Vec3& from = m_points[segment];
    const Vec3& to = m_points[segment + 1];
    if (m_kind == PathKind::Straight) return Lerp(from, to, parameter);

    // Beyond the ends the way goes on as straight as it came.
    const Vec3 before = segment > 0 ? m_points[segment - 1] : 2.0F * from - to;
    const Vec3 after = segment + 2 < m_points.size() ? m_points[segment + 2] : 2.0F * to - from;
    const float t = parameter;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5F * (2.0F * from + (to - before) * t +
                   (2.0F * before - 5.0F * from + 4.0F * to - after) * t2 +
                   (3.0F * from - before - 3.0F * to + after) * t3);
}

}  // namespace plume
