/*
 * Reads and writes the bundle configuration and works out where bundle files lie. `Parse`
 * normalizes names as it fills the items; two maps, built on first lookup, then find an item by
 * asset name or by bundle name and link it to its configuration. An item's path joins the base
 * address, the context's root and the hashed file name. The base address is shared by the whole
 * process and, like the paths and maps, is kept once made, so an override has to come before the
 * first path is asked for.
 */
#include "resources/assets/bundle_config.h"

#include <chrono>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "framework/shell/game_utility.h"
#include "platform/data/game_data_manager.h"
#include "platform/data/user_data_manager.h"
#include "resources/assets/resource_context.h"

namespace plume::AB {

namespace {

std::optional<std::string> s_abUri;
// A separate flag, because an empty `s_abUri` is also a valid result, for an unknown mode or an
// override with none.
bool s_abUriComputed = false;

// Mode 1 applies while no game data manager exists.
int ResourceMode() {
    return GameDataMgr::HasInstance() ? GameDataMgr::Instance()->ResourceType : 1;
}

// Mode 0 reads the local read-only folder, the others a server address from the settings. `tail`
// brings its own leading slash, so a setting that ends in one would give two.
std::optional<std::string> ComputeUri() {
    const std::string tail = fmt::format("/resources/ab/{}/", GameUtility::Platform());
    const auto server = [&](std::string_view key) -> std::optional<std::string> {
        return Settings::Current().Text(key) + tail;
    };
    switch (ResourceMode()) {
        case 0:
            return AbUtility::abReadonlyPath();
        case 1:
            return server("bundles.lanUrl");
        case 2:
        case 3:
            return server("bundles.testUrl");
        case 4:
            return server("bundles.releaseUrl");
        default:
            return std::nullopt;
    }
}

}  // namespace

const std::string& AbResItem::abFilePath() const {
    if (!_abFilePath) {
        const std::optional<std::string>& uri = AbUtility::abUri();
        // `config` is set when a lookup map is built, so an item reached through a lookup has it.
        // Without it the root is left out of the path.
        const std::string root =
            config && config->bundleContext ? config->bundleContext->rootPath() : "";
        std::string path = uri.value_or("") + root + fileHashName;
        // Mode 0 names a local file, where a query would become part of the file name. In other
        // modes the version and checksum follow each other without a separator: version 7 and crc
        // 1234 end the path in "?71234", so a change in either gives a new address.
        if (ResourceMode() != 0) {
            path += fmt::format("?{}{}", UserDataManager::Instance().ResVersion, crc);
        }
        _abFilePath = std::move(path);
    }
    return *_abFilePath;
}

// `abConfItems` and each item's `filename`, `fileHashName` and `crc` are required; the other
// fields have defaults. A missing required field, a wrong type or broken JSON ends the whole parse
// with a `DataError`.
std::shared_ptr<AbResConfig> AbResConfig::Parse(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
        auto config = std::make_shared<AbResConfig>();
        config->lastModify = root.value("lastModify", "");
        config->fileHashName = root.value("fileHashName", "");
        for (const nlohmann::json& entry : root.at("abConfItems")) {
            AbResItem item;
            // "UI\Main.AB" becomes "ui/main.ab". Dependencies get the same treatment, so they
            // match the keys of `abFileMap`.
            item.filename = AbUtility::NormalizerAbName(entry.at("filename").get<std::string>());
            item.fileHashName = entry.at("fileHashName").get<std::string>();
            item.abType = static_cast<enResType>(entry.value("abType", 1));
            item.crc = entry.at("crc").get<std::uint32_t>();
            for (const auto& name : entry.value("assetNames", nlohmann::json::array())) {
                // Asset names are only lower-cased; a backslash in one stays.
                item.assetNames.push_back(ToLowerAscii(name.get<std::string>()));
            }
            for (const auto& name : entry.value("dependencyList", nlohmann::json::array())) {
                item.dependencyList.push_back(AbUtility::NormalizerAbName(name.get<std::string>()));
            }
            // The hashed name is appended to a folder path, so it must be a bare file name. An
            // item that fails is logged and left out, and the rest still load.
            if (!AbUtility::IsPlainFileName(item.fileHashName)) {
                LogError("ab配置文件名不合法:{}", item.fileHashName);
                continue;
            }
            config->abConfItems.push_back(std::move(item));
        }
        return config;
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("bundle configuration: {}", error.what()));
    }
}

