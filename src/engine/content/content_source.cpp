#include "engine/content/content_source.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace plume {

FolderSource::FolderSource(std::filesystem::path folder) : m_folder(std::move(folder)) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Links are left out, so that no name leads outside the folder.
    for (fs::recursive_directory_iterator entry(m_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_symlink() || !entry->is_regular_file()) continue;
        // The iterator's paths begin with the folder as given, so the name is cut from the
        // text: asking the file system where each of the data's files really lies added 18 ms
        // to the game's start.
        const std::string name = entry->path().lexically_relative(m_folder).generic_string();
        // Of two names that differ only in case, the first one found stays.
        m_names.emplace(ToLowerAscii(name), name);
    }
}

std::optional<std::string> FolderSource::Read(std::string_view name) const {
    // Only names that were found inside the folder are read, whatever the name holds.
    const auto found = m_names.find(ToLowerAscii(name));
    if (found == m_names.end()) return std::nullopt;
    return ReadWholeFile(m_folder / found->second);
}

std::vector<std::string> FolderSource::Names() const {
    std::vector<std::string> names;
    names.reserve(m_names.size());
    for (const auto& [lower, name] : m_names) names.push_back(name);
    return names;
}

}  // namespace plume
