/*
 * Serves test files from a map as a content source, folding names to lower case both when storing
 * and when looking up, so either side may use any ASCII case.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_source.h"
#include "engine/content/resources.h"
#include "engine/core/strings.h"

namespace plume {

/// Files by name, whatever their letter case, to mount over the built-in data.
class FilesInMemory final : public ContentSource {
public:
    explicit FilesInMemory(const std::map<std::string, std::string>& files) {
        // Names that differ only in case share one entry, and the later in map order wins.
        for (const auto& [name, bytes] : files) m_files[ToLowerAscii(name)] = bytes;
    }

    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = m_files.find(ToLowerAscii(name));
        // An unknown name gives nullopt, whereas an empty file is found and gives an empty string.
        if (found == m_files.end()) return std::nullopt;
        return found->second;
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : m_files) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, std::string> m_files;
};

inline void MountFiles(const std::map<std::string, std::string>& files) {
    Resources::Mount(std::make_shared<FilesInMemory>(files));
}

}  // namespace plume
