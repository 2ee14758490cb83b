#pragma once

#include <cstdint>

namespace plume {

/// A small generator that gives the same numbers for a seed on every machine. What is only for
/// show, such as particles, keeps one of its own, so that it cannot change the course of a game.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but without `end`; `min` if there is no such number.
    int Range(int min, int end);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint64_t m_state;
};

/// The running engine's one seeded generator.
namespace Random {

int Range(int min, int end);
float Range(float min, float max);

}  // namespace Random

}  // namespace plume
