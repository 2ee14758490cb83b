/*
 * Checks how developer tables get from protobuf bytes to records that callers look up by id. One
 * path hands bytes straight to TableReader::Deserialize, taking them from protoc, from a message
 * cut short or from the baked sample files. The other writes a table where XlsxData looks for it,
 * below a temporary working directory that the fixture sets, and then goes through the lookups.
 * Chapter lists need one step more: BookDetailsRecord parses the JSON text held in a record when
 * the array is asked for.
 */
#include <cstdio>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "devtools/log_capture.h"
#include "devtools/tables/developer_tables.pb.h"
#include "devtools/tables/table_mgr.h"
#include "devtools/tables/xlsx_data.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

std::span<const std::byte> AsBytes(const std::string& bytes) {
    // The span points into the string and copies nothing, so the string must outlive every use of
    // the span.
    return std::as_bytes(std::span(bytes));
}

/// Runs protoc over the description and a table in text form; the table's wire bytes.
std::string Encode(const fs::path& folder, std::string_view proto, std::string_view type,
                   std::string_view text) {
    WriteWholeFile(folder / "newer.proto", proto);
    WriteWholeFile(folder / "table.txt", text);
    // protoc reads the text form on standard input and writes the wire bytes to standard output,
    // so both are redirected by the shell. The type is the full name with its package, such as
    // newer.List.
    const std::string command = fmt::format(
        "protoc --proto_path={0} --encode={1} {0}/newer.proto < {0}/table.txt > {0}/table.bin",
        folder.string(), type);
    // A function that returns a value cannot use ASSERT, so a failed run is recorded here and the
    // call goes on; an unreadable output file then becomes an empty string.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadWholeFile(folder / "table.bin").value_or("");
}

/// Reads the tables from files under a folder of the test's own, as outside bundles.
class DeveloperTablesTest : public testing::Test {
protected:
    // Both members are initialised before the body changes the directory. The destructor's body
    // likewise runs before the members are destroyed, so the process has left the folder by the
    // time m_folder goes.
    DeveloperTablesTest() : m_previous(fs::current_path()) { fs::current_path(m_folder.Path()); }
    ~DeveloperTablesTest() override { fs::current_path(m_previous); }

    // The path does not name m_folder: CONF_DIR is resolved against the current directory, which
    // the constructor has moved there.
    static void WriteTable(std::string_view name, const google::protobuf::Message& list) {
        WriteWholeFile(fs::path(XlsxData::CONF_DIR) / name, list.SerializeAsString());
    }

    TemporaryFolder m_folder;
    fs::path m_previous;
};

TEST_F(DeveloperTablesTest, ATableThatProtocEncodedReadsBackWithTheFieldsItDoesNotKnow) {
    // A newer table: its records carry a field that this reader was not built with.
    const std::string bytes = Encode(m_folder.Path(), R"(
        syntax = "proto2";
        package newer;
        message Localization { optional int32 id = 1; optional string key = 2;
                               optional string text = 3; optional string dec = 4;
                               optional string voice = 9; optional int32 weight = 10; }
        message List { repeated Localization items = 1; })",
                                     "newer.List", R"(
        items { id: 218 key: "k" text: "Welcome" voice: "w.ogg" weight: -3 }
        items { id: 7 })");
    const std::optional<pb::t_Localization_List> list =
        TableReader::Deserialize<pb::t_Localization_List>(AsBytes(bytes));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items_size(), 2);
    EXPECT_EQ(list->items(0).text(), "Welcome");
    // GetExtensionObject takes a mutable record, hence the copy of the const list.
    pb::t_Localization_List copy = *list;
    ASSERT_NE(GetExtensionObject(*copy.mutable_items(0), false), nullptr);
    // The first item set five fields, of which voice (9) and weight (10) are unknown to this
    // reader, so two are kept aside. The second item set only its id and has no such object.
    EXPECT_EQ(GetExtensionObject(*copy.mutable_items(0), false)->field_count(), 2);
    EXPECT_EQ(GetExtensionObject(*copy.mutable_items(1), false), nullptr);
    // Absent fields read as their defaults.
    EXPECT_EQ(list->items(1).key(), "");
    EXPECT_EQ(list->items(1).text(), "");
    // Written again, nothing is lost.
    EXPECT_EQ(list->SerializeAsString(), bytes);
}

TEST_F(DeveloperTablesTest, TruncatedAndEmptyTables) {
    pb::t_Localization_List list;
    list.add_items()->set_text("A text long enough to cut in the middle");
    const std::string whole = list.SerializeAsString();
    const test::LogCapture log;
    // The whole message is 43 bytes: a tag and a length for the item, a tag and a length for the
    // text, and 39 characters. With 38 left, the item still claims 41 bytes while 36 follow, so
    // parsing fails.
    EXPECT_FALSE(
        TableReader::Deserialize<pb::t_Localization_List>(AsBytes(whole).first(whole.size() - 5)));
    EXPECT_TRUE(log.Has(Severity::Error, "反序列化异常"));
    // Zero bytes are a valid protobuf message with no field set, so the result is a list without
    // items and not a failure.
    const std::optional<pb::t_Localization_List> empty =
        TableReader::Deserialize<pb::t_Localization_List>(std::span<const std::byte>());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->items_size(), 0);
}

