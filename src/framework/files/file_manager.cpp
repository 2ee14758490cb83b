/*
 * Reads, writes, deletes and measures files and folders, hashes them and takes paths apart as
 * plain text. Most operations that change or read the disk run through one retry helper, which
 * turns exceptions into a plain answer and tells a replaceable handler once when every try has
 * failed; raw reads and copies throw to the caller instead. The handler, one reusable read buffer
 * and the cache paths, worked out on first use, are shared by the whole process, and the handler
 * and the buffer have no lock of their own. The `ReadText` methods at the end keep a small text
 * file in the cache folder, and `Init` has to come first because it sets the path the others use.
 */
#include "framework/files/file_manager.h"

#include <array>
#include <fstream>
#include <memory>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/md5.h"
#include "framework/core/framework_log.h"
#include "framework/shell/game_utility.h"

namespace plume {

namespace fs = std::filesystem;

namespace CFileManager {

namespace {

// The tries follow one another without a pause, so they help only against a hindrance that passes
// at once.
constexpr int kTries = 3;
constexpr std::string_view kIfsExtractFolder = "Resources";

// A local static is built on first use, so a handler can be set even while other static objects
// are being initialised. The default does nothing: until one is set, a failure shows only in the
// answer.
DelegateOnOperateFileFail& FailHandler() {
    static DelegateOnOperateFileFail handler = [](const std::string&, const std::string&,
                                                  enFileOperation, std::exception_ptr) {};
    return handler;
}

// The number put in place of `{0}` is the limit, 3, not a running count. An empty handler is
// skipped rather than called.
void ReportFailure(std::string_view path, std::string_view message, enFileOperation operation,
                   std::exception_ptr last) {
    const std::array tries{std::to_string(kTries)};
    if (FailHandler()) {
        FailHandler()(std::string(path), FillPlaceholders(message, tries), operation, last);
    }
}

/// Runs the attempt up to three times; it succeeds by answering true without throwing.
template <class Attempt>
bool Retry(std::string_view path, std::string_view message, enFileOperation operation,
           Attempt attempt) {
    // Holds the latest exception, even if a later try merely answers false. It stays null when no
    // try threw, so a handler must test it before rethrowing.
    std::exception_ptr last;
    for (int i = 0; i < kTries; ++i) {
        try {
            if (attempt()) return true;
        } catch (...) {
            // Catches everything, so an error that cannot pass, such as a buffer that is too
            // small, is also tried three times before it is reported.
            last = std::current_exception();
        }
    }
    ReportFailure(path, message, operation, last);
    return false;
}

fs::path PathOf(std::string_view path) {
    return fs::path(std::string(path));
}

// Backslashes become slashes first, so `D:\Game\Assets\Resources\UI\a.png` with the marker
// "Assets/Resources/" gives "UI/a.png". The first occurrence counts; without one the answer is
// empty, as it is for a path that ends with the marker.
std::string AfterMarker(std::string_view path, std::string_view marker) {
    const std::string normal = ReplaceAll(path, "\\", "/");
    const std::size_t found = normal.find(marker);
    return found == std::string::npos ? std::string() : normal.substr(found + marker.size());
}

// `isLocked` is a plain flag that shows overlapping use; it does not make a second user wait.
struct FileBuffer {
    std::unique_ptr<std::uint8_t[]> bytes;
    bool isLocked = false;
};

FileBuffer& SharedBuffer() {
    static FileBuffer buffer;
    return buffer;
}

}  // namespace

void SetOperateFileFailHandler(DelegateOnOperateFileFail handler) {
    FailHandler() = std::move(handler);
}

// The overload with an error code answers false for a missing or unreachable path instead of
// throwing. A folder also gives false.
bool IsFileExist(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(PathOf(path), error);
}

bool IsDirectoryExist(std::string_view path) {
    std::error_code error;
    return fs::is_directory(PathOf(path), error);
}

bool CreateDirectory(std::string_view path) {
    if (IsDirectoryExist(path)) return true;
    return Retry(path, "Directory.CreateDirectory() Exception, TryCount = {0}",
                 enFileOperation::CreateDirectory, [&] {
                     // The result is ignored because it is false when the folder already exists,
                     // which is no failure here. Missing parents are created too.
                     fs::create_directories(PathOf(path));
                     return true;
                 });
}

bool DeleteDirectory(std::string_view path) {
    if (!IsDirectoryExist(path)) return true;
    return Retry(path, "Directory.Delete() Exception, TryCount = {0}",
                 enFileOperation::DeleteDirectory, [&] {
                     // Removes the whole tree. A try that fails midway may have deleted part of
                     // it, and the next one goes on with what is left.
                     fs::remove_all(PathOf(path));
                     return true;
                 });
}

bool DeleteFile(std::string_view path) {
    if (!IsFileExist(path)) return true;
    return Retry(path, "File.Delete() Exception, TryCount = {0}", enFileOperation::DeleteFile,
                 [&] { return fs::remove(PathOf(path)); });
}

std::optional<std::string> ReadFile(std::string_view path) {
    if (!IsFileExist(path)) return std::nullopt;
    std::optional<std::string> bytes;
    const bool read = Retry(path, "File.ReadAllBytes() Exception, TryCount = {0}",
                            enFileOperation::ReadFile, [&] {
                                bytes = ReadWholeFile(PathOf(path));
                                // An empty file counts as a failed try, so it is reported to the
                                // handler and answered like a missing one.
                                return bytes && !bytes->empty();
                            });
    // After failed tries `bytes` may still hold an empty string, so the result of `Retry` decides.
    return read ? bytes : std::nullopt;
}

std::uint32_t ReadFile(std::string_view path, std::span<std::uint8_t> buffer) {
    if (!IsFileExist(path)) return 0;
    std::uint32_t count = 0;
    Retry(path, "File.ReadAllBytes() Exception, TryCount = {0}", enFileOperation::ReadFile, [&] {
        std::ifstream file(PathOf(path), std::ios::binary);
        if (!file) throw std::ios_base::failure("the file cannot be opened");
        file.seekg(0, std::ios::end);
        const auto length = static_cast<std::size_t>(file.tellg());
        file.seekg(0);
        LOG::Assert(length < buffer.size(),
                    "FileLength is larger than buffer!!! FileLength = {0}, BufferSize = {1}",
                    length, buffer.size());
        // Must come before the read, which would otherwise write past the span. If `tellg` fails,
        // its -1 becomes the largest size and is stopped here as well.
        if (length > buffer.size()) throw std::length_error("the file is larger than the buffer");
        file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(length));
        count = static_cast<std::uint32_t>(file.gcount());
        return count > 0;
    });
    // Zero covers a missing, empty or unreadable file; the count is set only after a read.
    return count;
}

std::string ReadRawFile(std::string_view path) {
    // With `/`, an absolute `path` replaces the read-only folder instead of being appended to it.
    const fs::path full = PathOf(GameUtility::ReadonlyPath()) / PathOf(path);
    std::optional<std::string> bytes = ReadWholeFile(full);
    if (!bytes) throw fs::filesystem_error("the file cannot be read", full, std::error_code());
    return std::move(*bytes);
}

bool WriteFile(std::string_view path, std::string_view bytes) {
    return Retry(path, "File.WriteAllBytes() Exception, TryCount = {0}", enFileOperation::WriteFile,
                 [&] {
                     WriteWholeFile(PathOf(path), bytes);
                     return true;
                 });
}

bool WriteFile(std::string_view path, std::string_view bytes, std::size_t offset,
               std::size_t length) {
    return Retry(path, "FileStream.Write() Exception, TryCount = {0}", enFileOperation::WriteFile,
                 [&] {
                     // The offset counts within `bytes`, not within the file: "abcdef" with offset
                     // 2 and length 3 writes "cde". A length beyond the end is cut short; an
                     // offset beyond it throws, and so counts as a failed try.
                     WriteWholeFile(PathOf(path), bytes.substr(offset, length));
                     return true;
                 });
}

void CopyFile(std::string_view source, std::string_view target) {
    // Not retried: a failure throws to the caller. Without the option an existing target would be
    // an error.
    fs::copy_file(PathOf(source), PathOf(target), fs::copy_options::overwrite_existing);
}

int GetFileLength(std::string_view path) {
    if (!IsFileExist(path)) return 0;
    std::string last;
    for (int i = 0; i < kTries; ++i) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(PathOf(path), error);
        if (!error) return static_cast<int>(size);
        last = error.message();
    }
    // Failure goes to the log here, not to the handler. The caller gets 0, the same as for a
    // missing or empty file.
    WriteLog(Severity::Message,
             fmt::format("Get FileLength of {} Error! Exception = {}", path, last));
    return 0;
}

