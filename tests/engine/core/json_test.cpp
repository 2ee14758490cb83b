/*
 * Checks the parsing of JSON text, with its error positions, and the strict conversion of JSON
 * values to engine types. A value of the wrong shape throws a DataError instead of being bent to
 * fit.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace plume {
namespace {

std::string ParseError(std::string_view text) {
    try {
        ParseJsonFile(text, "Forms/Shop.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, AllowsCommentsAndKeepsTheOrderOfMembers) {
    const Json json = ParseJsonFile(R"({
        // a comment
        "b": 1, /* another */ "a": 2
    })",
                                    "x.json");
    // "b" comes first because it was written first; sorted members would start with "a".
    EXPECT_EQ(json.begin().key(), "b");
    EXPECT_EQ(JsonAs<int>(json["a"]), 2);
}

TEST(Json, AParseErrorNamesFileLineAndColumn) {
    // The third line is `  "b" 2`, and the 2 that stands where a colon belongs is its seventh
    // character. Searching backwards from position 0 tests that the message starts with this text.
    EXPECT_EQ(ParseError("{\n  \"a\": 1,\n  \"b\" 2\n}").rfind("Forms/Shop.json:3:7: ", 0), 0U)
        << ParseError("{\n  \"a\": 1,\n  \"b\" 2\n}");
    EXPECT_EQ(ParseError("[1, 2").rfind("Forms/Shop.json:1:", 0), 0U);
}

TEST(Json, ReadsValuesOfTheRightShapeOnly) {
    // A real number is accepted as an int if it is whole, so 3.0 passes and 1.5 below does not.
    EXPECT_EQ(JsonAs<int>(Json(3.0)), 3);
    EXPECT_EQ(JsonAs<std::uint32_t>(Json(4000000000U)), 4000000000U);
    // One number fills all three parts of a vector, but a Rect further down refuses that short
    // form.
    EXPECT_EQ(JsonAs<Vec3>(Json(2)), Vec3(2));
    EXPECT_EQ(JsonAs<Vec2>(Json::parse("[1, 2.5]")), Vec2(1, 2.5F));
    EXPECT_EQ(JsonAs<Rect>(Json::parse("[1, 2, 3, 4]")), (Rect{{1, 2}, {3, 4}}));
    // The last two digits are alpha: 80 is 128 in decimal. With six digits alpha is 1.
    EXPECT_EQ(JsonAs<Color>(Json("#FF000080")), (Color{1, 0, 0, 128.0F / 255}));
    EXPECT_EQ(JsonAs<Color>(Json("#00ff00")), (Color{0, 1, 0, 1}));
    EXPECT_EQ(JsonAs<std::string>(Json("x")), "x");

    // 3000000000 is whole but above the largest int, 2147483647.
    const Json bad[] = {Json(1.5), Json("1"), Json(3000000000LL), Json(nullptr)};
    for (const Json& value : bad) EXPECT_THROW(JsonAs<int>(value), DataError) << value.dump();
    EXPECT_THROW(JsonAs<std::uint32_t>(Json(-1)), DataError);
    EXPECT_THROW(JsonAs<bool>(Json(1)), DataError);
    EXPECT_THROW(JsonAs<Vec2>(Json::parse("[1, 2, 3]")), DataError);
    EXPECT_THROW(JsonAs<Rect>(Json(1)), DataError);
    // In turn: no '#', four digits, letters that are not hexadecimal, and seven digits.
    for (const char* colour : {"FF0000", "#FF00", "#GG0000", "#FF0000F"}) {
        EXPECT_THROW(JsonAs<Color>(Json(colour)), DataError) << colour;
    }
    EXPECT_THROW(JsonElements(Json::object()), DataError);
    EXPECT_EQ(JsonElements(Json::parse("[1, 2]")).size(), 2U);
}

}  // namespace
}  // namespace plume
