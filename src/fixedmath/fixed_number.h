#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace plume::GameLogic {

class FixedNumber;

/// The plain numbers that may stand beside a `FixedNumber` in arithmetic. Each is converted by
/// the constructor of its kind first; no other type converts silently.
template <class T>
concept FixedOperand = std::same_as<T, int> || std::same_as<T, float>;

namespace detail {
/// Logs the division by zero; out of line, since it is the rare path of an inline operator.
void ReportDivisionByZero();

constexpr std::int64_t Wrap(std::uint64_t bits) {
    return static_cast<std::int64_t>(bits);
}
constexpr std::uint64_t Unwrap(std::int64_t bits) {
    return static_cast<std::uint64_t>(bits);
}
}  // namespace detail

/// A number with 16 fraction bits in a signed 64-bit integer: the value is `GetBits()` / 65536.
/// All arithmetic works on that raw value alone, so a result is the same to the bit on every
/// machine and compiler. Overflow wraps modulo 2^64 and never traps; nothing is checked.
///
/// Exact limits: a product while the numbers' product stays below 2^31 in magnitude; a quotient
/// while the dividend stays below 2^31, because its raw value is first shifted left by 16.
class FixedNumber {
public:
    static constexpr int FIX_FRAC_BITS = 16;

    static const FixedNumber Zero;
    static const FixedNumber One;
    /// 360, for angles in degrees.
    static const FixedNumber FN_360;
    /// Raw 6, about 0.0000916: where the series and the square root stop.
    static const FixedNumber EPSILON;
    /// Pi truncated to raw 205887.
    static const FixedNumber PI;
    /// e truncated to raw 178145.
    static const FixedNumber E;
    /// Raw 2^63 - 1.
    static const FixedNumber MaxValue;

    constexpr FixedNumber() = default;

    /// Exact: raw n × 65536.
    constexpr explicit FixedNumber(int n) : bits(static_cast<std::int64_t>(n) * kOneBits) {}
    /// Raw x × 65536, truncated toward zero. Beyond the raw range it stops at the largest or
    /// smallest raw value; NaN gives 0.
    constexpr explicit FixedNumber(float x) : FixedNumber(static_cast<double>(x)) {}
    constexpr explicit FixedNumber(double x) : bits(RawFromDouble(x)) {}
    /// Keeps a raw value from being read as a count of units.
    template <std::integral T>
    requires(!std::same_as<T, int>) FixedNumber(T)
    = delete;

    /// The number whose raw value is `raw`.
    static constexpr FixedNumber FromBits(std::int64_t raw) {
        FixedNumber number;
        number.bits = raw;
        return number;
    }
    constexpr std::int64_t GetBits() const { return bits; }
    constexpr void SetBits(std::int64_t raw) { bits = raw; }

    /// The smallest step: raw 1.
    static constexpr FixedNumber Precision() { return FromBits(1); }

    friend constexpr FixedNumber operator+(FixedNumber a, FixedNumber b) {
        return FromBits(detail::Wrap(detail::Unwrap(a.bits) + detail::Unwrap(b.bits)));
    }
    friend constexpr FixedNumber operator-(FixedNumber a, FixedNumber b) {
        return FromBits(detail::Wrap(detail::Unwrap(a.bits) - detail::Unwrap(b.bits)));
    }
    /// Rounds toward minus infinity.
    friend constexpr FixedNumber operator*(FixedNumber a, FixedNumber b) {
        return FromBits(detail::Wrap(detail::Unwrap(a.bits) * detail::Unwrap(b.bits)) >>
                        FIX_FRAC_BITS);
    }
    /// Truncates toward zero. A zero divisor logs "/0" and gives `Zero`.
    friend constexpr FixedNumber operator/(FixedNumber a, FixedNumber b) {
        if (b.bits == 0) [[unlikely]] {
            detail::ReportDivisionByZero();
            return FromBits(0);
        }
        const std::int64_t dividend = detail::Wrap(detail::Unwrap(a.bits) << FIX_FRAC_BITS);
        // The one quotient that leaves the range, the smallest value by -1, wraps to itself.
        if (b.bits == -1) [[unlikely]]
            return FromBits(detail::Wrap(0 - detail::Unwrap(dividend)));
        return FromBits(dividend / b.bits);
    }
    /// Takes the dividend's sign. A zero divisor gives the dividend back, silently.
    friend constexpr FixedNumber operator%(FixedNumber a, FixedNumber b) {
        if (b.bits == 0) return a;
        if (b.bits == -1) return FromBits(0);
        return FromBits(a.bits % b.bits);
    }

