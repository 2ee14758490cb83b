#pragma once

#include <array>
#include <cstdint>

#include "fixedmath/int_math.h"

// Trigonometry by one array read, on plain ints: every entry is the value times 10000, rounded to
// the nearest integer.

namespace plume::GameLogic {

/// Sine and cosine at 4096 steps of a full turn.
namespace SinCosLookupTable {

inline constexpr int BITS = 12;
inline constexpr int MASK = (1 << BITS) - 1;
inline constexpr int COUNT = MASK + 1;
inline constexpr int FACTOR = 10000;
inline constexpr int NOM_MUL = COUNT * FACTOR;

/// Entry i is sin(2 pi × i / 4096) × 10000.
extern const std::array<int, COUNT> sin_table;
/// Entry i is cos(2 pi × i / 4096) × 10000.
extern const std::array<int, COUNT> cos_table;

/// The index of the angle nom / den radians: its share of a turn times 4096, truncated, with
/// negative angles and those beyond a turn wrapped into 0 to 4095. A zero den gives 0.
constexpr int getIndex(std::int64_t nom, std::int64_t den) {
    // 2 pi × 10000, rounded. The products wrap rather than overflow.
    constexpr std::uint64_t kTurn = 62832;
    const auto dividend = static_cast<std::int64_t>(static_cast<std::uint64_t>(nom) * NOM_MUL);
    const auto divisor = static_cast<std::int64_t>(static_cast<std::uint64_t>(den) * kTurn);
    // The divisor is even, so never -1; it is 0 when den is, or wraps to it.
    if (divisor == 0) return 0;
    return static_cast<int>((dividend / divisor) & MASK);
}

}  // namespace SinCosLookupTable

/// Arccosine at 1024 steps over [-1, 1].
namespace AcosLookupTable {

inline constexpr int COUNT = 1024;
inline constexpr int HALF_COUNT = COUNT >> 1;

/// Entry i is arccos((i - 512) / 512) × 10000, in radians: 31416 at 0, 0 at 1024.
extern const std::array<int, COUNT + 1> table;

}  // namespace AcosLookupTable

/// Arctangent of y / x on a square grid of 128 by 128.
namespace Atan2LookupTable {

inline constexpr int BITS = 7;
inline constexpr int BITS2 = BITS << 1;
inline constexpr int MASK = (1 << BITS2) - 1;
inline constexpr int COUNT = MASK + 1;
inline constexpr int DIM = IntMath::Sqrt(COUNT);

/// Entry y × 128 + x is atan2(y, x) × 10000 in radians, for x and y from 0 to 127; (0, 0) is 0.
extern const std::array<int, COUNT> table;

}  // namespace Atan2LookupTable

}  // namespace plume::GameLogic
