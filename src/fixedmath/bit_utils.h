#pragma once

#include <cstdint>

/// Two 15-bit fields in one int: x above, y in the low 15 bits.
namespace plume::GameLogic::BitUtils {

/// (x << 15) | y. y is not masked: one outside 0 to 32767 spills into x.
constexpr int GetInt32Mask(int x, int y) {
    return static_cast<int>(static_cast<std::uint32_t>(x) << 15) | y;
}

struct Int32Fields {
    int x;
    int y;

    friend constexpr bool operator==(const Int32Fields&, const Int32Fields&) = default;
};

/// x is i shifted right with its sign, y its low 15 bits.
constexpr Int32Fields PaseBit32Mask(int i) {
    return {i >> 15, i & 0x7FFF};
}

}  // namespace plume::GameLogic::BitUtils
