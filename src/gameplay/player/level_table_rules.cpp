/*
 * Validates a level table and lowers its numbers of kinds to what the themes can supply. Both jobs
 * look themes up in one small table of model counts, so a theme added there becomes known to the
 * check and to the cap at once. The check stops at the first fault and leaves the document as it
 * is, while the cap changes it in place.
 */
#include "gameplay/player/level_table_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

namespace plume {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 3> kModelCounts{{
    {"default", 249},
    {"christmas", 50},
    {"eggs", 50},
}};

constexpr std::string_view kDefaultTheme = kModelCounts[0].first;

std::optional<std::string> RangeFault(std::string_view what, int fewest, int most) {
    if (fewest >= 1 && fewest <= most) return std::nullopt;
    return fmt::format("{} from {} to {}", what, fewest, most);
}

void Cap(int& kinds, int models) {
    kinds = std::min(kinds, models);
}

}  // namespace

std::optional<int> ThemeModelCount(std::string_view theme) {
    if (theme.empty()) theme = kDefaultTheme;
    for (const auto& [name, count] : kModelCounts)
        if (name == theme) return count;
    return std::nullopt;
}

std::optional<std::string> LevelConfigFault(const LevelConfigDTO& document) {
    if (auto fault =
            RangeFault("default kinds", document.defaultMinProps, document.defaultMaxProps))
        return fault;
    if (auto fault =
            RangeFault("default seconds", document.defaultMinTime, document.defaultMaxTime))
        return fault;
    for (const LevelData& record : document.Items) {
        // Dereferences the fault, so it may be called only with one that holds a text.
        const auto place = [&](std::optional<std::string> fault) {
            return fmt::format("level {}: {}", record.level, *fault);
        };
        if (auto fault = RangeFault("kinds", record.minProps, record.maxProds)) return place(fault);
        if (auto fault = RangeFault("seconds", record.minTime, record.maxTime)) return place(fault);
        if (!ThemeModelCount(record.model))
            return place(fmt::format("the theme \"{}\" is unknown", record.model));
    }
    return std::nullopt;
}

// Both ends are capped with the same count, so a range in order stays in order: "eggs" with 60 to
// 80 kinds becomes 50 to 50. A record with an unknown theme is capped at the default theme's 249.
void CapKindsAtModels(LevelConfigDTO& document) {
    const int defaults = *ThemeModelCount(kDefaultTheme);
    Cap(document.defaultMinProps, defaults);
    Cap(document.defaultMaxProps, defaults);
    for (LevelData& record : document.Items) {
        const int models = ThemeModelCount(record.model).value_or(defaults);
        Cap(record.minProps, models);
        Cap(record.maxProds, models);
    }
}

}  // namespace plume
