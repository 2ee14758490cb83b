#include "framework/utilities/byte_conversion.h"

#include <algorithm>
#include <cstring>

#include "engine/core/strings.h"
#include "framework/files/file_manager.h"
#include "framework/strings/string_helper.h"

namespace plume::Utility {

namespace {

template <class Byte>
void CopyAndEnd(std::string_view text, std::span<Byte> buffer) {
    if (buffer.empty()) return;
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size()));
    buffer.back() = 0;
}

}  // namespace

void StringToByteArray(std::string_view text, std::span<std::uint8_t> buffer) {
    CopyAndEnd(text, buffer);
}

void StringToSByteArray(std::string_view text, std::span<std::int8_t> buffer) {
    CopyAndEnd(text, buffer);
}

std::vector<std::int8_t> ByteArrToSByte(std::span<const std::uint8_t> bytes) {
    std::vector<std::int8_t> converted(bytes.size());
    std::memcpy(converted.data(), bytes.data(), bytes.size());
    return converted;
}

std::vector<std::uint8_t> SByteArrToByte(std::span<const std::int8_t> bytes) {
    std::vector<std::uint8_t> converted(bytes.size());
    std::memcpy(converted.data(), bytes.data(), bytes.size());
    return converted;
}

std::optional<std::string> UTF8Convert(std::optional<std::string_view> bytes) {
    return StringHelper::UTF8BytesToString(bytes);
}

std::optional<std::string> UTF8Convert(std::span<const std::int8_t> bytes, int /*length*/) {
    const std::string converted(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return UTF8Convert(std::string_view(converted));
}

std::string BytesConvert(std::string_view text) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    return std::string(text);
}

std::string CreateMD5Hash(std::string_view text, MD5_STRING_CASE letterCase) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(text)) {
        ascii += unit > 0x7F ? '?' : static_cast<char>(unit);
    }
    const std::string digest = CFileManager::GetMd5(ascii);
    return letterCase == MD5_STRING_CASE::LOWER ? ToLowerAscii(digest) : digest;
}

}  // namespace plume::Utility
