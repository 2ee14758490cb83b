#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace plume {

/// The two sets of 64 digits. Both pad with "=" to a multiple of four characters, and neither
/// breaks lines.
enum class Base64Alphabet {
    /// Digits 62 and 63 are "+" and "/".
    Standard,
    /// Digits 62 and 63 are "-" and "_", so that the text may stand in a URL's query as it is.
    /// The padding stays.
    UrlSafe,
};

std::string EncodeBase64(ByteView bytes, Base64Alphabet alphabet = Base64Alphabet::Standard);

/// The bytes that the text encodes; none if the text is not exactly what `EncodeBase64` writes in
/// that alphabet: a length that is not a multiple of four, a character from elsewhere (white space
/// and the other alphabet's digits included), misplaced padding, or unused bits that are not 0.
std::optional<Bytes> DecodeBase64(std::string_view text,
                                  Base64Alphabet alphabet = Base64Alphabet::Standard);

}  // namespace plume
