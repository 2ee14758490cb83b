#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Conversions between texts and byte buffers. Bytes are held in a `std::string`.
namespace plume::Utility {

enum class MD5_STRING_CASE { UPPER, LOWER };

/// Copies as many of the text's UTF-8 bytes as fit to the buffer's front, and then sets the
/// buffer's last byte to 0.
void StringToByteArray(std::string_view text, std::span<std::uint8_t> buffer);
void StringToSByteArray(std::string_view text, std::span<std::int8_t> buffer);
std::vector<std::int8_t> ByteArrToSByte(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> SByteArrToByte(std::span<const std::int8_t> bytes);

/// The bytes as UTF-8 text; none for none.
std::optional<std::string> UTF8Convert(std::optional<std::string_view> bytes);
/// The whole buffer, whatever the length says.
std::optional<std::string> UTF8Convert(std::span<const std::int8_t> bytes, int length);
/// The text's UTF-8 bytes without the zeros at its end.
std::string BytesConvert(std::string_view text);

/// MD5 of the text in ASCII, each unit beyond it as "?", in 32 hexadecimal digits.
std::string CreateMD5Hash(std::string_view text, MD5_STRING_CASE letterCase);

}  // namespace plume::Utility
