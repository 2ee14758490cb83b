#pragma once

#include <cstdint>
#include <string>

/// Small helpers for numbers, and the constants that the calendar helpers share.
namespace plume::Utility {

inline constexpr std::uint32_t s_daySecond = 86400;
/// Characters of a code version and of a resource version.
inline constexpr std::uint32_t CODE_VERSION_LEN = 20;
inline constexpr std::uint32_t RES_VERSION_LEN = 10;
/// The calendar's fixed zone, UTC+8, in seconds.
inline constexpr std::int64_t UTC_OFFSET_LOCAL = 28800;
/// Date-time ticks of 100 ns in a second.
inline constexpr std::int64_t UTCTICK_PER_SECONDS = 10'000'000;
/// The divisors of the digit groups of a yyyyMMddHHmmss number.
inline constexpr std::uint64_t _DW[] = {10'000'000'000, 100'000'000, 1'000'000, 10'000, 100};

/// a ÷ b in single precision; 0 when b is 0.
float Divide(std::uint32_t a, std::uint32_t b);
float Divide(std::int32_t a, std::uint32_t b);

/// Fixed steps that cover the seconds, rounded up.
int TimeToFrame(float seconds);
float FrameToTime(int steps);

/// The Roman numeral of 1 to 99; the empty text otherwise.
std::string NumToRomamNum(int n);

bool IsValidPlayer(std::uint64_t userId, std::int32_t worldId);
/// Worlds of one platform share their thousands.
bool IsSamePlatform(std::uint32_t worldA, std::uint32_t worldB);

}  // namespace plume::Utility
