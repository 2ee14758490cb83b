#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace plume {

/// A game that runs in a child process of its own and answers one JSON object; an exception
/// becomes its "fault".
using ChildGame = std::function<nlohmann::json()>;

/// Runs the named games, `jobs` at once, each in a forked child, and prints each answer on a
/// line of its own, "FAULT" first where the answer holds a "fault" or the child died, left a
/// leak or a sanitizer's report. Answers the count of faults.
int RunChildren(std::vector<std::pair<std::string, ChildGame>> games, int jobs);

/// The same for one game, printing nothing: its answer, with "fault" where it failed.
nlohmann::json RunChild(const ChildGame& game);

}  // namespace plume
