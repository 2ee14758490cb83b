#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// A set of files by name, such as the game's data folder. Names have "/" between folders, and
/// their letter case does not count.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    /// The bytes of the file; none if there is no such file.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// The names of all the files, sorted.
    virtual std::vector<std::string> Names() const = 0;
};

/// The files under a folder, as they were when it was opened. No name can reach outside it.
class FolderSource final : public ContentSource {
public:
    explicit FolderSource(std::filesystem::path folder);

    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> Names() const override;

private:
    std::filesystem::path m_folder;
    /// From the name in lower case to the name on disk.
    std::map<std::string, std::string> m_names;
};

}  // namespace plume
