#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x points right, y up and z away from the viewer. Angles are in degrees unless a name says
// otherwise. Screen points are pixels from the lower left.

namespace plume {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A colour in sRGB with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// The opaque colour written 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255,
                static_cast<float>(rgb >> 8 & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle: its lower left corner and its size.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size * 0.5F; }
    /// The point at a fraction of the width and height: (0, 0) is `min`, (1, 1) is `Max()`.
    constexpr Vec2 At(Vec2 fraction) const { return min + size * fraction; }

    /// The lower and left edges are inside, the upper and right edges are not.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }

    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y &&
               other.min.y < Max().y;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A rectangle of whole pixels in a bitmap: columns from the left, rows from the top row.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle that holds both.
    constexpr PixelRect United(const PixelRect& other) const {
        if (Empty()) return other;
        if (other.Empty()) return *this;
        const int left = x < other.x ? x : other.x;
        const int top = y < other.y ? y : other.y;
        const int right = x + width > other.x + other.width ? x + width : other.x + other.width;
        const int bottom =
            y + height > other.y + other.height ? y + height : other.y + other.height;
        return {left, top, right - left, bottom - top};
    }

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A half line. `direction` has length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// `from` at 0 and exactly `to` at 1; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

/// Truncates toward zero. Values out of range stop at its ends, and NaN gives 0.
int TruncateToInt(double value);
/// Rounds to the nearest integer, halves to the even one; out of range as `TruncateToInt`.
int RoundToInt(double value);

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that give the rotation, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The rotation that points z along `forward`, with y as near to `up` as can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace plume
