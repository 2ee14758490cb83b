#pragma once

#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "resources/assets/bundle_config.h"

namespace plume {
class BundleFile;
}

namespace plume::AB {

/// One transport that fetches the file of one bundle task.
class ABLoader {
public:
    enum class enLoadState { eNonLoad = 0, eLoading = 1, eLoadSuc = 2, eLoadFail = 3 };

    virtual ~ABLoader() = default;

    virtual void Load(const AbResItem& item) = 0;
    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual bool IsDone() = 0;
    /// The opened bundle, or null with the reason in `strError`; asked once, when done.
    virtual std::shared_ptr<BundleFile> GetAssetBundle(std::string& strError) = 0;

    enLoadState loadState = enLoadState::eNonLoad;
};

/// Reads the bundle from a file of this machine, at its `abFilePath`.
class ABLoader_File final : public ABLoader {
public:
    void Load(const AbResItem& item) override;
    float GetProgress() const override { return loaded ? 1.F : 0.F; }
    bool IsDone() override { return loaded; }
    std::shared_ptr<BundleFile> GetAssetBundle(std::string& strError) override;

private:
    bool loaded = false;
    std::shared_ptr<BundleFile> bundle;
    std::string error;
};

/// Downloads the bundle from its `abFilePath`, up to `kMaxTries` times, unless the versioned
/// cache holds the file under its checksum. A download is opened and its checksum checked
/// before it enters the cache, so that the cache never holds a damaged file; a download that
/// fails that check counts as a failed try. `ABLoader_WWW` and `ABLoader_Web` differ only in
/// name.
class ABLoader_Web : public ABLoader {
public:
    static constexpr int kMaxTries = 10;

    void Load(const AbResItem& item) override;
    float GetProgress() const override;
    bool IsDone() override;
    std::shared_ptr<BundleFile> GetAssetBundle(std::string& strError) override;

    int tryCount = 0;
    const AbResItem* abConfigItem = nullptr;

private:
    void Send();

    HttpTransfer loadRequest;
    std::shared_ptr<BundleFile> bundle;
    std::string error;
};

class ABLoader_WWW final : public ABLoader_Web {};

/// The versioned cache of downloaded bundles: one file per hashed name, named with its
/// checksum, written whole or not at all.
struct BundleCache {
    /// The cached bundle of that name and checksum; null when there is none or it is damaged,
    /// which removes it.
    static std::shared_ptr<BundleFile> Find(const AbResItem& item);
    /// Keeps the bytes, which must be the checked bundle, in place of older versions.
    static void Store(const AbResItem& item, const std::string& bytes);
};

}  // namespace plume::AB
