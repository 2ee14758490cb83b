#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace plume {

class RandomGenerator;

/// A number that is either one constant or drawn anew, evenly between two, each time it is used.
/// A template writes a number, or [min, max].
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: reads as a constant
    constexpr FloatRange(float low, float high) : min(low), max(high) {}

    float Pick(RandomGenerator& random) const;
    /// Both ends times `factor`, as an effect is scaled to its form.
    constexpr FloatRange Scaled(float factor) const { return {min * factor, max * factor}; }
};

/// A colour that is either one constant or mixed anew between two each time it is used. A
/// template writes a colour, or [first, second].
struct ColorRange {
    Color first = kWhite;
    Color second = kWhite;

    constexpr ColorRange() = default;
    constexpr ColorRange(Color color) : first(color), second(color) {}  // NOLINT: a constant
    constexpr ColorRange(Color a, Color b) : first(a), second(b) {}

    Color Pick(RandomGenerator& random) const;
};

/// A number over a particle's life, from 0 (born) to 1 (gone), straight between its keys and
/// flat beyond the first and last. No keys is 1 throughout. A template writes a number, or a list
/// of [time, value] pairs in order of time.
struct Curve {
    struct Key {
        float time = 0;
        float value = 1;
    };
    std::vector<Key> keys;

    float At(float time) const;
};

/// A colour over a particle's life, from 0 to 1, mixed straight between its keys. No keys is white
/// throughout. A template writes a list of [time, colour] pairs in order of time; alpha is the
/// colour's own, so a gradient fades as well as tints.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = kWhite;
    };
    std::vector<Key> keys;

    Color At(float time) const;
};

void ReadJson(const Json& json, FloatRange& value);
void ReadJson(const Json& json, ColorRange& value);
void ReadJson(const Json& json, Curve& value);
void ReadJson(const Json& json, Gradient& value);

}  // namespace plume
