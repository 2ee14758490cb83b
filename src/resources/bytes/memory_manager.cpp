/*
 * Turns numbers, texts and tick counts into bytes and back by shifting, so the processor's own
 * byte order never matters. The reads and writes all pass through `Window`, directly or by way of
 * the two unsigned helpers, and `offset` moves only after that check. Signed values travel as
 * their unsigned bit patterns and are cast back on reading. `Copy` stands apart: it has no
 * position and reports a bad length by its result instead of throwing.
 */
#include "resources/bytes/memory_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace plume {

namespace {

/// The bytes from `offset` on, `count` long; throws when they do not all lie in the array.
template <class Byte>
std::span<Byte> Window(std::span<Byte> data, int offset, std::size_t count) {
    // The subtraction is unsigned, so it comes only after `offset` is known to lie within the
    // array; otherwise it would wrap to a huge number. With 10 bytes, offset 8 and count 4, 10 - 8
    // = 2 is less than 4 and it throws. Offset 10 with count 0 passes and gives an empty span.
    if (offset < 0 || static_cast<std::size_t>(offset) > data.size() ||
        data.size() - static_cast<std::size_t>(offset) < count) {
        throw std::out_of_range(
            fmt::format("{} bytes at {} lie outside an array of {}", count, offset, data.size()));
    }
    return data.subspan(static_cast<std::size_t>(offset), count);
}

void PutUnsigned(std::uint64_t value, std::size_t count, std::span<std::uint8_t> data,
                 int& offset) {
    const std::span<std::uint8_t> bytes = Window(data, offset, count);
    // The cast keeps the low 8 bits of each shifted value: 0x1234 in 2 bytes is stored as 0x34,
    // then 0x12.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    offset += static_cast<int>(count);
}

std::uint64_t GetUnsigned(std::size_t count, std::span<const std::uint8_t> data, int& offset) {
    const std::span<const std::uint8_t> bytes = Window(data, offset, count);
    std::uint64_t value = 0;
    // Each byte is widened to 64 bits before the shift, because the upper bytes of an 8-byte value
    // move by 32 bits and more.
    for (std::size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    offset += static_cast<int>(count);
    return value;
}

}  // namespace

void CMemoryManager::WriteByte(std::uint8_t value, std::span<std::uint8_t> data, int& offset) {
    PutUnsigned(value, 1, data, offset);
}

void CMemoryManager::WriteShort(std::int16_t value, std::span<std::uint8_t> data, int& offset) {
    PutUnsigned(static_cast<std::uint16_t>(value), 2, data, offset);
}

void CMemoryManager::WriteInt(std::int32_t value, std::span<std::uint8_t> data, int& offset) {
    PutUnsigned(static_cast<std::uint32_t>(value), 4, data, offset);
}

void CMemoryManager::WriteLong(std::int64_t value, std::span<std::uint8_t> data, int& offset) {
    // Checked whole first, so that a long that does not fit leaves no half behind.
    Window(data, offset, 8);
    WriteInt(static_cast<std::int32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFU), data,
             offset);
    WriteInt(static_cast<std::int32_t>(value >> 32), data, offset);
}

int CMemoryManager::ReadByte(std::span<const std::uint8_t> data, int& offset) {
    return static_cast<int>(GetUnsigned(1, data, offset));
}

int CMemoryManager::ReadShort(std::span<const std::uint8_t> data, int& offset) {
    // Nothing extends the sign, so a -1 from `WriteShort` comes back as 65535. `ReadString` relies
    // on this for lengths above 32767.
    return static_cast<int>(GetUnsigned(2, data, offset));
}

std::int32_t CMemoryManager::ReadInt(std::span<const std::uint8_t> data, int& offset) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetUnsigned(4, data, offset)));
}

std::int64_t CMemoryManager::ReadLong(std::span<const std::uint8_t> data, int& offset) {
    Window(data, offset, 8);
    // Both halves turn unsigned before they are joined; a low half with its top bit set would
    // otherwise fill the high half with ones.
    const auto low = static_cast<std::uint32_t>(ReadInt(data, offset));
    const auto high = static_cast<std::uint32_t>(ReadInt(data, offset));
    return static_cast<std::int64_t>((std::uint64_t{high} << 32) | low);
}

void CMemoryManager::WriteString(std::string_view str, std::span<std::uint8_t> data, int& offset) {
    // A longer text would store a wrapped length and leave the stream unreadable after it.
    if (str.size() > kMaxStringBytes) {
        throw std::length_error(
            fmt::format("a text of {} bytes does not fit a 16-bit length", str.size()));
    }
    // Length and text are checked as one range, so no length is left behind without its text.
    // "coins" needs 2 + 5 = 7 bytes.
    const std::span<std::uint8_t> bytes = Window(data, offset, 2 + str.size());
    std::transform(str.begin(), str.end(), bytes.begin() + 2,
                   [](char c) { return static_cast<std::uint8_t>(c); });
    int at = offset;
    WriteShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(str.size())), data, at);
    offset += static_cast<int>(2 + str.size());
}

std::string CMemoryManager::ReadString(std::span<const std::uint8_t> data, int& offset) {
    // The length is read through a copy of the position, so if the text runs past the end,
    // `offset` still points at the length.
    int at = offset;
    const auto count = static_cast<std::size_t>(ReadShort(data, at));
    const std::span<const std::uint8_t> bytes = Window(data, at, count);
    offset = at + static_cast<int>(count);
    return {bytes.begin(), bytes.end()};
}

void CMemoryManager::WriteDateTime(std::int64_t ticks, std::span<std::uint8_t> data, int& offset) {
    PutUnsigned(static_cast<std::uint64_t>(ticks), 8, data, offset);
}

std::int64_t CMemoryManager::ReadDateTime(std::span<const std::uint8_t> data, int& offset) {
    const auto ticks = static_cast<std::int64_t>(GetUnsigned(8, data, offset));
    // The 8 bytes count as read even when the result is replaced by 0, so the next field is still
    // found.
    return ticks > 0 && ticks < kMaxDateTimeTicks ? ticks : 0;
}

bool CMemoryManager::Copy(std::span<std::uint8_t> dst, std::span<const std::uint8_t> src,
                          std::uint32_t length) {
    if (dst.size() < length || src.size() < length) return false;
    std::copy_n(src.begin(), length, dst.begin());
    return true;
}

}  // namespace plume