bool ClearDirectory(std::string_view path) {
    try {
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(path))) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            } else {
                fs::remove(entry.path());
            }
        }
        // Folders wait until the walk is over, so no tree is taken away while its parent is being
        // listed.
        for (const fs::path& folder : folders) fs::remove_all(folder);
        return true;
    } catch (const fs::filesystem_error&) {
        // The first refusal ends the work and leaves the rest in place. A missing folder also
        // gives false, whereas `DeleteDirectory` answers true for it.
        return false;
    }
}

bool ClearDirectory(std::string_view path,
                    const std::optional<std::vector<std::string>>& fileExtensionFilter,
                    const std::optional<std::vector<std::string>>& folderFilter) {
    const auto matches = [](const fs::path& entry, const std::vector<std::string>& filters) {
        const std::string full = entry.string();
        return std::any_of(filters.begin(), filters.end(), [&](const std::string& filter) {
            // A filter matches anywhere in the full path, not just at its end: ".tmp" also takes
            // "a.tmp.bak", and a filter that occurs in `path` itself takes every entry.
            return full.find(filter) != std::string::npos;
        });
    };
    bool allDeleted = true;
    try {
        // No filter and an empty list both leave the files alone. Only direct entries are looked
        // at, not those in subfolders.
        if (fileExtensionFilter) {
            for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(path))) {
                if (!entry.is_directory() && matches(entry.path(), *fileExtensionFilter)) {
                    // The deletion stands on the left of `&&`, so it still runs after an earlier
                    // one has failed.
                    allDeleted = DeleteFile(entry.path().string()) && allDeleted;
                }
            }
        }
        if (folderFilter) {
            for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(path))) {
                if (entry.is_directory() && matches(entry.path(), *folderFilter)) {
                    allDeleted = DeleteDirectory(entry.path().string()) && allDeleted;
                }
            }
        }
    } catch (const fs::filesystem_error&) {
        return false;
    }
    return allDeleted;
}