    template <FixedOperand T>
    friend constexpr FixedNumber operator+(FixedNumber a, T b) {
        return a + FixedNumber(b);
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator+(T a, FixedNumber b) {
        return FixedNumber(a) + b;
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator-(FixedNumber a, T b) {
        return a - FixedNumber(b);
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator-(T a, FixedNumber b) {
        return FixedNumber(a) - b;
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator*(FixedNumber a, T b) {
        return a * FixedNumber(b);
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator*(T a, FixedNumber b) {
        return FixedNumber(a) * b;
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator/(FixedNumber a, T b) {
        return a / FixedNumber(b);
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator/(T a, FixedNumber b) {
        return FixedNumber(a) / b;
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator%(FixedNumber a, T b) {
        return a % FixedNumber(b);
    }
    template <FixedOperand T>
    friend constexpr FixedNumber operator%(T a, FixedNumber b) {
        return FixedNumber(a) % b;
    }

    /// The smallest raw value negates to itself.
    constexpr FixedNumber operator-() const {
        return FromBits(detail::Wrap(0 - detail::Unwrap(bits)));
    }
    constexpr FixedNumber operator+() const { return *this; }

    /// Comparisons take two `FixedNumber`s, so that no float slips into one.
    friend constexpr bool operator==(FixedNumber, FixedNumber) = default;
    // The check misreads the defaulted ordering's comparison with zero as a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend constexpr std::strong_ordering operator<=>(FixedNumber, FixedNumber) = default;

    /// The magnitude; the smallest raw value stays itself.
    static constexpr FixedNumber Abs(FixedNumber num) { return num.bits < 0 ? -num : num; }
    static constexpr FixedNumber Max(FixedNumber p1, FixedNumber p2) { return p1 > p2 ? p1 : p2; }
    static constexpr FixedNumber Min(FixedNumber p1, FixedNumber p2) { return p1 < p2 ? p1 : p2; }
    static constexpr FixedNumber Clamp(FixedNumber num, FixedNumber min, FixedNumber max) {
        if (num < min) return min;
        if (num > max) return max;
        return num;
    }
    static constexpr FixedNumber Clamp01(FixedNumber num);

    /// Newton's iteration, stopping within `EPSILON`. A negative number logs an error and gives
    /// `Zero`; a root that has not settled after 100 steps logs a warning and gives the last
    /// estimate. Keep the argument below 2^31.
    static FixedNumber Sqrt(FixedNumber num);

    /// (angle × `PI`) / 180.
    static constexpr FixedNumber AngleToRadian(FixedNumber angle);
    /// (radian × 180) / `PI`.
    static constexpr FixedNumber RadianToAngle(FixedNumber radian);
    /// An angle in degrees brought into [0, 360).
    static constexpr FixedNumber AngleClamp360(FixedNumber angle);

    /// The table functions of `FixedTriFunc` and `FixedExpLogFunc`, under the number's name.
    static FixedNumber Sin(FixedNumber radian);
    static FixedNumber Cos(FixedNumber radian);
    static FixedNumber Asin_Angle(FixedNumber x);
    static FixedNumber Acos_Angle(FixedNumber x);
    static FixedNumber Log(FixedNumber x);
    static FixedNumber Log(FixedNumber x, FixedNumber newBase);
    static FixedNumber Exp(FixedNumber x);
    static FixedNumber Pow(FixedNumber a, FixedNumber x);

    /// The raw value rounded to the nearest float, times 2^-16.
    constexpr float ToFloat() const { return static_cast<float>(bits) * 0x1p-16F; }
    constexpr double ToDouble() const { return static_cast<double>(bits) * 0x1p-16; }
    /// The largest integer not above the value, kept in 32 bits: -0.5 gives -1.
    constexpr int ToInt() const { return static_cast<int>(bits >> FIX_FRAC_BITS); }
    constexpr int Floor() const { return ToInt(); }
    /// `Floor`, plus 1 when any fraction bit is set.
    constexpr int Ceil() const {
        const bool fraction = (bits & (kOneBits - 1)) != 0;
        return static_cast<int>(static_cast<unsigned>(Floor()) + (fraction ? 1U : 0U));
    }
    /// The nearest integer, halves away from zero, kept in 32 bits.
    constexpr int RoundToInt() const {
        const std::uint64_t magnitude = bits < 0 ? 0 - detail::Unwrap(bits) : detail::Unwrap(bits);
        const std::uint64_t rounded = (magnitude >> FIX_FRAC_BITS) + ((magnitude >> 15) & 1);
        return static_cast<int>(static_cast<std::uint32_t>(bits < 0 ? 0 - rounded : rounded));
    }

    /// The value as a double with up to 15 significant digits: "1.5", "-0.25".
    std::string ToString() const;

private:
    static constexpr std::int64_t kOneBits = std::int64_t{1} << FIX_FRAC_BITS;

    static constexpr std::int64_t RawFromDouble(double x) {
        if (x != x) return 0;
        const double raw = x * 0x1p16;
        if (raw >= 0x1p63) return INT64_MAX;
        if (raw < -0x1p63) return INT64_MIN;
        return static_cast<std::int64_t>(raw);
    }

    std::int64_t bits = 0;
};

inline constexpr FixedNumber FixedNumber::Zero = FromBits(0);
inline constexpr FixedNumber FixedNumber::One = FromBits(65536);
inline constexpr FixedNumber FixedNumber::FN_360 = FromBits(23592960);
inline constexpr FixedNumber FixedNumber::EPSILON = FromBits(6);
inline constexpr FixedNumber FixedNumber::PI = FromBits(205887);
inline constexpr FixedNumber FixedNumber::E = FromBits(178145);
inline constexpr FixedNumber FixedNumber::MaxValue = FromBits(INT64_MAX);

constexpr FixedNumber FixedNumber::Clamp01(FixedNumber num) {
    return Clamp(num, Zero, One);
}

constexpr FixedNumber FixedNumber::AngleToRadian(FixedNumber angle) {
    return angle * PI / 180;
}

constexpr FixedNumber FixedNumber::RadianToAngle(FixedNumber radian) {
    return radian * 180 / PI;
}

constexpr FixedNumber FixedNumber::AngleClamp360(FixedNumber angle) {
    if (angle >= Zero && angle < FN_360) return angle;
    return ((angle % FN_360) + FN_360) % FN_360;
}

}  // namespace plume::GameLogic

template <>
struct std::hash<plume::GameLogic::FixedNumber> {
    std::size_t operator()(plume::GameLogic::FixedNumber number) const noexcept {
        return std::hash<std::int64_t>{}(number.GetBits());
    }
};
