#include "engine/crypto/base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace plume {

namespace {

constexpr std::string_view kStandardDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The two digits in which the alphabets differ.
struct LastDigits {
    char digit62;
    char digit63;
};

constexpr LastDigits LastDigitsOf(Base64Alphabet alphabet) {
    return alphabet == Base64Alphabet::Standard ? LastDigits{'+', '/'} : LastDigits{'-', '_'};
}

/// The value of a digit of the alphabet; -1 for anything else.
int DigitValue(char digit, LastDigits last) {
    if (digit == last.digit62) return 62;
    if (digit == last.digit63) return 63;
    if (digit == '+' || digit == '/') return -1;
    const std::size_t found = kStandardDigits.find(digit);
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string EncodeBase64(ByteView bytes, Base64Alphabet alphabet) {
    // The library writes a closing NUL after the digits.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    if (alphabet == Base64Alphabet::UrlSafe) {
        std::replace(text.begin(), text.end(), '+', '-');
        std::replace(text.begin(), text.end(), '/', '_');
    }
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text, Base64Alphabet alphabet) {
    if (text.size() % 4 != 0) return std::nullopt;
    const std::size_t padding =
        text.ends_with("==") ? 2 : static_cast<std::size_t>(text.ends_with('='));
    const LastDigits last = LastDigitsOf(alphabet);

    // The library's own decoder skips white space and decodes padding as zero bytes, so the
    // text is held to the written form here and the library only turns digits into bytes.
    std::string standard(text);
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const int value = DigitValue(text[i], last);
        if (value < 0) return std::nullopt;
        standard[i] = kStandardDigits[static_cast<std::size_t>(value)];
    }
    if (padding > 0) {
        // The bits that the last digit holds beyond the bytes must be 0, or another text would
        // give the same bytes.
        const int lastValue = DigitValue(text[text.size() - padding - 1], last);
        const int unusedBits = padding == 2 ? 0x0F : 0x03;
        if ((lastValue & unusedBits) != 0) return std::nullopt;
    }

    Bytes bytes(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(standard.data()),
                        static_cast<int>(standard.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace plume