std::string GetFileMd5(std::string_view path) {
    if (!IsFileExist(path)) return {};
    // A file that exists but cannot be read is hashed as empty text, so it still gets digits; a
    // missing one gets an empty answer.
    return GetMd5(ReadFile(path).value_or(std::string()));
}

std::string GetMd5(std::string_view bytes) {
    std::string digits = ToHex(Md5(AsBytes(bytes)));
    for (char& digit : digits) {
        // Raises a to f, so 'c' becomes 'C'. Digests are plain text to callers, and a comparison
        // with lower-case digits would fail.
        if (digit >= 'a' && digit <= 'f') digit = static_cast<char>(digit - 'a' + 'A');
    }
    return digits;
}

std::string CombinePath(std::string_view first, std::string_view second) {
    std::string combined(first);
    // Leaves one slash at the joint: "a/b" and "/c" give "a/b/c". An empty first part adds none,
    // so "" and "/c" give "c".
    if (!combined.empty() && combined.back() != '/') combined += '/';
    if (second.starts_with('/')) second.remove_prefix(1);
    return combined.append(second);
}

std::string CombinePaths(std::span<const std::string> paths) {
    if (paths.empty()) return {};
    // A single part goes through `CombinePath` too and gains a closing slash: "a" becomes "a/".
    if (paths.size() == 1) return CombinePath(paths.front(), "");
    std::string combined = paths.front();
    for (std::size_t i = 1; i < paths.size(); ++i) combined = CombinePath(combined, paths[i]);
    return combined;
}

// Works on the text alone, without the disk or the current folder: "a/./b/../c" becomes "a/c", and
// a path that starts out relative stays relative.
std::string RelativeToAbsolutePath(std::string_view path) {
    const std::string normal = ReplaceAll(path, "\\", "/");
    const std::vector<std::string_view> pieces = Split(normal, '/');
    // A leading "/" leaves an empty first piece: the root.
    const bool rooted = pieces.size() > 1 && pieces.front().empty();
    std::vector<std::string_view> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece == ".") continue;
        if (piece != "..") {
            kept.push_back(piece);
            continue;
        }
        // Nothing lies above the root, so "/../x" becomes "/x".
        const bool atRoot = rooted && kept.size() == 1;
        if (atRoot) continue;
        if (!kept.empty() && kept.back() != "..") {
            kept.pop_back();
        } else {
            // A ".." with nothing before it to cancel is kept: "../a/../../b" becomes "../../b".
            kept.push_back(piece);
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) joined += '/';
        joined += kept[i];
    }
    return joined;
}

std::string GetStreamingAssetsPathWithHeader(std::string_view fileName) {
    return (PathOf(GameUtility::ReadonlyPath()) / PathOf(fileName)).string();
}

const std::string& GetCachePath() {
    // Worked out once; a later change of the writable path is not picked up. A lone "/" keeps its
    // slash, as it would otherwise become empty.
    static const std::string cachePath = [] {
        std::string folder = GameUtility::WritablePath();
        if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }();
    return cachePath;
}

