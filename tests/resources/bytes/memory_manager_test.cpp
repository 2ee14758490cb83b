/*
 * Checks how the memory manager lays out values in a byte array and how it refuses bad requests.
 * Reads and writes share an offset passed by reference, which moves past each value on success, so
 * the tests chain calls and set it back to 0 before reading. A refused call throws and must leave
 * both the offset and the bytes as they were.
 */
#include "resources/bytes/memory_manager.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace plume {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MemoryManager, NumbersAreLittleEndianAndReadBack) {
    // Room for exactly 2 + 8 + 4 + 1 bytes.
    Bytes data(15);
    int at = 0;
    CMemoryManager::WriteShort(-1, data, at);
    CMemoryManager::WriteLong(4294967298, data, at);
    CMemoryManager::WriteInt(-2, data, at);
    CMemoryManager::WriteByte(200, data, at);
    EXPECT_EQ(at, 15);
    // The long starts behind the 2-byte short. 4294967298 is 2^32 + 2, so its low word is 2 and
    // its high word is 1.
    EXPECT_EQ(Bytes(data.begin() + 2, data.begin() + 10), (Bytes{2, 0, 0, 0, 1, 0, 0, 0}));

    at = 0;
    // A short reads back unsigned, so the -1 written above returns as 65535; the int keeps its
    // sign.
    EXPECT_EQ(CMemoryManager::ReadShort(data, at), 65535);
    EXPECT_EQ(CMemoryManager::ReadLong(data, at), 4294967298);
    EXPECT_EQ(CMemoryManager::ReadInt(data, at), -2);
    EXPECT_EQ(CMemoryManager::ReadByte(data, at), 200);
    EXPECT_EQ(at, 15);
}

// The high word of -5 is -1 and the low word is 4294967291, which add up to -5. A low word added
// as a signed number would come out 2^32 too small.
TEST(MemoryManager, NegativeLongKeepsItsLowWordUnsigned) {
    Bytes data(8);
    int at = 0;
    CMemoryManager::WriteLong(-5, data, at);
    at = 0;
    EXPECT_EQ(CMemoryManager::ReadLong(data, at), -5);
}

TEST(MemoryManager, TextIsLengthThenUtf8) {
    Bytes data(6);
    int at = 0;
    CMemoryManager::WriteString("\xC3\xA9", data, at);
    EXPECT_EQ(at, 4);
    // The 2-byte length counts bytes, not characters: this one character takes two.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 4), (Bytes{2, 0, 0xC3, 0xA9}));
    at = 0;
    EXPECT_EQ(CMemoryManager::ReadString(data, at), "\xC3\xA9");
    EXPECT_EQ(at, 4);
}

TEST(MemoryManager, TooLongTextIsRefusedBeforeAnyByteIsWritten) {
    const std::string longest(CMemoryManager::kMaxStringBytes, 'a');
    Bytes data(longest.size() + 3, 7);
    int at = 0;
    CMemoryManager::WriteString(longest, data, at);
    at = 0;
    EXPECT_EQ(CMemoryManager::ReadString(data, at), longest);

    const std::string tooLong(CMemoryManager::kMaxStringBytes + 1, 'b');
    // The array has room for the whole text, so only the length limit can cause the refusal. The
    // filler 7 shows whether the length or the text was touched.
    Bytes big(tooLong.size() + 2, 7);
    at = 0;
    EXPECT_THROW(CMemoryManager::WriteString(tooLong, big, at), std::length_error);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(big[0], 7);
    EXPECT_EQ(big[2], 7);
}

TEST(MemoryManager, AccessPastEitherEndThrowsAndMovesNothing) {
    Bytes data(6, 9);
    struct Case {
        const char* what;
        int offset;
        void (*access)(Bytes&, int&);
    };
    // Against six bytes, the int at 3 would end at 7, the long needs 8, and the text needs 2 + 5 =
    // 7.
    const std::array cases{
        Case{"int over the end", 3, [](Bytes& d, int& at) { CMemoryManager::WriteInt(1, d, at); }},
        Case{"long over the end", 0,
             [](Bytes& d, int& at) { CMemoryManager::WriteLong(1, d, at); }},
        Case{"negative offset", -1, [](Bytes& d, int& at) { CMemoryManager::WriteByte(1, d, at); }},
        Case{"text over the end", 0,
             [](Bytes& d, int& at) { CMemoryManager::WriteString("12345", d, at); }},
        Case{"read over the end", 4, [](Bytes& d, int& at) { CMemoryManager::ReadInt(d, at); }},
        Case{"text length beyond the data", 0,
             [](Bytes& d, int& at) {
                 // The length says 200 but two bytes follow. The offset must stay at 0 even though
                 // the length itself could be read.
                 d = {200, 0, 1, 2};
                 CMemoryManager::ReadString(d, at);
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes copy = data;
        int at = c.offset;
        EXPECT_THROW(c.access(copy, at), std::out_of_range);
        EXPECT_EQ(at, c.offset);
        // The last case replaces its array with a shorter one, so there is nothing to compare.
        if (copy.size() == data.size()) {
            EXPECT_EQ(copy, data);
        }
    }
}

TEST(MemoryManager, DateTimeTicksOutsideTheCalendarReadAsZero) {
    Bytes data(8);
    // The upper limit is itself outside the range. A value that comes back as 0 still uses up its
    // 8 bytes.
    for (const std::int64_t ticks :
         {std::int64_t{0}, std::int64_t{-3}, CMemoryManager::kMaxDateTimeTicks}) {
        int at = 0;
        CMemoryManager::WriteDateTime(ticks, data, at);
        at = 0;
        EXPECT_EQ(CMemoryManager::ReadDateTime(data, at), 0);
        EXPECT_EQ(at, 8);
    }
    int at = 0;
    CMemoryManager::WriteDateTime(621355968000000000, data, at);
    at = 0;
    EXPECT_EQ(CMemoryManager::ReadDateTime(data, at), 621355968000000000);
}

TEST(MemoryManager, CopyRefusesShortArrays) {
    Bytes dst{1, 2, 3};
    const Bytes src{4, 5, 6, 7};
    // The source has four bytes but the target only three, and nothing is copied, not even the
    // part that fits.
    EXPECT_FALSE(CMemoryManager::Copy(dst, src, 4));
    EXPECT_EQ(dst, (Bytes{1, 2, 3}));
    EXPECT_TRUE(CMemoryManager::Copy(dst, src, 2));
    EXPECT_EQ(dst, (Bytes{4, 5, 3}));
}

}  // namespace
}  // namespace plume
