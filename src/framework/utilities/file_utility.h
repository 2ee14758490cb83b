#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole-file helpers.
namespace plume::Utility {

/// The whole file; none if there is none. Throws if it exists but cannot be read.
std::optional<std::string> ReadFile(std::string_view path);
/// Writes beside the file and then puts the new one in its place, so that a failed write keeps
/// the old one. False if it failed.
bool WriteFile(std::string_view path, std::string_view bytes);
/// Deletes the folder's files, read-only ones too, and clears every sub-folder that has files of
/// its own; with `deleteDirSelf`, also the sub-folders without, and then the folder itself.
/// Throws `std::filesystem::filesystem_error` if a deletion fails.
void ClearDirectory(std::string_view path, bool deleteDirSelf);

}  // namespace plume::Utility
