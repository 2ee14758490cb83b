/*
 * Turns integers into text: the first `GetNumeric` fills the table, and each call returns a string
 * by value, so 239 is copied from the table while 240 and -1 are formatted.
 */
#include "fixedmath/numeric_string.h"

#include <fmt/format.h>

namespace plume::GameLogic::SimpleNumericString {

std::array<std::string, kCachedCount> RawString;
bool bIsInitialized = false;

void Init() {
    for (int i = 0; i < kCachedCount; ++i) RawString[i] = fmt::format("{}", i);
}

std::string GetNumeric(int InValue) {
    if (!bIsInitialized) {
        bIsInitialized = true;
        Init();
    }
    if (InValue >= 0 && InValue < kCachedCount) return RawString[InValue];
    return fmt::format("{}", InValue);
}

}  // namespace plume::GameLogic::SimpleNumericString
