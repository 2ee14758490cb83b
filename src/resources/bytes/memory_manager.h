#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plume {

/// Writes and reads numbers, texts and date-times at a moving position in a byte array, least
/// significant byte first, so that the layout is the same on every machine. Each call advances
/// `offset` by the bytes it used. An access past either end throws `std::out_of_range` before any
/// byte moves, and the position stays where it was.
///
///     int at = 0;
///     CMemoryManager::WriteString("coins", data, at);
///     CMemoryManager::WriteInt(120, data, at);
class CMemoryManager {
public:
    /// The longest text that fits its 16-bit length, in bytes of UTF-8.
    static constexpr std::size_t kMaxStringBytes = 65535;
    /// Ticks of 100 ns from 0001-01-01 to the last tick of 9999-12-31.
    static constexpr std::int64_t kMaxDateTimeTicks = 3155378975999999999;

    static void WriteByte(std::uint8_t value, std::span<std::uint8_t> data, int& offset);
    static void WriteShort(std::int16_t value, std::span<std::uint8_t> data, int& offset);
    static void WriteInt(std::int32_t value, std::span<std::uint8_t> data, int& offset);
    /// The low 32 bits, then the high 32 bits.
    static void WriteLong(std::int64_t value, std::span<std::uint8_t> data, int& offset);

    /// 0 to 255.
    static int ReadByte(std::span<const std::uint8_t> data, int& offset);
    /// 0 to 65535: the two bytes unsigned.
    static int ReadShort(std::span<const std::uint8_t> data, int& offset);
    static std::int32_t ReadInt(std::span<const std::uint8_t> data, int& offset);
    static std::int64_t ReadLong(std::span<const std::uint8_t> data, int& offset);

    /// A 16-bit length, then the UTF-8 bytes, with no terminator. A text longer than
    /// `kMaxStringBytes` throws `std::length_error` and writes nothing.
    static void WriteString(std::string_view str, std::span<std::uint8_t> data, int& offset);
    static std::string ReadString(std::span<const std::uint8_t> data, int& offset);

    /// A date-time as its 64-bit count of 100 ns ticks since 0001-01-01 00:00:00.
    static void WriteDateTime(std::int64_t ticks, std::span<std::uint8_t> data, int& offset);
    /// The tick count; one that is not strictly between the first and the last representable
    /// date-time reads as 0, the zero date-time.
    static std::int64_t ReadDateTime(std::span<const std::uint8_t> data, int& offset);

    /// Copies the first `length` bytes of `src` to the start of `dst`; false, copying nothing,
    /// when either is shorter.
    static bool Copy(std::span<std::uint8_t> dst, std::span<const std::uint8_t> src,
                     std::uint32_t length);
};

}  // namespace plume
