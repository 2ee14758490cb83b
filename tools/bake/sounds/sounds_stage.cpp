/*
 * Bakes sound recipes into WAV files in three passes: read every recipe, synthesise and encode
 * every sound in memory, then replace the sound folder of the data. An error in synthesis
 * therefore also leaves the old sounds in place. The stage enters itself in the baker's table
 * while the program's statics are set up, and the baker reaches it through that table.
 */
#include "bake/sounds/sounds_stage.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/synthesis.h"
#include "bake/sounds/wav_file.h"

namespace plume::bake::sounds {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"sounds", &BakeSounds});

constexpr std::string_view kCommonsFile = "all_sounds.json";
constexpr std::string_view kDataFolder = "music";
constexpr std::string_view kExtension = ".wav";

std::string ReadText(const fs::path& path, const std::string& name) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw DataError(fmt::format("{}: cannot be read", name));
    return *text;
}

}  // namespace

void BakeSounds(const StageFolders& folders) {
    const fs::path sources = folders.assets / "sounds";
    const fs::path commonsPath = sources / kCommonsFile;
    const std::string commonsName = fmt::format("sounds/{}", kCommonsFile);
    if (!fs::exists(commonsPath)) throw DataError(fmt::format("{}: missing", commonsName));
    const SoundCommons commons = ReadSoundCommons(ReadText(commonsPath, commonsName), commonsName);

    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path() != commonsPath) {
            files.push_back(entry.path());
        }
    }
    // Directory iterators give files in no set order. Sorting fixes which of two clashing recipes
    // counts as the first, so the error below reads the same on every run.
    std::sort(files.begin(), files.end());

    // Every recipe is read before anything is written, so that a bad one leaves the data as it was.
    std::vector<Recipe> recipes;
    std::map<std::string, std::string> makers;
    for (const fs::path& file : files) {
        const std::string name = "sounds/" + fs::relative(file, sources).generic_string();
        Recipe recipe = ReadRecipe(ReadText(file, name), name, commons);
        // A second emplace of the same resource changes nothing and gives back the first entry, so
        // made->second is the recipe that claimed it earlier.
        const auto [made, fresh] = makers.emplace(recipe.resource, name);
        if (!fresh) {
            throw DataError(fmt::format("{}: \"{}\" is made by {} already", name, recipe.resource,
                                        made->second));
        }
        recipes.push_back(std::move(recipe));
    }
    std::vector<std::pair<std::string, std::string>> sounds;
    sounds.reserve(recipes.size());
    for (const Recipe& recipe : recipes) {
        sounds.emplace_back(recipe.resource + std::string(kExtension),
                            EncodeWav(Synthesise(recipe, commons), commons.rate));
    }
    // The new sounds are all held as bytes by now. On a first bake the folder does not exist, and
    // remove_all then does nothing.
    fs::remove_all(folders.data / kDataFolder);
    for (const auto& [path, bytes] : sounds) WriteWholeFile(folders.data / path, bytes);
}

}  // namespace plume::bake::sounds
