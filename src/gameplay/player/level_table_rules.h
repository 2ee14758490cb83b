#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/player/config_records.h"

// What a level table must hold to be played: a level of k kinds heaps 3k items of k different
// models of its theme, so it needs at least one kind and no more kinds than the theme has models,
// and a countdown of at least a second.

namespace plume {

/// How many item models the theme has; none for a theme that the game does not know. The empty
/// theme is the default one.
std::optional<int> ThemeModelCount(std::string_view theme);

/// Why the table cannot be played, naming the first bad place, or none when it can: the defaults
/// and every record need 1 <= fewest <= most, for kinds and times alike, and a known theme.
std::optional<std::string> LevelConfigFault(const LevelConfigDTO& document);

/// Lowers the kinds of the defaults and of every record to what their theme has models for.
void CapKindsAtModels(LevelConfigDTO& document);

}  // namespace plume
