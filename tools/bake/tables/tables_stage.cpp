/*
 * Checks the level and reward tables and stores them scrambled for the game. The key is checked
 * first, then both tables are read and checked, and only then is either written, so a table
 * refused by those checks leaves the stored ones as they were. The rewards are looked up and the
 * stored texts read back through the game's own loader, so that the bake judges them as the game
 * would.
 */
#include "bake/tables/tables_stage.h"

#include <filesystem>
#include <set>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/settings.h"
#include "platform/json/json_helper.h"
#include "gameplay/player/config_loader.h"
#include "gameplay/player/level_table_rules.h"
#include "gameplay/player/table_scrambling.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"tables", &BakeTables});

/// The scene whose rows are found again by their target.
constexpr std::string_view kStarScene = "starRewards";

template <class Document>
Document ReadSource(const fs::path& assets, std::string_view name) {
    const std::optional<std::string> text = ReadWholeFile(assets / name);
    if (!text) throw DataError(fmt::format("{}: missing", name));
    const Json json = ParseJsonFile(*text, name);
    Document document;
    // Whatever the conversion throws becomes a DataError with the name of the table in front.
    // ParseJsonFile is given the name itself and stays outside.
    try {
        ReadJson(json, document);
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
    return document;
}

// Works on a copy of the document, so that building the scene map cannot touch the table that is
// written later.
void CheckRewards(std::string_view name, UserRewardConfigDTO document) {
    const RewardSceneMap scenes = LoadConigDataMrg::GetRewardMap(document);
    for (const RewardSceneDTO& scene : document.sceneList) {
        for (const int tier : scene.rewardLevelList) {
            // One row is enough for a tier. A scene that lists the tiers 1, 2 and 5 while rows
            // exist for 1 and 2 is refused at 5.
            const bool found = std::ranges::any_of(
                document.configList,
                [&](const RewardConfigDTO& row) { return row.rewardLevel == tier; });
            if (!found)
                throw DataError(
                    fmt::format("{}: the scene \"{}\" names the tier {}, which has no row", name,
                                scene.forScene, tier));
        }
        // Made anew for each scene, so different scenes may share a target. Within the star scene,
        // the targets 10, 20, 10 are refused at the third row, because the set already holds 10.
        std::set<int> targets;
        for (const RewardConfigDTO* row :
             LoadConigDataMrg::GetRewardConfig(scene.forScene, scenes)) {
            if (row->receiveLevel <= 0)
                throw DataError(fmt::format("{}: a row of tier {} in \"{}\" has no target", name,
                                            row->rewardLevel, scene.forScene));
            if (scene.forScene == kStarScene && !targets.insert(row->receiveLevel).second)
                throw DataError(
                    fmt::format("{}: two star chests have the target {}", name, row->receiveLevel));
        }
    }
}

/// Scrambles the document, proves that the game reads it back as it is, and writes it.
template <class Document, class Reader>
void Write(const StageFolders& folders, std::string_view name, std::string_view resource,
           const Document& document, std::string_view key, Reader read) {
    const std::string json = JsonHelper::ObjectToJson(document);
    const std::string stored = ScrambleTable(json, key);
    const std::optional<Document> back = read(UnscrambleTable(stored, key));
    // The documents are compared as JSON text, so no comparison of the types is needed. This comes
    // before the file is opened, and a failed round trip writes nothing.
    if (!back || JsonHelper::ObjectToJson(*back) != json)
        throw DataError(fmt::format("{}: does not read back through the game's reader", name));
    // The resource is a path without an extension: "Data/level" is stored as "Data/level.txt"
    // below the data folder.
    const fs::path file = folders.data / fmt::format("{}.txt", resource);
    try {
        WriteWholeFile(file, stored);
    } catch (const fs::filesystem_error& error) {
        throw DataError(
            fmt::format("{}: cannot be written ({})", file.string(), error.code().message()));
    }
}

}  // namespace

void BakeTables(const StageFolders& folders) {
    const std::string key = Settings::Defaults(folders.assets).Text("tables.key");
    // The optional holds a message when the key is unfit, and is empty when it will do.
    if (const std::optional<std::string> fault = TableKeyFault(key))
        throw DataError(fmt::format("settings.json: tables.key: {}", *fault));

    constexpr std::string_view kLevels = "tables/level.json";
    constexpr std::string_view kRewards = "tables/reward.json";
    const auto levels = ReadSource<LevelConfigDTO>(folders.assets, kLevels);
    if (const std::optional<std::string> fault = LevelConfigFault(levels))
        throw DataError(fmt::format("{}: {}", kLevels, *fault));
    // The cap runs on a copy and serves only as a test: a table within the limits comes through
    // unchanged. A level of 12 kinds whose theme has 10 models would be cut down, the two texts
    // would differ, and the bake stops. What is written below is the table as it was read.
    LevelConfigDTO capped = levels;
    CapKindsAtModels(capped);
    if (JsonHelper::ObjectToJson(capped) != JsonHelper::ObjectToJson(levels))
        throw DataError(
            fmt::format("{}: a level has more kinds than its theme has models", kLevels));
    const auto rewards = ReadSource<UserRewardConfigDTO>(folders.assets, kRewards);
    CheckRewards(kRewards, rewards);

    Write(folders, kLevels, LoadConigDataMrg::kLevelResource, levels, key,
          LoadConigDataMrg::ReadLevelConfig);
    Write(folders, kRewards, LoadConigDataMrg::kRewardResource, rewards, key,
          LoadConigDataMrg::ReadRewardConfig);
}

}  // namespace plume::bake
