#pragma once

#include <array>
#include <string>

/// The decimal texts of the numbers 0 to 239, made once, for labels that show small counts.
/// The cache is filled on the first `GetNumeric` without a lock: use it from one thread, or call
/// `Init` before others do.
namespace plume::GameLogic::SimpleNumericString {

inline constexpr int kCachedCount = 240;

/// Entry i is the text of i once filled.
extern std::array<std::string, kCachedCount> RawString;
extern bool bIsInitialized;

/// Fills the cache; again with equal texts on a later call.
void Init();
/// The text of the value, in decimal with a minus sign when negative: from the cache for 0 to
/// 239, made anew otherwise.
std::string GetNumeric(int InValue);

}  // namespace plume::GameLogic::SimpleNumericString
