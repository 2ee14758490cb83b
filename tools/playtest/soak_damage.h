#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plume {

class RandomGenerator;

/// A spoiled text and what was done to it, in a line for the report.
struct DamagedText {
    std::string text;
    std::string what;
};

/// Lists deeper than this are written as text, never built as values: writing such a value
/// recurses once a level.
inline constexpr int kDeepNesting = 100'000;
/// The length of a very long text, in bytes.
inline constexpr std::size_t kLongText = 1 << 20;
/// How many elements a list is grown to.
inline constexpr std::size_t kManyElements = 20'000;

/// Spoils one value of the document, chosen among the values under the `within` pointers (the
/// whole document when empty): a value of another type, a huge or negative number, a very long
/// or invalid UTF-8 text, a deep nesting, a list grown long, a member removed or one added
/// beside it. The document is written compact.
DamagedText DamageValue(RandomGenerator& chance, const nlohmann::json& document,
                        const std::vector<std::string>& within = {});

/// Spoils the bytes of a text: cut short, some bytes flipped, invalid UTF-8 put in, or nothing
/// left at all.
DamagedText DamageBytes(RandomGenerator& chance, std::string text);

}  // namespace plume
