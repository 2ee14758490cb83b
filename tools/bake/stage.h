#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace plume::bake {

/// Where a stage reads its sources and writes what it makes.
struct StageFolders {
    /// The sources of all content, as text. Only read.
    std::filesystem::path assets;
    /// The game's data; a stage writes only its own part of it.
    std::filesystem::path data;
};

/// One step of the bake. It throws `DataError`, naming the file and the place, if a source is
/// wrong; the baker then fails with that message.
struct Stage {
    std::string_view name;
    void (*run)(const StageFolders& folders);
};

/// Adds a stage to the baker's table. Each stage's folder calls it from a file of its own:
///
///     const bool kRegistered = plume::bake::RegisterStage({"templates", &BakeTemplates});
///
/// The baker links all of its library, so that every such file is part of the program.
bool RegisterStage(Stage stage);

/// The registered stages, by name.
std::span<const Stage> Stages();
/// Null if no stage has the name.
const Stage* FindStage(std::string_view name);

}  // namespace plume::bake
