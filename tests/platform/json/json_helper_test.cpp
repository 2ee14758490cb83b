/*
 * Checks how replies are read from JSON into records and how records are written back. Reading
 * returns an optional, and a text that does not fit gives an empty one and a log entry instead of
 * an exception. The envelope is read on its own, with its content kept as text that can be parsed
 * in a second step. Writing comes in two forms, compact through JsonHelper and indented through
 * JsonOrClass.
 */
#include "platform/json/json_helper.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/game_flags.h"
#include "framework/log_capture.h"
#include "platform/json/json_or_class.h"
#include "platform/ranking/ranking_records.h"

namespace plume {
namespace {

struct EnvelopeCase {
    const char* json;
    // Empty when the text must be refused; content is not compared then.
    std::optional<int> code;
    const char* content;
};

TEST(JsonHelper, ReadsTheReplyEnvelope) {
    // A code may be a number or digits in quotes, but 2.5 and "many" are refused. A null content
    // becomes an empty text, and an object becomes its own JSON text. Both members must be
    // present, so {"code":20000} alone fails.
    const EnvelopeCase cases[] = {
        {R"({"code":20000,"content":"abc"})", 20000, "abc"},
        {R"({"code":"20000","content":"abc"})", 20000, "abc"},
        {R"({"content":null,"code":1})", 1, ""},
        {R"({"code":20000,"content":{"a":[1,2]}})", 20000, R"({"a":[1,2]})"},
        {"error", std::nullopt, ""},
        {"{}", std::nullopt, ""},
        {R"({"code":20000})", std::nullopt, ""},
        {R"({"code":"many","content":""})", std::nullopt, ""},
        {R"({"code":2.5,"content":""})", std::nullopt, ""},
        {R"([20000,"abc"])", std::nullopt, ""},
    };
    for (const EnvelopeCase& test : cases) {
        SCOPED_TRACE(test.json);
        LogCapture log;
        const std::optional<JsonObject> envelope = JsonHelper::JsonToJObject(test.json);
        ASSERT_EQ(envelope.has_value(), test.code.has_value());
        if (envelope) {
            EXPECT_EQ(envelope->code, *test.code);
            EXPECT_EQ(envelope->content, test.content);
            EXPECT_EQ(log.Count("解析json错误"), 0);
        } else {
            EXPECT_EQ(log.Count("解析json错误:type=JsonObject,json="), 1);
            // A refusal writes exactly two lines: the one with the type and the text, and one
            // more.
            EXPECT_EQ(log.Lines().size(), 2U);
        }
    }
}

TEST(JsonHelper, ReadsRecordsLenientlyAsTheServiceSendsThem) {
    // The number 310 is read into a text field as "310", the unknown member "extra" is passed
    // over, and the empty object still makes a row whose fields are empty.
    const std::optional<RankDTO> list = JsonHelper::JsonToObject<RankDTO>(
        R"({"rankList":[{"country":"de","score":310,"userName":"Ada","extra":1},{}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rankList.size(), 2U);
    EXPECT_EQ(list->rankList[0].score, "310");
    EXPECT_EQ(list->rankList[0].mobileId, "");
    EXPECT_EQ(list->rankList[1].userName, "");

    LogCapture log;
    // Leniency ends at the shape. An object in place of the list, or a list in place of a text,
    // fails the whole read and not just the row.
    EXPECT_FALSE(JsonHelper::JsonToObject<RankDTO>(R"({"rankList":{"country":"de"}})"));
    EXPECT_FALSE(JsonHelper::JsonToObject<RankDTO>(R"({"rankList":[{"userName":[]}]})"));
    EXPECT_EQ(log.Count("解析json错误:type=RankDTO"), 2);
}

TEST(JsonHelper, RefusesATextNestedTooDeepBeforeItIsBuilt) {
    // A member after a deep one makes the reader copy the deep one, and reading the envelope's
    // content writes it out: each recurses once a level.
    constexpr int kLevels = 200'000;
    // Builds {"a":{"a": ... 1}} with 200,000 levels, deep enough to exhaust the stack if a reader
    // recursed once a level.
    std::string objects;
    for (int level = 0; level < kLevels; ++level) objects += R"({"a":)";
    objects += "1" + std::string(kLevels, '}');
    const std::string lists = std::string(kLevels, '[') + std::string(kLevels, ']');

    LogCapture log;
    EXPECT_FALSE(JsonHelper::JsonToObject<RankDTO>(R"({"rankList":[{"mobileId":)" + objects +
                                                   R"(,"score":"1"}]})"));
    // The same deep list is tried under content and under code, because the two members are
    // handled differently once parsed.
    EXPECT_FALSE(JsonHelper::JsonToJObject(R"({"code":20000,"content":)" + lists + "}"));
    EXPECT_FALSE(JsonHelper::JsonToJObject(R"({"content":"","code":)" + lists + "}"));
    EXPECT_EQ(log.Count("nested deeper than"), 3);

    // What the protocols send stays well within the bound.
    std::string shallow =
        R"({"code":20000,"content":)" + std::string(60, '[') + std::string(60, ']') + "}";
    // Sixty lists inside the envelope's object make 61 levels, which must still be accepted.
    EXPECT_TRUE(JsonHelper::JsonToJObject(shallow));
}

TEST(JsonHelper, WritesMembersInTheirOrderAndLeavesOutATextThatIsNone) {
    Mobile record;
    const std::string compact = JsonHelper::ObjectToJson(record);
    // In a new record screenWH is none, so the member is missing altogether and dpi follows
    // screenInch directly. Set to an empty text, it is written as "".
    EXPECT_EQ(compact.find("screenWH"), std::string::npos);
    EXPECT_NE(compact.find(R"("phoneModel":"gg","screenInch":0.0,"dpi":0,)"), std::string::npos);
    record.screenWH = "";
    record.screenInch = 5.5F;
    EXPECT_NE(JsonHelper::ObjectToJson(record).find(R"("screenInch":5.5,"screenWH":"","dpi")"),
              std::string::npos);

    // This writer indents by two spaces, and the members follow the order of the record's fields,
    // not the alphabet.
    EXPECT_EQ(JsonOrClass().ClassToJson(RankInputAgr{"Ada", 7, "coin_rank"}),
              "{\n  \"userName\": \"Ada\",\n  \"score\": 7,\n  \"rankName\": \"coin_rank\"\n}");
}

TEST(JsonOrClass, ReadsAListOfRecordsFromTheirTexts) {
    const JsonOrClass reader;
    // The argument holds bare objects parted by a comma, without the brackets of a list; the
    // reader treats them as one list and returns two rows.
    const auto rows =
        reader.JsonToClass<RankCofigDTO>(R"({"userName":"a"},{"userName":"b","score":"2"})");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2U);
    EXPECT_EQ((*rows)[1].score, "2");
    LogCapture log;
    EXPECT_FALSE(reader.JsonToClass<RankCofigDTO>("{"));
}

}  // namespace
}  // namespace plume
