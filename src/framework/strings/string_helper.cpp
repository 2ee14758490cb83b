/*
 * Turns byte buffers into text and back, with helpers that cut, draw from and check text. The
 * readers share one decoder and one trimmer of trailing zeros, while the signed and unsigned
 * buffer writers share one template. Missing input is answered with none, an empty text or an
 * untouched buffer, depending on the function. Cutting and drawing go through UTF-16, so their
 * lengths count units and not bytes.
 */
#include "framework/strings/string_helper.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"

namespace plume::StringHelper {

namespace {

constexpr std::size_t kFormaterCapacity = 1024;

// Only zeros at the end go; a zero between other characters stays in the text.
std::string_view WithoutTrailingZeros(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    return text;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) {
        // `NextCharacter` moves `position` forward, which is what ends the loop. Writing each
        // character anew gives valid text even where the input was not.
        AppendCharacter(text, NextCharacter(bytes, position));
    }
    return text;
}

template <class Byte>
void FillMark(std::span<Byte> buffer) {
    // The count includes the mark's closing zero only if the buffer has 17 bytes or more. A buffer
    // of 8 gets "OVERFLOW" with no zero after it.
    const std::size_t count = std::min(buffer.size(), kOverflowMark.size());
    std::memcpy(buffer.data(), kOverflowMark.data(), count);
}

template <class Byte>
void CopyUtf8(std::optional<std::string_view> text, std::span<Byte> buffer) {
    if (!text || buffer.empty()) return;
    // Equal sizes are too long already, as the zero needs a place: a buffer of 8 takes at most 7
    // bytes of text.
    if (text->size() >= buffer.size()) {
        FillMark(buffer);
        return;
    }
    std::memcpy(buffer.data(), text->data(), text->size());
    buffer[text->size()] = 0;
}

}  // namespace

// Every caller gets the same string, so text left by one is seen by the next until `ClearFormater`
// runs.
std::string& Formater() {
    static std::string formater = [] {
        std::string text;
        text.reserve(kFormaterCapacity);
        return text;
    }();
    return formater;
}

void ClearFormater() {
    Formater().clear();
}

std::string BytesToString(std::string_view bytes) {
    return std::string(WithoutTrailingZeros(DecodeUtf8(bytes)));
}

std::optional<std::string> UTF8BytesToString(std::optional<std::string_view> bytes) {
    if (!bytes) return std::nullopt;
    return BytesToString(*bytes);
}

std::optional<std::string> ASCIIBytesToString(std::optional<std::string_view> bytes) {
    if (!bytes) return std::nullopt;
    std::string text(WithoutTrailingZeros(*bytes));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) > 127) c = '?';
    }
    return text;
}

std::string BytesToString_FindFristZero(std::optional<std::string_view> bytes) {
    if (!bytes) return {};
    // Without a zero byte `find` answers `npos`, and `substr` then takes everything.
    return DecodeUtf8(bytes->substr(0, bytes->find('\0')));
}

std::string GetBase64Str(std::optional<std::string_view> data) {
    // Made outside the `try` because the handler returns it as the fallback.
    std::string text = data ? BytesToString(*data) : std::string();
    try {
        // Thrown here so that missing input takes the same logged path as bad Base64; its count is
        // logged as -1.
        if (!data) throw std::invalid_argument("there are no bytes");
        const std::optional<Bytes> decoded = DecodeBase64(text);
        if (!decoded) throw std::invalid_argument("the text is not Base64");
        return DecodeUtf8(AsText(*decoded));
    } catch (const std::exception& error) {
        const long long count = data ? static_cast<long long>(data->size()) : -1;
        WriteLog(Severity::Error,
                 fmt::format("Get base 64 string wrong {}{}", error.what(), count));
        return text;
    }
}

std::string ToBase64StrBytes(std::string_view text) {
    return EncodeBase64(AsBytes(text));
}

std::string GetCutString(std::string_view text, int newLength, bool cutAtFront) {
    const std::u16string units = ToUtf16(text);
    if (newLength <= 0 || static_cast<std::size_t>(newLength) >= units.size()) {
        return std::string(text);
    }
    // The dots come on top of the kept units: "abcdef" cut to 3 gives "...def" or "abc...", six
    // units long.
    const auto kept = static_cast<std::size_t>(newLength);
    if (cutAtFront) return "..." + ToUtf8(units.substr(units.size() - kept));
    return ToUtf8(units.substr(0, kept)) + "...";
}

std::optional<std::string> GetRandomStr(std::optional<std::string_view> source, int length) {
    if (!source || length < 0) return std::nullopt;
    const std::u16string units = ToUtf16(*source);
    if (units.size() < static_cast<std::size_t>(length)) return std::nullopt;
    std::u16string drawn;
    for (int i = 0; i < length; ++i) {
        // Each draw is made from the whole source, so a unit can come up more than once. A length
        // of 0 makes no draw and gives an empty text, even for an empty source.
        drawn += units[static_cast<std::size_t>(Random::Range(0, static_cast<int>(units.size())))];
    }
    return ToUtf8(drawn);
}

void StringToUTF8Bytes(std::optional<std::string_view> text, std::span<std::uint8_t> buffer) {
    CopyUtf8(text, buffer);
}

void StringToUTF8Bytes(std::optional<std::string_view> text, std::span<std::int8_t> buffer) {
    CopyUtf8(text, buffer);
}

void FillErrorCodeToBuf(std::span<std::uint8_t> buffer) {
    FillMark(buffer);
}

void FillErrorCodeToSBuf(std::span<std::int8_t> buffer) {
    FillMark(buffer);
}

bool IsAvailableString(std::u16string_view text) {
    const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto isLow = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    // `i` stops on a high surrogate or an ordinary unit; a low one met here has no partner before
    // it. For 0xD800 followed by "a" the logged index is 1, where the tail was expected.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHigh(text[i])) {
            if (i + 1 == text.size()) return true;
            if (!isLow(text[i + 1])) {
                WriteLog(
                    Severity::Message,
                    fmt::format("invalid utf-16 sequence at {} (missing surrogate tail)", i + 1));
                return false;
            }
            // Steps over the tail just checked, which the next round would otherwise report as
            // lacking its head.
            ++i;
        } else if (isLow(text[i])) {
            WriteLog(Severity::Message,
                     fmt::format("invalid utf-16 sequence at {} (missing surrogate head)", i));
            return false;
        }
    }
    return true;
}

}  // namespace plume::StringHelper
