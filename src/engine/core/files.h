#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plume {

/// All the bytes of a file; none if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that it holds either all its old bytes or all the new.
/// Missing folders are made. Throws `std::filesystem::filesystem_error` if it fails.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace plume
