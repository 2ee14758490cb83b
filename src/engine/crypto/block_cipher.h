#pragma once

#include <optional>

#include "engine/crypto/bytes.h"

// The one door to the library's block ciphers, for the cipher files beside this one.

namespace plume::detail {

enum class BlockCipher { TripleDesEcb, Aes128Cbc, Aes192Cbc, Aes256Cbc };
enum class CipherDirection { Encrypt, Decrypt };
enum class CipherPadding { None, Pkcs7 };

/// The key and vector have the lengths that the cipher takes; ECB takes no vector. None if the
/// input does not decrypt: a length that the padding does not allow, or wrong padding.
std::optional<Bytes> RunBlockCipher(BlockCipher cipher, CipherDirection direction,
                                    CipherPadding padding, ByteView key, ByteView vector,
                                    ByteView input);

}  // namespace plume::detail
