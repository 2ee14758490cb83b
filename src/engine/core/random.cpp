#include "engine/core/random.h"

#include "engine/core/math.h"

namespace plume {

std::uint64_t RandomGenerator::Next() {
    // SplitMix64: any seed, 0 included, gives a full-period sequence.
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int RandomGenerator::Range(int min, int end) {
    if (end <= min) return min;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - static_cast<std::int64_t>(min));
    // Rejecting the top of the range keeps every result equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Range(float min, float max) {
    // 24 bits fill a float's fraction; both ends can come up.
    constexpr float kSteps = (1U << 24) - 1;
    const float t = static_cast<float>(Next() >> 40) / kSteps;
    return Lerp(min, max, t);
}

}  // namespace plume
