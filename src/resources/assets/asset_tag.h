#pragma once

#include <string_view>

namespace plume::AB {

/// The tags under which a load may hold its task by itself, for those that keep a resource for
/// a whole part of the game. `Null` is no tag: forms and effects hold their own tasks.
struct AbTag {
    static constexpr std::string_view Null{};
    static constexpr std::string_view Debug = "Debug";
    static constexpr std::string_view Game = "Game";
    static constexpr std::string_view Global = "Global";
    static constexpr std::string_view Map = "Map";
    static constexpr std::string_view Atlas = "Atlas";
    static constexpr std::string_view Lua = "Lua";
    static constexpr std::string_view Cat = "Cat";
    static constexpr std::string_view DialogDisplay = "DialogDisplay";
};

}  // namespace plume::AB
