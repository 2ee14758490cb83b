/*
 * Checks the language bake in two ways: single tables go straight to CheckedLanguageTable, and
 * whole folders go through BakeLanguage, whose output is read back with the game's own parser.
 * Entry makes the input, a table with id 21 in the languages that the manager knows, where one
 * language can be left out or given another text.
 */
#include "bake/language/language_stage.h"

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "ui/text/localization_manager.h"

namespace plume::bake {
namespace {

using Manager = LocalizationManager;

/// An entry of one id with the text in every language, and an exception for one of them.
std::string Entry(const std::string& text, const std::string& odd = "",
                  const std::string& oddText = "") {
    std::string members;
    for (int code = 0; code < Manager::kLanguageCount; ++code) {
        const std::string name(Manager::NameOf(Manager::LanguagesCode(code)));
        // Naming a language without a text for it leaves that language out, which is how a test
        // gets an incomplete entry.
        if (name == odd && oddText.empty()) continue;
        if (!members.empty()) members += ", ";
        members += fmt::format(R"("{}": "{}")", name, name == odd ? oddText : text);
    }
    // Doubled braces come out of fmt as single ones. The texts are passed as arguments, so a {0}
    // inside them stays as it is.
    return fmt::format(R"({{ "21": {{ {} }} }})", members);
}

// Gives the message of the DataError, or an empty string if the table was accepted.
std::string FailureOf(const std::string& table) {
    try {
        CheckedLanguageTable(table, "language.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

TEST(LanguageStage, RefusesAnEntryThatLacksALanguageOrAPlaceholder) {
    EXPECT_EQ(FailureOf(Entry("Level {0}")), "");
    EXPECT_EQ(FailureOf(Entry("Level {0}", "Korean")),
              "language.json: id 21 has no text in Korean");
    EXPECT_EQ(FailureOf(Entry("Level {0}", "German", "Level")),
              "language.json: id 21 has the placeholders none in German but {0} in Chinese");
    // An id that is no number, a bare text in place of the languages, and broken JSON. Here it
    // matters only that a DataError comes, not what it says.
    EXPECT_NE(FailureOf(R"({ "level": {} })"), "");
    EXPECT_NE(FailureOf(R"({ "21": "Level" })"), "");
    EXPECT_NE(FailureOf("not json"), "");
}

TEST(LanguageStage, WritesTheResourceThatTheGameReads) {
    const TemporaryFolder assets;
    const TemporaryFolder data;
    WriteWholeFile(assets.Path() / "text/language.json", Entry("Nível {0}"));
    BakeLanguage({assets.Path(), data.Path()});
    const auto written = ReadWholeFile(data.Path() / "Data/Language.txt");
    ASSERT_TRUE(written);
    const auto table = Manager::ParseTable(*written);
    ASSERT_TRUE(table);
    // The key must be spelled just as the manager names the language, because Entry writes its
    // members under those names and at() throws for an unknown one.
    EXPECT_EQ(table->at("21").at("Portugunese"), "Nível {0}");
}

TEST(LanguageStage, JoinsEveryTableOfTheFolderAndRefusesAnIdGivenTwice) {
    const TemporaryFolder assets;
    const TemporaryFolder data;
    WriteWholeFile(assets.Path() / "text/language.json", Entry("Nível {0}"));
    std::string other = Entry("Nível {0}");
    // The quotes are part of the match, so the id itself is replaced: 4 characters for 4.
    other.replace(other.find("\"21\""), 4, "\"30\"");
    WriteWholeFile(assets.Path() / "text/shop.json", other);
    BakeLanguage({assets.Path(), data.Path()});
    const auto table = Manager::ParseTable(*ReadWholeFile(data.Path() / "Data/Language.txt"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);

    // Repeats id 21 in a third table. The bake must now fail, and its message must name the table
    // that had the id already.
    WriteWholeFile(assets.Path() / "text/twice.json", Entry("Nível {0}"));
    try {
        BakeLanguage({assets.Path(), data.Path()});
        ADD_FAILURE() << "an id given twice was taken";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("id 21 is also in language.json"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace plume::bake
