#pragma once

#include <optional>

#include "engine/crypto/bytes.h"

namespace plume {

/// AES in CBC mode with zero padding, as the encrypted preference entries are stored: the plain
/// text is filled up with zero bytes to a whole number of blocks, and nothing records how many.
/// A text whose length is a multiple of a block gets no extra block, and the empty text gives an
/// empty ciphertext. The same key and vector always give the same ciphertext.
namespace Aes {

inline constexpr std::size_t kBlockBytes = 16;
/// The vector has one block.
inline constexpr std::size_t kVectorBytes = kBlockBytes;

/// The key has 16, 24 or 32 bytes, for AES-128, -192 or -256; the vector has 16. Other lengths
/// break the contract.
Bytes EncryptCbcZeroPadded(ByteView plain, ByteView key, ByteView vector);

/// All the blocks, zero padding included: trailing zero bytes of the plain text cannot be told
/// from it, so the caller removes what its texts never end in. None if the ciphertext is not a
/// whole number of blocks.
std::optional<Bytes> DecryptCbcZeroPadded(ByteView cipher, ByteView key, ByteView vector);

}  // namespace Aes

}  // namespace plume
