/*
 * Derives unit vectors and angles; Angle normalizes both inputs so that their lengths drop out
 * before the arccosine.
 */
#include "fixedmath/fixed_vector.h"

#include <fmt/format.h>

namespace plume::GameLogic {

std::string FixedVector::ToString() const {
    return fmt::format("[x={}, y={}", x.ToString(), y.ToString());
}

FixedVector FixedVector::Normalized() const {
    const FixedNumber length = GetLength();
    // Avoids dividing by zero, and gives Angle a dot product of 0, thus 90 degrees, for a zero
    // vector.
    if (length == FixedNumber::Zero) return Zero;
    return {x / length, y / length};
}

FixedVector FixedVector::Forward(FixedNumber face) {
    return {FixedNumber::Sin(face), FixedNumber::Cos(face)};
}

FixedVector FixedVector::Right(FixedNumber face) {
    return {FixedNumber::Cos(face), -FixedNumber::Sin(face)};
}

FixedNumber FixedVector::Angle(FixedVector from, FixedVector to) {
    return FixedNumber::Acos_Angle(from.Normalized().Dot(to.Normalized()));
}

}  // namespace plume::GameLogic
