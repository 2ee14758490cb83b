/*
 * Checks how settings are layered: typed defaults from a folder's settings.json, then a JSON file,
 * then single name=value assignments, with the later layer winning. The fixture writes the
 * defaults into a temporary folder before each test, and the tests put further files beside them.
 * Bad input surfaces as a DataError whose text is read through ErrorOf, while asking for a wrong
 * name or type is a ContractError.
 */
#include "engine/core/settings.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"

namespace plume {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Each default also fixes the type that later layers must keep: text, whole number or flag. The
// remark inside the text is part of the input, so the reader has to accept // lines.
constexpr std::string_view kDefaults = R"({
  // Grouped and dotted names are the same.
  "ranking": {"url": "https://example.invalid/rank", "timeout": 20000},
  "host.debug": false,
  "screen.width": 750
})";

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { WriteWholeFile(m_data.Path() / "settings.json", kDefaults); }

    // Reads the file anew at each call, so a test that rewrites settings.json gets the new
    // content.
    Settings Defaults() const { return Settings::Defaults(m_data.Path()); }
    // Replaces a file of the same name, and a name such as "folder/inside.json" creates the folder
    // too.
    std::filesystem::path Write(std::string_view name, std::string_view text) const {
        const std::filesystem::path path = m_data.Path() / name;
        WriteWholeFile(path, text);
        return path;
    }

    /// The message of the `DataError` that `work` throws.
    template <class Work>
    static std::string ErrorOf(Work&& work) {
        // Another kind of exception passes through and fails the test by itself. If nothing is
        // thrown, the recorded failure is what counts, since a Not(HasSubstr(...)) check would
        // pass on the empty text returned.
        try {
            work();
        } catch (const DataError& error) {
            return error.what();
        }
        ADD_FAILURE() << "no DataError";
        return {};
    }

private:
    TemporaryFolder m_data;
};

TEST_F(SettingsTest, DefaultsAreOverriddenByTheFileThenByTheCommandLine) {
    Settings settings = Defaults();
    EXPECT_EQ(settings.Text("ranking.url"), "https://example.invalid/rank");
    EXPECT_EQ(settings.Number("ranking.timeout"), 20000);
    EXPECT_FALSE(settings.Flag("host.debug"));

    // The spellings are swapped against the defaults: ranking.url is dotted here and grouped
    // there, host.debug the other way round.
    settings.OverrideFrom(Write("player.json", R"({"ranking.url": "http://127.0.0.1:8080",
                                                  "host": {"debug": true}})"));
    EXPECT_EQ(settings.Text("ranking.url"), "http://127.0.0.1:8080");
    EXPECT_TRUE(settings.Flag("host.debug"));

    settings.Override("screen.width=1080");
    // Only the first equals sign separates name from value, so the value is "a=b".
    settings.Override("ranking.url=a=b");
    settings.Override("host.debug=false");
    EXPECT_EQ(settings.Number("screen.width"), 1080);
    EXPECT_EQ(settings.Text("ranking.url"), "a=b");
    EXPECT_FALSE(settings.Flag("host.debug"));

    // Writing none.json makes the folder exist, so only absent.json is missing. A missing file is
    // no error and leaves the earlier 1080 in place.
    settings.OverrideFrom(Write("missing/none.json", "{}").parent_path() / "absent.json");
    EXPECT_EQ(settings.Number("screen.width"), 1080);
    // A folder where the file should be is no missing file.
    const std::filesystem::path folder = Write("folder/inside.json", "{}").parent_path();
    EXPECT_THAT(ErrorOf([&] { settings.OverrideFrom(folder); }), HasSubstr("cannot be read"));
}

TEST_F(SettingsTest, WrongFilesNameTheFileAndThePlace) {
    struct Case {
        std::string_view text;
        std::string_view place;
    };
    // The last text is broken in its second line, hence ":2:". The others are valid JSON with a
    // wrong name, type or outermost value.
    const Case cases[] = {
        {R"({"ranking.port": 1})", "\"ranking.port\" is not a setting"},
        {R"({"ranking": {"timeout": "soon"}})", "\"ranking.timeout\" must be a whole number"},
        {R"({"screen.width": 7.5})", "\"screen.width\" must be a whole number"},
        {R"({"host.debug": 1})", "\"host.debug\" must be true or false"},
        {R"({"ranking.url": null})", "\"ranking.url\" must be a text"},
        {R"([1, 2])", "must be an object"},
        {"{\n  \"host.debug\": tru\n}", ":2:"},
    };
    for (const Case& test : cases) {
        // Fresh defaults for each case, so a width other than 750 could only come from the file
        // just refused.
        Settings settings = Defaults();
        const std::filesystem::path file = Write("player.json", test.text);
        EXPECT_THAT(ErrorOf([&] { settings.OverrideFrom(file); }),
                    AllOf(HasSubstr(file.string()), HasSubstr(test.place)))
            << test.text;
        EXPECT_EQ(settings.Number("screen.width"), 750) << "a wrong file changes nothing";
    }
}

TEST_F(SettingsTest, WrongAssignmentsNameTheSettingButNotTheValue) {
    Settings settings = Defaults();
    struct Case {
        std::string_view assignment;
        std::string_view problem;
    };
    // The number with twenty digits is whole but too large for 64 bits, so it is refused instead
    // of wrapping round.
    const Case cases[] = {
        {"ranking.key=s3cr3t", "--set ranking.key: \"ranking.key\" is not a setting"},
        {"screen.width=s3cr3t", "--set screen.width: \"screen.width\" must be a whole number"},
        {"screen.width=99999999999999999999", "must be a whole number"},
        {"host.debug=s3cr3t", "--set host.debug: \"host.debug\" must be true or false"},
        {"host.debug", "--set host.debug: a setting is given as name=value"},
    };
    for (const Case& test : cases) {
        const std::string message = ErrorOf([&] { settings.Override(test.assignment); });
        EXPECT_THAT(message, HasSubstr(test.problem));
        EXPECT_THAT(message, Not(HasSubstr("s3cr3t")));
    }
}

TEST_F(SettingsTest, DefaultsMustBeThereAndOfTheKnownTypes) {
    const TemporaryFolder empty;
    EXPECT_THAT(ErrorOf([&] { Settings::Defaults(empty.Path()); }), HasSubstr("settings.json"));
    // Replaces the fixture's defaults. 0.5 is neither text, flag nor whole number, so "volume" is
    // refused.
    Write("settings.json", R"({"ok": 1, "volume": 0.5})");
    EXPECT_THAT(ErrorOf([&] { Defaults(); }), HasSubstr("\"volume\""));
}

TEST_F(SettingsTest, AskingForAnUnknownSettingOrTheWrongTypeBreaksTheContract) {
    const Settings settings = Defaults();
    EXPECT_THROW(settings.Text("no.such"), ContractError);
    EXPECT_THROW(settings.Flag("screen.width"), ContractError);
}

}  // namespace
}  // namespace plume
