#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace plume {

namespace {

int ClampToInt(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value <= kLowest) return std::numeric_limits<int>::min();
    if (value >= kHighest) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

constexpr float kDegreesPerRadian = 180 / kPi;

/// The angle in degrees, from 0 up to 360.
float NormalDegrees(float radians) {
    float degrees = radians * kDegreesPerRadian;
    degrees = std::fmod(degrees, 360.0F);
    if (degrees < 0) degrees += 360;
    // A tiny negative angle rounds up to 360 itself.
    return degrees >= 360 ? 0 : degrees;
}

}  // namespace

int TruncateToInt(double value) {
    return ClampToInt(std::trunc(value));
}

int RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    return ClampToInt(rounded);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees / kDegreesPerRadian;
    const Quat aboutX = glm::angleAxis(radians.x, kRight);
    const Quat aboutY = glm::angleAxis(radians.y, kUp);
    const Quat aboutZ = glm::angleAxis(radians.z, kForward);
    // The rightmost turn is applied first.
    return aboutY * aboutX * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
    // m[column][row] of Ry * Rx * Rz, whose row 1, column 2 is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0F, 1.0F);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    constexpr float kGimbalLock = 0.99999F;
    if (std::abs(sinX) < kGimbalLock) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Turning about z and y is then the same: all of it goes to y.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalDegrees(x), NormalDegrees(y), NormalDegrees(z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length <= 0 || !std::isfinite(length)) return kNoRotation;
    const Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6F) {
        // `up` lies along `forward`: any upright that is square to it will do.
        x = glm::cross(std::abs(z.y) < 0.9F ? kUp : kRight, z);
    }
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace plume
