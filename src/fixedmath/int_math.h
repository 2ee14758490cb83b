#pragma once

#include <cstdint>

namespace plume::GameLogic::IntMath {

/// The largest r with r × r <= a, digit by digit: 16 steps on 32 bits below 2^32, else 32 steps
/// on 64 bits. Below 1 it is 0. From 2^62 on the root leaves the int range and comes back as its
/// low 32 bits, so keep a below 2^62.
constexpr int Sqrt(std::int64_t a) {
    if (a < 1) return 0;
    if (a < (std::int64_t{1} << 32)) {
        std::uint32_t rest = static_cast<std::uint32_t>(a);
        std::uint32_t root = 0;
        for (std::uint32_t bit = std::uint32_t{1} << 30; bit != 0; bit >>= 2) {
            if (rest >= root + bit) {
                rest -= root + bit;
                root = (root >> 1) + bit;
            } else {
                root >>= 1;
            }
        }
        return static_cast<int>(root);
    }
    std::uint64_t rest = static_cast<std::uint64_t>(a);
    std::uint64_t root = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 62; bit != 0; bit >>= 2) {
        if (rest >= root + bit) {
            rest -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return static_cast<int>(static_cast<std::uint32_t>(root));
}

}  // namespace plume::GameLogic::IntMath
