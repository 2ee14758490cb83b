#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// Bytes that a cipher, digest or codec made, and that belong to the caller.
using Bytes = std::vector<std::uint8_t>;
/// Bytes that are only read, wherever they live.
using ByteView = std::span<const std::uint8_t>;

/// The bytes of a text as they lie in memory: for UTF-8 text, its UTF-8 bytes.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The bytes as a text, unchanged. Whether they are valid UTF-8 is the reader's concern.
inline std::string AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Two lowercase hexadecimal digits a byte, in order.
std::string ToHex(ByteView bytes);

}  // namespace plume
