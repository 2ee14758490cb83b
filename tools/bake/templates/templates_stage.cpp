/*
 * Brings the settings and the templates into the data, then parses every template found there with
 * the game's reader. A list kept in the data carries the names of the copied files from one run to
 * the next, which is how files whose source has gone are found. The settings are copied first
 * because the engine takes its defaults from that copy. Parsing comes last, so a template that
 * fails to parse has already been copied when the bake stops.
 */
#include "bake/templates/templates_stage.h"

#include <algorithm>
#include <filesystem>
#include <set>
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

/// What the stage copied last, so that it removes only its own.
constexpr std::string_view kCopiedList = "templates.copied";

void CopyFile(const fs::path& from, const fs::path& to) {
    // copy_file makes no folders itself, so those of the target are made first; ones that exist
    // are left alone.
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
    std::set<std::string> copied;
    // Having no template sources is allowed. The set then stays empty, and everything on the old
    // list is removed below.
    if (fs::exists(sources)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const fs::path relative = fs::relative(entry.path(), sources);
            CopyFile(entry.path(), target / relative);
            copied.insert(relative.generic_string());
        }
    }
    // What was removed from the sources goes from the data too; templates that other stages
    // made stay.
    const fs::path list = folders.data / kCopiedList;
    if (const std::optional<std::string> old = ReadWholeFile(list)) {
        std::size_t at = 0;
        while (at < old->size()) {
            // Without a newline, find gives npos and the line ends with the text. For
            // "a.json\nb.json" the ends are 6 and 13, and at then becomes 14, which stops the
            // loop.
            const std::size_t end = std::min(old->find('\n', at), old->size());
            const std::string file = old->substr(at, end - at);
            at = end + 1;
            // A file that is already gone is no error for remove.
            if (!file.empty() && !copied.contains(file)) fs::remove(target / file);
        }
    }
    std::string names;
    for (const std::string& file : copied) names += file + "\n";
    // Written from a sorted set, so the same sources give the same list.
    WriteWholeFile(list, names);

    // Every template in the data, whichever stage made it.
    std::vector<std::string> templates;
    if (fs::exists(target)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            templates.push_back("templates/" + fs::relative(entry.path(), target).generic_string());
        }
    }
    std::sort(templates.begin(), templates.end());

    // The game's own reader, over the data as the game will see it.
    const SteppedClock clock;
    Engine engine({folders.data, {}, Settings::Defaults(folders.data), 1}, clock);
    // The classes have to be in the registry before the first template is parsed.
    RegisterAllComponents(ComponentRegistry::Instance());
    for (const std::string& name : templates) {
        const std::optional<std::string> text = ReadWholeFile(folders.data / name);
        if (!text) throw DataError(fmt::format("{}: cannot be read", name));
        // Parsed only for the errors it throws; the result is dropped.
        Template::Parse(*text, name);
    }
}

}  // namespace plume::bake
