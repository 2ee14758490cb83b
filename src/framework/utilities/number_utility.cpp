/*
 * Converts between seconds and fixed steps, divides without failing on zero, writes Roman numerals
 * and tests player and world numbers, keeping no state between calls.
 */
#include "framework/utilities/number_utility.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace plume::Utility {

namespace {

// Paired by index with the numerals below and sorted from large to small, the subtractive forms
// included; the loop in NumToRomamNum depends on both.
constexpr std::array<int, 8> arabic{90, 50, 40, 10, 9, 5, 4, 1};
constexpr std::array<std::string_view, 8> roman{"XC", "L", "XL", "X", "IX", "V", "IV", "I"};
constexpr int kLargestRoman = 99;
constexpr std::uint32_t kWorldsPerPlatform = 1000;

}  // namespace

float Divide(std::uint32_t a, std::uint32_t b) {
    return b == 0 ? 0.0F : static_cast<float>(a) / static_cast<float>(b);
}

float Divide(std::int32_t a, std::uint32_t b) {
    return b == 0 ? 0.0F : static_cast<float>(a) / static_cast<float>(b);
}

int TimeToFrame(float seconds) {
    // A started step counts as a whole one, so a time of 2.5 steps gives 3.
    return TruncateToInt(std::ceil(seconds / Time::kFixedStep));
}

float FrameToTime(int steps) {
    return static_cast<float>(steps) * Time::kFixedStep;
}

std::string NumToRomamNum(int n) {
    if (n < 1 || n > kLargestRoman) return {};
    std::string numeral;
    // Takes the largest value that still fits: 94 gives XC and leaves 4, which gives IV, so XCIV.
    for (std::size_t i = 0; i < arabic.size(); ++i) {
        while (n >= arabic[i]) {
            numeral += roman[i];
            n -= arabic[i];
        }
    }
    return numeral;
}

bool IsValidPlayer(std::uint64_t userId, std::int32_t worldId) {
    return worldId > 0 && userId != 0;
}

bool IsSamePlatform(std::uint32_t worldA, std::uint32_t worldB) {
    // Integer division drops the last three digits: 1001 and 1999 both give 1, while 2000 gives 2.
    return worldA / kWorldsPerPlatform == worldB / kWorldsPerPlatform;
}

}  // namespace plume::Utility
