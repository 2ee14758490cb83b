/*
 * Reads and writes whole files and empties folders, each reporting failure in its own way. Reading
 * tells a missing file, answered with none, from an unreadable one, which throws; writing turns a
 * standard exception into false; clearing lets filesystem errors through to the caller.
 */
#include "framework/utilities/file_utility.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/files.h"
#include "framework/files/file_manager.h"

namespace plume::Utility {

namespace fs = std::filesystem;

namespace {

// Looks at direct entries only, so a folder whose files all lie deeper counts as having none.
bool HasOwnFiles(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory()) return true;
    }
    return false;
}

void Clear(const fs::path& folder, bool deleteSelf) {
    // The listing is complete before the first deletion, because a directory iterator does not
    // define what it shows of entries removed during the walk.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_directory()) {
            // Clearing the folder itself needs its empty sub-folders gone as well.
            if (deleteSelf || HasOwnFiles(entry.path())) Clear(entry.path(), true);
        } else {
            // Some platforms refuse to delete a read-only file, so write permission comes first.
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
            fs::remove(entry.path());
        }
    }
    // A folder can be removed only once it is empty, so this has to follow the loop.
    if (deleteSelf) fs::remove(folder);
}

}  // namespace

std::optional<std::string> ReadFile(std::string_view path) {
    if (!CFileManager::IsFileExist(path)) return std::nullopt;
    std::optional<std::string> bytes = ReadWholeFile(fs::path(std::string(path)));
    if (!bytes) throw std::runtime_error("the file cannot be read: " + std::string(path));
    return bytes;
}

bool WriteFile(std::string_view path, std::string_view bytes) {
    try {
        WriteWholeFile(fs::path(std::string(path)), bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void ClearDirectory(std::string_view path, bool deleteDirSelf) {
    Clear(fs::path(std::string(path)), deleteDirSelf);
}

}  // namespace plume::Utility
