#pragma once

#include <array>

#include "fixedmath/fixed_number.h"

/// Sine and cosine of an angle in radians, and arcsine and arccosine in whole degrees, all through
/// a table of the sines of whole degrees. Pure functions of read-only data.
namespace plume::GameLogic::FixedTriFunc {

/// Table steps in a full turn: one a degree.
inline constexpr int TAB_N = 360;

/// Entry k is sin k°, rounded to five decimals, taken as the nearest float and converted as
/// floats are; so entry 30 is raw 32768 and entry 90 is raw 65536. It rises strictly.
extern const std::array<FixedNumber, 91> SIN_TAB;

/// Through the nearest whole degree, halves away from zero, so that the sine is odd.
FixedNumber Sin(FixedNumber radian);
/// `Sin(radian + PI / 2)`.
FixedNumber Cos(FixedNumber radian);

/// In whole degrees from -90 to 90; x is clamped to [-1, 1].
FixedNumber Asin_Angle(FixedNumber x);
/// The index from `start_index` to `end_index` whose sine is nearest to x (x >= 0). A value
/// exactly between two entries goes to the lower one. The indices must lie in 0 to 90.
int Asin_Angle_BinarySearch(int start_index, int end_index, FixedNumber x);
/// In whole degrees from 0 to 180: 90 - `Asin_Angle(x)`.
FixedNumber Acos_Angle(FixedNumber x);

}  // namespace plume::GameLogic::FixedTriFunc
