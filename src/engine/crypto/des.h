#pragma once

#include <optional>

#include "engine/crypto/bytes.h"

namespace plume {

/// DES, as an older peer may speak it: ECB mode, so that equal blocks give equal ciphertext,
/// and PKCS#7 padding, so that the ciphertext is 1 to 8 bytes longer than the plain text. It
/// protects nothing against a determined reader; it is kept because the peer expects it.
namespace Des {

/// The key has 8 bytes; any other length breaks the contract.
inline constexpr std::size_t kKeyBytes = 8;
inline constexpr std::size_t kBlockBytes = 8;

Bytes EncryptEcb(ByteView plain, ByteView key);

/// The plain text; none if the ciphertext is not a whole, non-zero number of blocks or its
/// padding is wrong, which is what a wrong key usually gives.
std::optional<Bytes> DecryptEcb(ByteView cipher, ByteView key);

}  // namespace Des

}  // namespace plume
