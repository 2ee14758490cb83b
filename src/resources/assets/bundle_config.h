#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/assets/resource_kind.h"

namespace plume::AB {

class AbResBundle;
class AbResConfig;

/// One bundle file of a configuration: which assets it holds, its checksum, what it needs.
struct AbResItem {
    /// The bundle's name, lower case with "/" ("assets/bundle/resident.ab"), as dependency lists
    /// and `GetConfigItemByAbName` name it.
    std::string filename;
    /// The name under which the file is stored and fetched; one plain file name, never a path.
    std::string fileHashName;
    enResType abType = enResType::eObject;
    /// The CRC-32 of the bundle's body (`BundleFile::Checksum`).
    std::uint32_t crc = 0;
    /// Lower-cased names of its assets, each beginning with "assets/".
    std::vector<std::string> assetNames;
    /// The `filename`s of the bundles that it needs.
    std::vector<std::string> dependencyList;
    /// The configuration that holds it; set when that builds its maps.
    const AbResConfig* config = nullptr;

    /// Where the file is fetched from: `AbUtility::abUri()` + the context's root + the hashed
    /// name, and in the remote modes "?" + resource version + checksum. Computed once.
    const std::string& abFilePath() const;

    std::string ToString() const { return filename; }

private:
    mutable std::optional<std::string> _abFilePath;
};

/// A bundle configuration: the bundle files there are. It travels as the JSON file
/// `kAssetName` inside a bundle of its own, which the baker writes.
class AbResConfig {
public:
    /// The name of the configuration inside its bundle.
    static constexpr std::string_view kAssetName = "bundle_config.json";
    /// The configuration bundle's name on the server.
    static constexpr std::string_view kFileName = "e0868074";

    /// Reads the JSON; throws `DataError` for a malformed one. An entry whose hashed name is
    /// not one plain file name (a separator, "..", empty) is dropped with an error logged, so
    /// that no downloaded name can reach outside the bundle folders.
    static std::shared_ptr<AbResConfig> Parse(std::string_view json);
    std::string ToJson() const;

    /// Builds the map from asset name to entry on first use.
    void Init() const { assetsMap(); }
    const std::map<std::string, const AbResItem*, std::less<>>& assetsMap() const;
    const std::map<std::string, const AbResItem*, std::less<>>& abFileMap() const;
    /// The entry of the bundle that holds the asset; null, logged, when none does.
    const AbResItem* GetConfigItemByAssetName(std::string_view assetHashCode) const;
    /// The entry of the bundle of that name; null, logged, when there is none.
    const AbResItem* GetConfigItemByAbName(std::string_view abFileName) const;

    /// Local time when the configuration was made, "yyyy-MM-dd HH:mm:ss".
    std::string lastModify;
    std::string fileHashName;
    std::vector<AbResItem> abConfItems;
    /// The context that loaded it.
    AbResBundle* bundleContext = nullptr;

private:
    mutable std::optional<std::map<std::string, const AbResItem*, std::less<>>> AbConfigItemMap;
    mutable std::optional<std::map<std::string, const AbResItem*, std::less<>>> AbFileMap;
};

/// How asynchronous bundle loads fetch their files.
enum class enLoadType {
    /// A file on this machine.
    eFile = 0,
    /// A download, kept in the versioned cache after its checksum was checked.
    eWWW = 1,
    /// A download kept in the versioned cache under its checksum.
    eWeb = 2,
};

/// Where bundles come from.
struct AbUtility {
    /// The transport of asynchronous bundle loads.
    static inline enLoadType loadType = enLoadType::eWeb;
    /// How long one download may take before it counts as failed.
    static inline std::chrono::milliseconds requestTimeout{10'000};

    /// The folder or address that bundle files lie under, by `GameDataMgr::ResourceType`: the
    /// app's read-only folder + "ab/" + platform + "/" for 0, else the setting
    /// "bundles.lanUrl" (1), "bundles.testUrl" (2, 3) or "bundles.releaseUrl" (4), then
    /// "/resources/ab/" + platform + "/"; none for any other mode. Computed once.
    static const std::optional<std::string>& abUri();
    /// Puts the bundles under another address, such as a server on this machine.
    static void OverrideUri(std::optional<std::string> uri);
    /// The app's read-only folder + "ab/" + platform + "/".
    static const std::string& abReadonlyPath();
    /// The writable folder + "abbuild/" + platform + "/".
    static std::string AbBuildPath();
    /// Where downloaded bundles are kept: the writable folder + "abcache/".
    static std::string CachePath();
    /// Backslashes to "/", then lower case.
    static std::string NormalizerAbName(std::string_view name);
    /// Backslashes to "/".
    static std::string NormalizerDir(std::string_view dir);
    /// Whether the name is one plain file name: not empty, no separator, no "..".
    static bool IsPlainFileName(std::string_view name);
};

}  // namespace plume::AB
