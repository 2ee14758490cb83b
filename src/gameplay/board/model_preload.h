#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace plume {

/// A theme of item models and how many kinds it has.
struct ItemTheme {
    std::string_view name;
    int models;
};

/// The themes of the items, as the level tables name them.
inline constexpr std::array<ItemTheme, 3> kItemThemes{{
    {"default", 249},
    {"christmas", 50},
    {"eggs", 50},
}};

/// Loads the item models of every theme, a few at a time, so that the frame that builds a level
/// finds its models loaded instead of reading fifty of them at once. The loaded templates and
/// meshes stay in the resource cache for the run. Main thread only.
class ItemModelPreload {
public:
    /// Loads up to `count` more models, each its template and its mesh. Answers false once every
    /// model of every theme has been loaded.
    bool LoadNext(int count);

private:
    std::size_t m_theme = 0;
    int m_kind = 1;
};

}  // namespace plume
