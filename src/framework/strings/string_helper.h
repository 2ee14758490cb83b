#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Conversions between text and bytes. Bytes are held in a `std::string`; text is UTF-8, and
/// lengths in UTF-16 units where a rule counts them.
namespace plume::StringHelper {

/// What a too small buffer gets: these 16 bytes and a zero, as far as the buffer reaches.
inline constexpr std::string_view kOverflowMark{"OVERFLOW0XCCCCCC\0", 17};

/// A shared text builder for the main thread.
std::string& Formater();
void ClearFormater();

/// The bytes as UTF-8, bad sequences replaced, without the zero bytes at the end.
std::string BytesToString(std::string_view bytes);
/// None for none.
std::optional<std::string> UTF8BytesToString(std::optional<std::string_view> bytes);
/// Bytes above 127 read as "?"; none for none.
std::optional<std::string> ASCIIBytesToString(std::optional<std::string_view> bytes);
/// The UTF-8 text before the first zero byte; the empty text for none.
std::string BytesToString_FindFristZero(std::optional<std::string_view> bytes);

/// The UTF-8 text that the Base64 text in the bytes encodes. A failure is logged and gives the
/// bytes' own text.
std::string GetBase64Str(std::optional<std::string_view> data);
/// The UTF-8 bytes of the Base64 text of the text's UTF-8 bytes.
std::string ToBase64StrBytes(std::string_view text);

/// With a `newLength` below the text's length in units: "..." and the last units when
/// `cutAtFront`, otherwise the first units and "...". Any other length keeps the text.
std::string GetCutString(std::string_view text, int newLength, bool cutAtFront);
/// `length` units drawn from the source's units with the engine's generator; none for no
/// source, a negative length or a source shorter than it.
std::optional<std::string> GetRandomStr(std::optional<std::string_view> source, int length);

/// The text's UTF-8 bytes and a zero at the buffer's front; the overflow mark when they and the
/// zero do not fit. None changes nothing.
void StringToUTF8Bytes(std::optional<std::string_view> text, std::span<std::uint8_t> buffer);
void StringToUTF8Bytes(std::optional<std::string_view> text, std::span<std::int8_t> buffer);
void FillErrorCodeToBuf(std::span<std::uint8_t> buffer);
void FillErrorCodeToSBuf(std::span<std::int8_t> buffer);

/// Whether every surrogate pair is whole; the first fault is logged with its index. A high
/// surrogate at the very end passes.
bool IsAvailableString(std::u16string_view text);

}  // namespace plume::StringHelper
