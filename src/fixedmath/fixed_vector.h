#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "fixedmath/fixed_number.h"

namespace plume::GameLogic {

/// A 2D vector in fixed point, with the arithmetic of `FixedNumber`. Angles are radians where
/// they are inputs and whole degrees where `Angle` returns one.
struct FixedVector {
    FixedNumber x;
    FixedNumber y;

    static const FixedVector Zero;

    constexpr FixedVector() = default;
    constexpr FixedVector(FixedNumber _x, FixedNumber _y) : x(_x), y(_y) {}
    constexpr FixedVector(int _x, int _y) : x(_x), y(_y) {}
    constexpr FixedVector(float _x, float _y) : x(_x), y(_y) {}

    friend constexpr FixedVector operator+(FixedVector a, FixedVector b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr FixedVector operator-(FixedVector a, FixedVector b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr FixedVector operator*(FixedVector v, FixedNumber factor) {
        return {v.x * factor, v.y * factor};
    }
    friend constexpr FixedVector operator*(FixedNumber factor, FixedVector v) { return v * factor; }
    /// A zero divisor logs "/0" for each component and gives (0, 0).
    friend constexpr FixedVector operator/(FixedVector v, FixedNumber divisor) {
        return {v.x / divisor, v.y / divisor};
    }
    constexpr FixedVector operator-() const { return {-x, -y}; }

    friend constexpr bool operator==(FixedVector, FixedVector) = default;

    /// "[x=1.5, y=-2": the text has no closing bracket, which log readers may rely on.
    std::string ToString() const;

    constexpr FixedNumber GetLengthSqr() const { return x * x + y * y; }
    FixedNumber GetLength() const { return FixedNumber::Sqrt(GetLengthSqr()); }
    /// Length 1; the zero vector stays zero.
    FixedVector Normalized() const;
    void Normalize() { *this = Normalized(); }
    constexpr FixedNumber Dot(FixedVector vector) const { return x * vector.x + y * vector.y; }
    FixedNumber Distance(FixedVector pos) const { return (pos - *this).GetLength(); }

    /// (sin face, cos face): face 0 points along +y, face pi / 2 along +x.
    static FixedVector Forward(FixedNumber face);
    /// (cos face, -sin face): face 0 points along +x.
    static FixedVector Right(FixedNumber face);
    /// In whole degrees from 0 to 180; with a zero vector, 90.
    static FixedNumber Angle(FixedVector from, FixedVector to);
};

inline constexpr FixedVector FixedVector::Zero{};

}  // namespace plume::GameLogic

template <>
struct std::hash<plume::GameLogic::FixedVector> {
    std::size_t operator()(const plume::GameLogic::FixedVector& v) const noexcept {
        const std::size_t hx = std::hash<plume::GameLogic::FixedNumber>{}(v.x);
        const std::size_t hy = std::hash<plume::GameLogic::FixedNumber>{}(v.y);
        return hx ^ (hy + 0x9E3779B97F4A7C15U + (hx << 6) + (hx >> 2));
    }
};
