#include "bake/templates/templates_stage.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/content/template.h"
#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "bake/templates/component_classes.h"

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
    std::vector<std::string> names;
    if (fs::exists(sources)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), sources);
            CopyFile(entry.path(), target / relative);
            names.push_back("templates/" + relative.generic_string());
        }
    }
    std::sort(names.begin(), names.end());

    // The game's own reader, over the data as the game will see it.
    const SteppedClock clock;
    Engine engine({folders.data, {}, Settings::Defaults(folders.data), 1}, clock);
    RegisterAllComponents(ComponentRegistry::Instance());
    for (const std::string& name : names) {
        const std::optional<std::string> text = ReadWholeFile(folders.data / name);
        if (!text) throw DataError(fmt::format("{}: cannot be read", name));
        Template::Parse(*text, name);
    }
}

}  // namespace plume::bake
