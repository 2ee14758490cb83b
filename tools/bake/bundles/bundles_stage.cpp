/*
 * Packs the template files that a JSON manifest lists into bundles, and a configuration describing
 * them into one bundle more. The target folder is emptied first; then each manifest entry is
 * normalized, checked, packed and written in one pass, while its name, checksum, assets and
 * dependencies are collected. Dependencies are checked once all bundle names are known, and the
 * configuration is written last, so a run that a bad entry stops leaves no configuration behind.
 */
#include "bake/bundles/bundles_stage.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/bundle_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "resources/assets/bundle_config.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

// The initializer registers the stage before `main` looks it up by name; the value itself is not
// read, hence the attribute.
[[maybe_unused]] const bool kRegistered = RegisterStage({"bundles", &BakeBundles});

constexpr std::string_view kManifest = "bundles.json";
constexpr std::string_view kBundlePrefix = "assets/";

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

std::string BundleHashName(std::string_view filename) {
    // Padded to 8 digits, so a checksum of 0x1a2b gives "00001a2b".
    return fmt::format("{:08x}", Crc32(filename));
}

void BakeBundles(const StageFolders& folders) {
    const fs::path manifestFile = folders.assets / kManifest;
    const std::optional<std::string> text = ReadWholeFile(manifestFile);
    if (!text) throw DataError(fmt::format("{}: missing", manifestFile.string()));
    const Json manifest = ParseJsonFile(*text, kManifest);

    const fs::path target = folders.data / "ab" / "veskAndroid" / "ui";
    // A bundle removed from the manifest goes from the data too.
    fs::remove_all(target);
    fs::create_directories(target);

    AB::AbResConfig config;
    config.lastModify = LocalTimeText();
    config.fileHashName = std::string(AB::AbResConfig::kFileName);
    // Collected over all bundles, not per bundle, so that an asset can lie in one bundle only.
    std::set<std::string> assetNames;
    std::set<std::string> fileNames;
    const auto where = [](std::string_view bundle, std::string_view what) {
        return fmt::format("{}: bundle {}: {}", kManifest, bundle, what);
    };
    const Json bundles = manifest.value("bundles", Json::array());
    for (const Json& entry : bundles) {
        AB::AbResItem item;
        // Normalized ahead of the checks and the hash, so that the prefix, the duplicate test and
        // the stored name rest on one spelling.
        item.filename = AB::AbUtility::NormalizerAbName(entry.value("filename", ""));
        if (!item.filename.starts_with(kBundlePrefix)) {
            throw DataError(where(item.filename, "its file name must begin with \"assets/\""));
        }
        if (!fileNames.insert(item.filename).second) {
            throw DataError(where(item.filename, "is named twice"));
        }
        item.fileHashName = BundleHashName(item.filename);
        BundleWriter writer;
        // Held in a variable because `items()` refers to the object and does not keep a temporary
        // alive through the loop.
        const Json assets = entry.value("assets", Json::object());
        for (const auto& [name, source] : assets.items()) {
            // Compared and stored in lower case: "assets/UI/A.json" and "assets/ui/a.json" count
            // as one asset.
            const std::string assetName = ToLowerAscii(name);
            if (!assetName.starts_with(kBundlePrefix)) {
                throw DataError(
                    where(item.filename, assetName + " does not begin with \"assets/\""));
            }
            if (!assetNames.insert(assetName).second) {
                throw DataError(where(item.filename, assetName + " lies in two bundles"));
            }
            const std::string sourceName = source.get<std::string>();
            const std::optional<std::string> bytes = ReadWholeFile(folders.assets / sourceName);
            if (!bytes) throw DataError(where(item.filename, sourceName + " is missing"));
            // Templates are checked for their form here, and whole when they are loaded.
            if (sourceName.ends_with(".json")) ParseJsonFile(*bytes, sourceName);
            writer.Add(assetName, *bytes);
            item.assetNames.push_back(assetName);
        }
        const Json dependencies = entry.value("dependencies", Json::array());
        for (const Json& dependency : dependencies) {
            item.dependencyList.push_back(
                AB::AbUtility::NormalizerAbName(dependency.get<std::string>()));
        }
        const std::string bundle = writer.Finish();
        // Read back from the finished bytes, so that the configuration lists the checksum that the
        // file itself carries.
        item.crc = *BundleFile::PeekChecksum(bundle);
        WriteWholeFile(target / item.fileHashName, bundle);
        config.abConfItems.push_back(std::move(item));
    }
    // A second pass, since a bundle may depend on one that stands later in the manifest.
    for (const AB::AbResItem& item : config.abConfItems) {
        for (const std::string& dependency : item.dependencyList) {
            if (!fileNames.contains(dependency)) {
                throw DataError(where(item.filename, "needs the unknown bundle " + dependency));
            }
        }
    }
    BundleWriter configBundle;
    configBundle.Add(AB::AbResConfig::kAssetName, config.ToJson());
    WriteWholeFile(target / AB::AbResConfig::kFileName, configBundle.Finish());
}

}  // namespace plume::bake
