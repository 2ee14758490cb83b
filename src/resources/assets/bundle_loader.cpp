/*
 * Turns a bundle entry into an opened bundle whose checksum fits, either from a local file or over
 * HTTP with a disk cache in front. A loader is started with Load, polled with IsDone and emptied
 * with GetAssetBundle. The download loader does its follow-up work inside IsDone, so parsing,
 * caching and retrying happen while the caller polls. A reply enters the cache only after it has
 * parsed against the checksum of its entry.
 */
#include "resources/assets/bundle_loader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <fmt/core.h>

#include "engine/content/bundle_file.h"
#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "framework/core/framework_log.h"

namespace plume::AB {

namespace {

constexpr std::string_view kEmptyBundle = "加载bundle为空";
/// Bundles are larger than documents; a bigger reply is refused as damage.
constexpr std::size_t kBundleReplyLimit = 64U << 20;

std::filesystem::path CacheFolder() {
    return AbUtility::CachePath();
}

// Name and checksum together make the file name: "ab12" with checksum 7 is stored as "ab12.7", so
// a changed checksum misses the older file.
std::filesystem::path CacheFile(const AbResItem& item) {
    return CacheFolder() / fmt::format("{}.{}", item.fileHashName, item.crc);
}

}  // namespace

void ABLoader_File::Load(const AbResItem& item) {
    loadState = enLoadState::eLoading;
    try {
        // A remote mode's cache-busting query means nothing to a file.
        const std::string& path = item.abFilePath();
        // Without a "?" find gives npos and substr keeps the whole path.
        bundle = BundleFile::Open(path.substr(0, path.find('?')), item.crc);
    } catch (const DataError& problem) {
        // A failed open still ends as loaded; the text kept here reaches the caller through
        // GetAssetBundle.
        error = problem.what();
    }
    loaded = true;
}

std::shared_ptr<BundleFile> ABLoader_File::GetAssetBundle(std::string& strError) {
    if (!loaded) return nullptr;
    if (bundle) {
        loadState = enLoadState::eLoadSuc;
    } else {
        loadState = enLoadState::eLoadFail;
        strError = fmt::format("{}:{}", kEmptyBundle, error);
    }
    return bundle;
}

// IsDone calls this again for each retry. By then tryCount is above 0, so the cache, which had
// nothing at the first try, is not asked again. The entry is kept by address and must outlive the
// loader.
void ABLoader_Web::Load(const AbResItem& item) {
    abConfigItem = &item;
    loadState = enLoadState::eLoading;
    loadRequest = HttpTransfer();
    if (tryCount == 0) bundle = BundleCache::Find(item);
    if (!bundle) Send();
}

void ABLoader_Web::Send() {
    HttpRequest request;
    request.url = abConfigItem->abFilePath();
    request.timeout = AbUtility::requestTimeout;
    request.replyLimit = kBundleReplyLimit;
    loadRequest = HttpClient::Instance().Send(std::move(request));
}

float ABLoader_Web::GetProgress() const {
    if (bundle) return 1;
    return loadRequest ? loadRequest.Progress().Fraction() : 0;
}

bool ABLoader_Web::IsDone() {
    if (loadState == enLoadState::eLoadSuc || loadState == enLoadState::eLoadFail) return true;
    if (bundle) {
        loadState = enLoadState::eLoadSuc;
        return true;
    }
    if (!loadRequest || !loadRequest.IsDone()) return false;
    const HttpReply& reply = loadRequest.Reply();
    std::string problem = reply.Succeeded() ? "" : std::string(reply.reason);
    if (problem.empty()) {
        try {
            // Parse throws on damage before Store is reached, so a bad reply goes to the retry
            // path below and leaves the cache untouched.
            bundle = BundleFile::Parse(reply.body, abConfigItem->crc);
            BundleCache::Store(*abConfigItem, reply.body);
            loadState = enLoadState::eLoadSuc;
            return true;
        } catch (const DataError& damage) {
            problem = damage.what();
        }
    }
    ++tryCount;
    const std::string tail = fmt::format("{},重试:+{}\n{}|{}", problem, tryCount,
                                         abConfigItem->abFilePath(), abConfigItem->filename);
    // The count was raised just above, so with a limit of 10 the ninth failure still starts
    // another download and the tenth ends the load.
    if (tryCount >= kMaxTries) {
        loadState = enLoadState::eLoadFail;
        error = problem;
        LOG::Error("下载失败:" + tail);
        return true;
    }
    LOG::Error("下载错误:" + tail);
    Load(*abConfigItem);
    return false;
}

std::shared_ptr<BundleFile> ABLoader_Web::GetAssetBundle(std::string& strError) {
    if (!IsDone()) return nullptr;
    // The state is final by now, so IsDone keeps answering true without the transfer.
    loadRequest = HttpTransfer();
    if (!bundle) {
        loadState = enLoadState::eLoadFail;
        strError = std::string(kEmptyBundle);
    }
    return bundle;
}

// The checksum is checked again on reading, which catches a file damaged on disk. Removing it lets
// the following download start from an empty place.
std::shared_ptr<BundleFile> BundleCache::Find(const AbResItem& item) {
    const std::filesystem::path file = CacheFile(item);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return nullptr;
    try {
        return BundleFile::Open(file, item.crc);
    } catch (const DataError& damage) {
        LogWarning("cached bundle {} is damaged and is fetched again: {}", file.string(),
                   damage.what());
        std::filesystem::remove(file, ignored);
        return nullptr;
    }
}

// The caller already has the opened bundle, so a failed write costs only another download later.
void BundleCache::Store(const AbResItem& item, const std::string& bytes) {
    std::error_code failed;
    std::filesystem::create_directories(CacheFolder(), failed);
    const std::filesystem::path file = CacheFile(item);
    const std::filesystem::path part = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            LogWarning("cannot keep the bundle {} in the cache", item.fileHashName);
            std::filesystem::remove(part, failed);
            return;
        }
    }
    // Renaming is atomic, so a crash leaves the old version or the new one, never half a file.
    std::filesystem::rename(part, file, failed);
    if (failed) {
        std::filesystem::remove(part, failed);
        return;
    }
    // The dot keeps "ab1" from matching "ab12.7". Old versions such as "ab1.5" go, and so does a
    // leftover "ab1.5.part".
    const std::string prefix = item.fileHashName + ".";
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(), failed)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != file) {
            std::filesystem::remove(entry.path(), failed);
        }
    }
}

}  // namespace plume::AB
