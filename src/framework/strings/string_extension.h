#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plume {
class Node;
}

/// Path helpers, and the two string hashes that key the text table and the object pool.
namespace plume::StringExtension {

/// The prefix of the project's asset paths.
inline constexpr std::string_view asset_str = "Assets/";
/// Keys this long or longer are logged as suspicious, and still hashed.
inline constexpr std::size_t kLongestKey = 29;

/// h = 31 × h + unit over the text's UTF-16 units, wrapping at 32 bits: 0 for the empty text,
/// 96354 for "abc". Stored keys depend on it, so it never changes.
int JavaHashCode(std::string_view text);
/// The same with the letters A to Z taken as a to z; no other letter is folded.
int JavaHashCodeIgnoreCase(std::string_view text);

/// The part before the last "." wherever it is, so ".cfg" gives the empty text; none for none.
std::optional<std::string> RemoveExtension(std::optional<std::string_view> text);
/// The part after the last ".", without it; none when there is no ".".
std::optional<std::string> GetFileExtension(std::string_view text);
std::optional<std::string> GetFileExtensionUpper(std::string_view text);

/// "Assets/" and the path after the game's data folder and its "/", with "/" for "\".
std::optional<std::string> FullPathToAssetPath(std::optional<std::string_view> fullPath);
/// The reverse; none for a path that does not begin with "Assets/".
std::optional<std::string> AssetPathToFullPath(std::optional<std::string_view> assetPath);

/// The names from the top of the node's tree down to it, joined by "."; "<null>" for none.
std::string GetHierarchyName(const Node* node);

}  // namespace plume::StringExtension
