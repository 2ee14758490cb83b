/*
 * Computes name hashes and rewrites paths as plain text, without touching the file system. Both
 * hashes run through one loop and differ only in how they fold a unit. The two asset path
 * conversions share the engine's data folder, so they need a current engine.
 */
#include "framework/strings/string_extension.h"

#include <vector>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"

namespace plume::StringExtension {

namespace {

template <class Fold>
int HashUnits(std::string_view text, Fold fold) {
    const std::u16string units = ToUtf16(text);
    if (units.size() > kLongestKey) LOG::Error("字符串长度超出范围:" + std::string(text));
    std::uint32_t hash = 0;
    // For "abc": 97, then 31 * 97 + 98 = 3105, then 31 * 3105 + 99 = 96354. Unsigned arithmetic
    // makes the wrap well defined, and the final cast can give a negative key.
    for (const char16_t unit : units) hash = 31U * hash + fold(static_cast<std::uint32_t>(unit));
    return static_cast<int>(hash);
}

std::string DataFolderText() {
    return Engine::Current().Setup().dataFolder.generic_string();
}

}  // namespace

int JavaHashCode(std::string_view text) {
    return HashUnits(text, [](std::uint32_t unit) { return unit; });
}

int JavaHashCodeIgnoreCase(std::string_view text) {
    return HashUnits(text, [](std::uint32_t unit) {
        // "ABC" therefore hashes to 96354, like "abc".
        return unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit;
    });
}

std::optional<std::string> RemoveExtension(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    // Folders are not told apart from the file name: "a.b/c" gives "a".
    const std::size_t dot = text->rfind('.');
    return std::string(dot == std::string_view::npos ? *text : text->substr(0, dot));
}

std::optional<std::string> GetFileExtension(std::string_view text) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // "a.tar.gz" gives "gz", and a trailing dot gives an empty text rather than none.
    return std::string(text.substr(dot + 1));
}

std::optional<std::string> GetFileExtensionUpper(std::string_view text) {
    std::optional<std::string> extension = GetFileExtension(text);
    if (extension) {
        for (char& c : *extension) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension;
}

std::optional<std::string> FullPathToAssetPath(std::optional<std::string_view> fullPath) {
    if (!fullPath) return std::nullopt;
    const std::size_t skipped = ToUtf16(DataFolderText()).size() + 1;
    const std::u16string units = ToUtf16(*fullPath);
    // The clamp keeps `substr` from throwing on a path shorter than the prefix, which then gives
    // just "Assets/".
    const std::string rest = ToUtf8(units.substr(std::min(skipped, units.size())));
    return std::string(asset_str) + ReplaceAll(rest, "\\", "/");
}

std::optional<std::string> AssetPathToFullPath(std::optional<std::string_view> assetPath) {
    if (!assetPath || !assetPath->starts_with(asset_str)) return std::nullopt;
    return DataFolderText() + "/" + std::string(assetPath->substr(asset_str.size()));
}

std::string GetHierarchyName(const Node* node) {
    if (!node) return "<null>";
    std::vector<const Node*> line;
    // Collected from the node upwards, then read backwards, so the topmost name comes first.
    for (const Node* at = node; at; at = at->Parent().Get()) line.push_back(at);
    std::string name;
    for (auto at = line.rbegin(); at != line.rend(); ++at) {
        if (!name.empty()) name += '.';
        name += (*at)->Name();
    }
    return name;
}

}  // namespace plume::StringExtension