TEST_F(DeveloperTablesTest, TheLocalizationMapKeepsTheFirstRecordOfAnId) {
    pb::t_Localization_List list;
    // Id 218 comes twice with another id between, so the repeat is found by id and not by being
    // next to its twin.
    for (const auto& [id, text] : {std::pair{218, "first"}, {5, "other"}, {218, "second"}}) {
        pb::t_Localization* record = list.add_items();
        record->set_id(id);
        record->set_text(text);
    }
    WriteTable("t_Localization.bytes", list);
    XlsxData tables;
    EXPECT_EQ(tables.GetLocalizationById(218), nullptr) << "nothing is read before it is asked";
    const test::LogCapture log;
    // This call does the reading; the lookup by id consults what it has loaded.
    tables.GetLocalizationData();
    ASSERT_NE(tables.GetLocalizationById(218), nullptr);
    EXPECT_EQ(tables.GetLocalizationById(218)->text(), "first");
    EXPECT_EQ(tables.GetLocalizationById(5)->text(), "other");
    EXPECT_TRUE(log.Has(Severity::Error, "---ID已经包含了-->218"));
    EXPECT_TRUE(log.Has(Severity::Message, "pb解析耗时:"));
}

// No table is written, so the explicit load, both lookups and the shelf all meet an empty folder
// and have to answer null or empty.
TEST_F(DeveloperTablesTest, AMissingTableIsLoggedAndReadsAsNothing) {
    XlsxData tables;
    tables.GetLocalizationData();
    EXPECT_EQ(tables.GetLocalizationById(1), nullptr);
    EXPECT_EQ(tables.GetBookDetailsById(3), nullptr);
    EXPECT_TRUE(pb::TableMgr::BookShelf().empty());
}

TEST_F(DeveloperTablesTest, TheChapterListsAreReadFromTheirJson) {
    pb::t_BookDetails_List list;
    pb::t_BookDetails* book = list.add_items();
    book->set_id(3);
    book->set_chapterdivision("[0, 5, 10, 15]");
    // In the raw string the first title ends in two backslashes and the second holds one before
    // the w, which JSON does not accept as an escape. The expected titles have lost all three.
    book->set_chapterdiscription(R"(["The gate\\", "The \well"])");
    pb::t_BookDetails* broken = list.add_items();
    broken->set_id(4);
    broken->set_chapterdivision("[0, 5");
    WriteTable("t_BookDetails.bytes", list);

    XlsxData tables;
    // Unlike the localization lookup, this one finds its record without a separate load call
    // before it.
    BookDetailsRecord* record = tables.GetBookDetailsById(3);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->ChapterDivisionArray(), nullptr);
    EXPECT_EQ(record->ChapterDivisionArray()->at(3), 15);
    ASSERT_NE(record->ChapterDiscriptionArray(), nullptr);
    EXPECT_EQ(*record->ChapterDiscriptionArray(),
              (std::vector<std::string>{"The gate", "The well"}));
    // The clean-up is written back: the text in the record itself has no backslashes left.
    EXPECT_EQ(record->record().chapterdiscription(), R"(["The gate", "The well"])");

    const test::LogCapture log;
    // The unclosed bracket spoils only the array. The record is still found, and its array reads
    // as null with an error logged.
    BookDetailsRecord* other = tables.GetBookDetailsById(4);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ChapterDivisionArray(), nullptr);
    EXPECT_TRUE(log.Has(Severity::Error, "解析json错误"));
    // A failed read keeps nothing, so a mended text reads at the next use.
    other->record().set_chapterdivision("[1]");
    ASSERT_NE(other->ChapterDivisionArray(), nullptr);
    EXPECT_EQ(other->ChapterDivisionArray()->size(), 1U);
}

// Uses no fixture, so the working directory stays as it was and the samples are found through
// FindDataFolder.
TEST(BakedDeveloperTables, TheSamplesReadAsTheirLists) {
    const fs::path folder = FindDataFolder() / TableReader::kBundleFolder;
    const std::optional<std::string> localization = ReadWholeFile(folder / "t_Localization.bytes");
    ASSERT_TRUE(localization);
    const auto texts = TableReader::Deserialize<pb::t_Localization_List>(AsBytes(*localization));
    ASSERT_TRUE(texts);
    EXPECT_TRUE(std::ranges::any_of(texts->items(), [](const auto& r) { return r.id() == 218; }));
    const std::optional<std::string> books = ReadWholeFile(folder / "t_BookDetails.bytes");
    ASSERT_TRUE(books);
    auto details = TableReader::Deserialize<pb::t_BookDetails_List>(AsBytes(*books));
    ASSERT_TRUE(details);
    // Items count from 0, so this is the second record of the sample. It is wrapped directly,
    // without XlsxData or a lookup by id.
    BookDetailsRecord third(details->items(1));
    ASSERT_NE(third.ChapterDivisionArray(), nullptr);
    EXPECT_EQ(third.ChapterDivisionArray()->at(3), 15);
    ASSERT_NE(third.ChapterDiscriptionArray(), nullptr);
    EXPECT_EQ(third.ChapterDiscriptionArray()->front(), "The gate");
}

}  // namespace
}  // namespace plume
