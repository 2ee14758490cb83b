#pragma once

#include <any>
#include <string>

namespace plume {

/// What an event of the game's event bus carries: a value of any type, often a number or a text,
/// and a second, free text, which the game leaves empty.
struct Notification {
    std::any Data;
    std::string Type;
};

}  // namespace plume