std::string GetCachePath(std::string_view fileName) {
    return CombinePath(GetCachePath(), fileName);
}

std::string GetCachePathWithHeader(std::string_view fileName) {
    return std::string(GetLocalPathHeader()) + GetCachePath(fileName);
}

const std::string& GetIFSExtractPath() {
    static const std::string extractPath = CombinePath(GetCachePath(), kIfsExtractFolder);
    return extractPath;
}

std::optional<std::string> GetFullName(std::optional<std::string_view> path) {
    if (!path) return std::nullopt;
    const std::size_t slash = path->rfind('/');
    // "dir/a.txt" gives "a.txt" and "dir/" gives an empty text, but "/a.txt" comes back whole
    // because its only slash is the first character. Backslashes do not count.
    if (slash == std::string_view::npos || slash == 0) return std::string(*path);
    return std::string(path->substr(slash + 1));
}

std::optional<std::string> EraseExtension(std::optional<std::string_view> name) {
    if (!name) return std::nullopt;
    const std::size_t dot = name->rfind('.');
    // "a.b.txt" becomes "a.b", and ".hidden" stays whole. Pass a name without folders: the last
    // dot of the entire text counts, so "v1.2/readme" would become "v1".
    if (dot == std::string_view::npos || dot == 0) return std::string(*name);
    return std::string(name->substr(0, dot));
}

std::string GetExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // The dot is part of the answer: "a.txt" gives ".txt". A name that starts with its only dot,
    // or ends in one, has no extension.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return {};
    return std::string(name.substr(dot));
}

std::string GetFullDirectory(std::string_view path) {
    const std::string normal = ReplaceAll(path, "\\", "/");
    // "a/b/c.txt" gives "a/b", and a bare "c.txt" gives an empty text.
    return PathOf(normal).parent_path().generic_string();
}

std::string GetFullPathInResources(std::string_view path) {
    return AfterMarker(path, "Assets/Resources/");
}

std::string GetFullPathInProject(std::string_view path) {
    return AfterMarker(path, "Project/");
}

std::span<std::uint8_t> LockFileBuffer() {
    FileBuffer& buffer = SharedBuffer();
    // Allocated at the first lock and then kept. Later users find the bytes of the one before, so
    // read only as many as were filled in.
    if (!buffer.bytes) buffer.bytes = std::make_unique<std::uint8_t[]>(c_fileBufferSize);
    LOG::Assert(!buffer.isLocked, "Buffer has been locked!!!");
    buffer.isLocked = true;
    return {buffer.bytes.get(), c_fileBufferSize};
}

void UnLockFileBuffer() {
    SharedBuffer().isLocked = false;
}

}  // namespace CFileManager

void ReadText::Init(std::string_view messgge) {
    // Set before the calls below, which delete the old file and then append the first line to a
    // new one.
    _txtPath = CFileManager::GetCachePath("mytxt.txt");
    SaveText();
    WriteIntoTxt(messgge);
    WriteLog(Severity::Message, "===============text");
}

void ReadText::SaveText() {
    std::error_code error;
    // Deletes the old file, whatever the method's name suggests. An error is ignored, and the next
    // write then appends to what is there.
    if (CFileManager::IsFileExist(_txtPath)) fs::remove(_txtPath, error);
}

void ReadText::WriteIntoTxt(std::string_view message) {
    std::ofstream writer(_txtPath, std::ios::app);
    writer << message << '\n';
    // Flushed before the check, so that a failed write shows in the stream's state instead of
    // being lost when the stream closes.
    writer.flush();
    if (!writer) throw fs::filesystem_error("the text cannot be written", _txtPath, {});
}

void ReadText::ReadOutTxt() {
    // Cleared before opening, so after an exception the list is empty rather than stale.
    Allmytxt.clear();
    std::ifstream reader(_txtPath);
    if (!reader) throw fs::filesystem_error("the text cannot be read", _txtPath, {});
    for (std::string line; std::getline(reader, line);) Allmytxt.push_back(line);
}

const std::vector<std::string>& ReadText::GetmytxtList() {
    // Reads the file anew on each call. The reference is to the member, so the next read changes
    // what the caller holds.
    ReadOutTxt();
    return Allmytxt;
}

void ReadText::GetdataFromText() {
    ReadOutTxt();
    for (const std::string& line : Allmytxt) {
        // The total is logged before every line, so three lines make six entries.
        WriteLog(Severity::Error, std::to_string(Allmytxt.size()));
        WriteLog(Severity::Error, line);
    }
}

}  // namespace plume
