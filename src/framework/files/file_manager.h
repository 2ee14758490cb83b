#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// The framework's file helpers. The operations that change files try three times in a row, and
/// tell a final failure to one handler, which by default does nothing, as well as by their
/// result. Bytes are held in a `std::string`. Main thread only.
namespace CFileManager {

enum class enFileOperation { ReadFile, WriteFile, DeleteFile, CreateDirectory, DeleteDirectory };

/// Hears the final failure of an operation: the path, a message, the kind of operation and the
/// last exception, if there was one.
using DelegateOnOperateFileFail =
    std::function<void(const std::string& fullPath, const std::string& fileInfo,
                       enFileOperation fileOperation, std::exception_ptr ex)>;
void SetOperateFileFailHandler(DelegateOnOperateFileFail handler);

/// The size of the shared read buffer: 4 MiB.
inline constexpr std::size_t c_fileBufferSize = 4 * 1024 * 1024;

bool IsFileExist(std::string_view path);
bool IsDirectoryExist(std::string_view path);
/// True at once for a folder that exists; missing parents are made too.
bool CreateDirectory(std::string_view path);
/// Deletes the folder with all it holds; true at once for one that does not exist.
bool DeleteDirectory(std::string_view path);
/// True at once for a file that does not exist.
bool DeleteFile(std::string_view path);

/// The whole file; none for a missing file, and none after three reads that failed or found
/// the file empty.
std::optional<std::string> ReadFile(std::string_view path);
/// Reads the whole file into the front of the buffer and answers its length; 0 for a missing
/// file, and 0 after three reads that failed or found nothing. A file that does not fit fails.
std::uint32_t ReadFile(std::string_view path, std::span<std::uint8_t> buffer);
/// A file of the read-only data, by its path inside it. Throws if it cannot be read.
std::string ReadRawFile(std::string_view path);

/// Writes beside the file and then puts the new one in its place, so that a failed write leaves
/// the old file whole.
bool WriteFile(std::string_view path, std::string_view bytes);
bool WriteFile(std::string_view path, std::string_view bytes, std::size_t offset,
               std::size_t length);
/// Overwrites the target. Throws if it fails.
void CopyFile(std::string_view source, std::string_view target);
/// In bytes; 0 for a missing file, and 0, logged, after three failures.
int GetFileLength(std::string_view path);

/// Deletes every file of the folder, then every sub-folder with what it holds; false, and the
/// work stopped, at the first failure.
bool ClearDirectory(std::string_view path);
/// Deletes the folder's own files whose full path holds any of the file filters, then the
/// sub-folders whose full path holds any of the folder filters; an absent list skips its step.
/// False if the folder cannot be listed or a deletion failed.
bool ClearDirectory(std::string_view path,
                    const std::optional<std::vector<std::string>>& fileExtensionFilter,
                    const std::optional<std::vector<std::string>>& folderFilter);

/// MD5 as 32 hexadecimal capitals. The empty text for a missing file.
std::string GetFileMd5(std::string_view path);
std::string GetMd5(std::string_view bytes);

/// One "/" between them, and none after an empty first path.
std::string CombinePath(std::string_view first, std::string_view second);
/// A single path gets a "/" at its end; no paths give the empty text.
std::string CombinePaths(std::span<const std::string> paths);
/// Takes out "." and the pieces that a ".." cancels. A ".." cancels neither another ".." nor
/// the root, so "../../a" stays as it is.
std::string RelativeToAbsolutePath(std::string_view path);

std::string GetStreamingAssetsPathWithHeader(std::string_view fileName);
/// The player's own folder.
const std::string& GetCachePath();
std::string GetCachePath(std::string_view fileName);
std::string GetCachePathWithHeader(std::string_view fileName);
inline std::string_view GetLocalPathHeader() {
    return "file://";
}
const std::string& GetIFSExtractPath();

/// The part after the last "/", unless that is the first unit; none for none.
std::optional<std::string> GetFullName(std::optional<std::string_view> path);
/// The part before the last ".", unless that is the first unit; none for none.
std::optional<std::string> EraseExtension(std::optional<std::string_view> name);
/// From the last "." on, unless it is the first or the last unit; else the empty text.
std::string GetExtension(std::string_view name);
/// The folder part, with "/" for "\"; empty for a path without a folder.
std::string GetFullDirectory(std::string_view path);
/// The part after "Assets/Resources/", with "/" for "\"; empty if there is none.
std::string GetFullPathInResources(std::string_view path);
std::string GetFullPathInProject(std::string_view path);

/// The shared 4 MiB buffer. Lending it twice is logged as a failed assertion, and lends it all
/// the same.
std::span<std::uint8_t> LockFileBuffer();
void UnLockFileBuffer();

}  // namespace CFileManager

/// A developer's helper that writes and reads one text file line by line, in the player's
/// folder.
class ReadText {
public:
    /// Starts the file anew with the message as its first line.
    void Init(std::string_view messgge);
    /// Deletes the file.
    void SaveText();
    void WriteIntoTxt(std::string_view message);
    void ReadOutTxt();
    const std::vector<std::string>& GetmytxtList();
    /// Logs the number of lines and each line.
    void GetdataFromText();

    std::vector<std::string> Allmytxt;

private:
    std::string _txtPath;
};

}  // namespace plume