// Uses the field names that `Parse` reads, with the kind as its number. Links to the context and
// the cached maps are not written.
std::string AbResConfig::ToJson() const {
    nlohmann::json items = nlohmann::json::array();
    for (const AbResItem& item : abConfItems) {
        items.push_back({{"filename", item.filename},
                         {"fileHashName", item.fileHashName},
                         {"abType", static_cast<int>(item.abType)},
                         {"crc", item.crc},
                         {"assetNames", item.assetNames},
                         {"dependencyList", item.dependencyList}});
    }
    return nlohmann::json{
        {"lastModify", lastModify}, {"fileHashName", fileHashName}, {"abConfItems", items}}
        .dump(2);
}

// The map points into `abConfItems`, so that vector must not grow or be reordered once a map
// exists: the pointers would go stale, and new items would not be found.
const std::map<std::string, const AbResItem*, std::less<>>& AbResConfig::assetsMap() const {
    if (!AbConfigItemMap) {
        AbConfigItemMap.emplace();
        // The cast lets this const method set `item.config`, which `abFilePath` needs for the
        // root.
        for (AbResItem& item : const_cast<std::vector<AbResItem>&>(abConfItems)) {
            item.config = this;
            // `emplace` keeps the first entry: an asset listed by two items is found in the
            // earlier one.
            for (const std::string& name : item.assetNames) AbConfigItemMap->emplace(name, &item);
        }
    }
    return *AbConfigItemMap;
}

// Built apart from `assetsMap`, so a caller that needs one map does not pay for the other. The
// same rule on leaving `abConfItems` unchanged holds.
const std::map<std::string, const AbResItem*, std::less<>>& AbResConfig::abFileMap() const {
    if (!AbFileMap) {
        const auto started = std::chrono::steady_clock::now();
        AbFileMap.emplace();
        for (AbResItem& item : const_cast<std::vector<AbResItem>&>(abConfItems)) {
            item.config = this;
            AbFileMap->emplace(item.filename, &item);
        }
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        LogInfo("创建abFileMap({})耗时{}ms", AbFileMap->size(), spent.count());
    }
    return *AbFileMap;
}

// Despite its parameter's name, this takes the asset name itself, and the match is exact: it must
// be lower-cased already.
const AbResItem* AbResConfig::GetConfigItemByAssetName(std::string_view assetHashCode) const {
    const auto& map = assetsMap();
    if (const auto found = map.find(assetHashCode); found != map.end()) return found->second;
    LogError("asset资源未打进包:{}", assetHashCode);
    return nullptr;
}

// Expects a name in the form `NormalizerAbName` gives: "ui/main.ab" can be found, "UI/Main.ab"
// cannot.
const AbResItem* AbResConfig::GetConfigItemByAbName(std::string_view abFileName) const {
    const auto& map = abFileMap();
    if (const auto found = map.find(abFileName); found != map.end()) return found->second;
    LogError("ab资源包不存在:{}", abFileName);
    return nullptr;
}

// Worked out once, so a later change of the resource mode does not move the address. The reference
// is to the shared value, which `OverrideUri` can still change.
const std::optional<std::string>& AbUtility::abUri() {
    if (!s_abUriComputed) {
        s_abUri = ComputeUri();
        s_abUriComputed = true;
    }
    return s_abUri;
}

void AbUtility::OverrideUri(std::optional<std::string> uri) {
    s_abUri = std::move(uri);
    // Marks the value as computed so that `abUri` does not replace it, even when the override is
    // empty.
    s_abUriComputed = true;
}

const std::string& AbUtility::abReadonlyPath() {
    // Fixed at the first call. The closing slash is needed, as the root and file name are appended
    // directly.
    static const std::string path =
        fmt::format("{}ab/{}/", GameUtility::ReadonlyPath(), GameUtility::Platform());
    return path;
}

std::string AbUtility::AbBuildPath() {
    return fmt::format("{}abbuild/{}/", GameUtility::WritablePath(), GameUtility::Platform());
}

std::string AbUtility::CachePath() {
    return GameUtility::WritablePath() + "abcache/";
}

std::string AbUtility::NormalizerAbName(std::string_view name) {
    return ToLowerAscii(NormalizerDir(name));
}

std::string AbUtility::NormalizerDir(std::string_view dir) {
    std::string out(dir);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

// Two dots are refused anywhere, so "a..b" fails while "a.b" passes. A null character is refused
// because C file calls would end the name there.
bool AbUtility::IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace plume::AB
