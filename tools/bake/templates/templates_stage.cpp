#include "bake/templates/templates_stage.h"

#include <filesystem>

#include "engine/core/failure.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"templates", &BakeTemplates});

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

void BakeTemplates(const StageFolders& folders) {
    const fs::path settings = folders.assets / "settings.json";
    if (!fs::exists(settings)) throw DataError(fmt::format("{}: missing", settings.string()));
    CopyFile(settings, folders.data / "settings.json");

    const fs::path sources = folders.assets / "templates";
    const fs::path target = folders.data / "templates";
    // What was removed from the sources goes from the data too.
    fs::remove_all(target);
    if (!fs::exists(sources)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        CopyFile(entry.path(), target / fs::relative(entry.path(), sources));
    }
}

}  // namespace plume::bake
