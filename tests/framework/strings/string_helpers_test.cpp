#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "framework/strings/string_extension.h"
#include "framework/strings/string_helper.h"
#include "framework/strings/string_utils.h"

namespace plume {
namespace {

TEST(JavaHashCode, HashesUtf16UnitsAndWraps) {
    EXPECT_EQ(StringExtension::JavaHashCode(""), 0);
    EXPECT_EQ(StringExtension::JavaHashCode("abc"), 96354);
    EXPECT_EQ(StringExtension::JavaHashCodeIgnoreCase("ABC"), 96354);
    EXPECT_EQ(StringExtension::JavaHashCodeIgnoreCase("abc"), 96354);
    // Stored keys were made with these values: the first wraps past 32 bits, and the last
    // counts the two units of a character beyond the first plane.
    EXPECT_EQ(StringExtension::JavaHashCode("UIForm/Canvas_Loading"), -995374388);
    EXPECT_EQ(StringExtension::JavaHashCode("é"), 233);
    EXPECT_EQ(StringExtension::JavaHashCode("😀"), 1772899);
    EXPECT_NE(StringExtension::JavaHashCodeIgnoreCase("É"), StringExtension::JavaHashCode("é"));
}

TEST(JavaHashCode, LogsKeysOfThirtyUnitsAndStillHashesThem) {
    const LogCapture log;
    StringExtension::JavaHashCode(std::string(29, 'k'));
    EXPECT_TRUE(log.Lines().empty());
    const int hash = StringExtension::JavaHashCode(std::string(30, 'k'));
    EXPECT_EQ(log.Count("字符串长度超出范围:"), 1);
    EXPECT_EQ(hash, StringExtension::JavaHashCodeIgnoreCase(std::string(30, 'K')));
}

TEST(StringExtension, TellsNoTextFromAnEmptyOne) {
    EXPECT_EQ(StringExtension::RemoveExtension(std::nullopt), std::nullopt);
    EXPECT_EQ(StringExtension::RemoveExtension(""), "");
    EXPECT_EQ(StringExtension::RemoveExtension(".cfg"), "");
    EXPECT_EQ(StringExtension::RemoveExtension("a.b.png"), "a.b");
    EXPECT_EQ(StringExtension::GetFileExtension("README"), std::nullopt);
    EXPECT_EQ(StringExtension::GetFileExtension("name."), "");
    EXPECT_EQ(StringExtension::GetFileExtensionUpper("a.png"), "PNG");
    EXPECT_EQ(StringExtension::GetHierarchyName(nullptr), "<null>");
}

TEST(StringHelper, CutsCountingUtf16Units) {
    EXPECT_EQ(StringHelper::GetCutString("0123456789", 4, true), "...6789");
    EXPECT_EQ(StringHelper::GetCutString("0123456789", 4, false), "0123...");
    EXPECT_EQ(StringHelper::GetCutString("你好世界", 2, false), "你好...");
    EXPECT_EQ(StringHelper::GetCutString("short", 0, true), "short");
    EXPECT_EQ(StringHelper::GetCutString("short", 5, true), "short");
}

TEST(StringHelper, ATooSmallBufferGetsTheOverflowMark) {
    std::array<std::uint8_t, 4> small{};
    StringHelper::StringToUTF8Bytes("abcd", small);
    EXPECT_EQ(std::string(small.begin(), small.end()), "OVER");
    std::array<std::uint8_t, 5> fits{9, 9, 9, 9, 9};
    StringHelper::StringToUTF8Bytes("abcd", fits);
    EXPECT_EQ(std::string(fits.begin(), fits.end()), std::string("abcd\0", 5));
    std::array<std::uint8_t, 2> untouched{7, 7};
    StringHelper::StringToUTF8Bytes(std::nullopt, untouched);
    EXPECT_EQ(untouched[0], 7);
}

TEST(StringHelper, ConvertsBytesAndBase64) {
    EXPECT_EQ(StringHelper::BytesToString(std::string("abc\0\0", 5)), "abc");
    EXPECT_EQ(StringHelper::UTF8BytesToString(std::nullopt), std::nullopt);
    EXPECT_EQ(StringHelper::ASCIIBytesToString("a\xC3\xA9"), "a??");
    EXPECT_EQ(StringHelper::BytesToString_FindFristZero(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(StringHelper::ToBase64StrBytes("plume"), "cGx1bWU=");
    EXPECT_EQ(StringHelper::GetBase64Str("cGx1bWU="), "plume");
    const LogCapture log;
    EXPECT_EQ(StringHelper::GetBase64Str("not base64!"), "not base64!");
    EXPECT_EQ(log.Count("Get base 64 string wrong "), 1);
}

TEST(StringHelper, ChecksSurrogatePairs) {
    const LogCapture log;
    EXPECT_TRUE(StringHelper::IsAvailableString(u""));
    EXPECT_TRUE(StringHelper::IsAvailableString(u"a\U0001F600b"));
    EXPECT_TRUE(StringHelper::IsAvailableString(std::u16string(1, u'\xD83D')));
    EXPECT_FALSE(StringHelper::IsAvailableString(std::u16string{u'a', u'\xDE00'}));
    EXPECT_FALSE(StringHelper::IsAvailableString(std::u16string{u'\xD83D', u'a'}));
    EXPECT_EQ(log.Count("invalid utf-16 sequence at 1 (missing surrogate head)"), 1);
    EXPECT_EQ(log.Count("invalid utf-16 sequence at 1 (missing surrogate tail)"), 1);
}

TEST(StringUtils, ExpandsMarkupAndWritesColours) {
    EXPECT_EQ(StringUtils::ReplaceChar("#COs##FF0000#COv#Hot#COe# #B#x#Be#"),
              "<color=#FF0000>Hot</color> <b>x</b>");
    EXPECT_EQ(StringUtils::ReplaceChar(std::nullopt), "");
    EXPECT_EQ(StringUtils::ColorToHex({1, 0, 0, 1}), "FF0000FF");
    const Color back = StringUtils::HexToColor("FF000080");
    EXPECT_EQ(back.r, 1.0F);
    EXPECT_FLOAT_EQ(back.a, 128.0F / 255);
    EXPECT_THROW(StringUtils::HexToColor("FF00"), std::invalid_argument);
}

}  // namespace
}  // namespace plume
