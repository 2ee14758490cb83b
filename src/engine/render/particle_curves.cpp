/*
 * Reads the ranges, curves and gradients of particle effects from JSON and evaluates them. Ranges
 * are picked from with a random generator, while curves and gradients are looked up by time. The
 * lookup relies on keys in order of time, which the readers check after filling them.
 */
#include "engine/render/particle_curves.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/random.h"

namespace plume {

namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// The pair of keys around a time and how far it lies between them; both the same beyond the ends.
template <class Key>
std::pair<const Key*, float> Around(const std::vector<Key>& keys, float time) {
    const auto after =
        std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (after == keys.begin()) return {&keys.front(), 0.0F};
    if (after == keys.end()) return {&keys.back(), 0.0F};
    const Key& before = *std::prev(after);
    const float span = after->time - before.time;
    return {&before, span > 0 ? (time - before.time) / span : 0.0F};
}

template <class Key>
void CheckInOrder(const std::vector<Key>& keys, const Json& json) {
    // Equal times pass, so that a curve can jump.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < keys[i - 1].time) {
            throw DataError("the keys of " + json.dump() + " are not in order of time");
        }
    }
}

}  // namespace

float FloatRange::Pick(RandomGenerator& random) const {
    // A constant takes nothing from the generator, so it leaves the numbers drawn after it
    // unchanged.
    return min == max ? min : random.Range(min, max);
}

Color ColorRange::Pick(RandomGenerator& random) const {
    // One draw serves all four channels, so the result lies on the straight line between the two
    // colours.
    return first == second ? first : Mix(first, second, random.Range(0.0F, 1.0F));
}

float Curve::At(float time) const {
    if (keys.empty()) return 1;
    const auto [key, t] = Around(keys, time);
    // Also covers times beyond the last key, where there is no next key to read.
    if (t == 0) return key->value;
    return Lerp(key->value, std::next(key)->value, t);
}

Color Gradient::At(float time) const {
    if (keys.empty()) return kWhite;
    const auto [key, t] = Around(keys, time);
    if (t == 0) return key->color;
    return Mix(key->color, std::next(key)->color, t);
}

void ReadJson(const Json& json, FloatRange& value) {
    if (json.is_array()) {
        const Vec2 pair = JsonAs<Vec2>(json);
        value = {pair.x, pair.y};
    } else {
        value = FloatRange(JsonAs<float>(json));
    }
}

void ReadJson(const Json& json, ColorRange& value) {
    // Only an array of exactly two is a pair; anything else is read as a single colour.
    if (json.is_array() && json.size() == 2) {
        value = {JsonAs<Color>(json[0]), JsonAs<Color>(json[1])};
    } else {
        value = ColorRange(JsonAs<Color>(json));
    }
}

void ReadJson(const Json& json, Curve& value) {
    value.keys.clear();
    if (!json.is_array()) {
        // One key is flat on both sides, so a plain number holds for the whole life.
        value.keys.push_back({0, JsonAs<float>(json)});
        return;
    }
    for (const Json* pair : JsonElements(json)) {
        const Vec2 key = JsonAs<Vec2>(*pair);
        value.keys.push_back({key.x, key.y});
    }
    CheckInOrder(value.keys, json);
}

void ReadJson(const Json& json, Gradient& value) {
    value.keys.clear();
    for (const Json* pair : JsonElements(json)) {
        if (!pair->is_array() || pair->size() != 2) {
            throw DataError("expected [time, colour], found " + pair->dump());
        }
        value.keys.push_back({JsonAs<float>((*pair)[0]), JsonAs<Color>((*pair)[1])});
    }
    CheckInOrder(value.keys, json);
}

}  // namespace plume
