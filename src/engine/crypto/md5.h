#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace plume {

/// MD5 names things; it proves nothing, since anyone can make two inputs with the same digest.
using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(ByteView bytes);

/// The digest of the text's UTF-8 bytes as 32 lowercase hexadecimal digits, in digest order.
std::string Md5Hex(std::string_view text);

}  // namespace plume
