/*
 * Bakes settings and templates from a temporary assets folder into a data folder and checks what
 * is copied, what is cleared away and what is refused. The stage checks the templates in the data
 * folder as a whole, so a fault in one that another stage put there also fails the bake.
 */
#include "bake/templates/templates_stage.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "bake/stage.h"

namespace plume::bake {
namespace {

namespace fs = std::filesystem;

// The two templates cover a parameter with a default, read back as "$size", and a node that uses
// another template by its path without the extension. The text file is there to be left out.
class TemplatesStageTest : public ::testing::Test {
protected:
    TemplatesStageTest() {
        WriteWholeFile(assets.Path() / "settings.json", R"({ "screen.width": 750 })");
        WriteWholeFile(assets.Path() / "templates/Kit/Button.json",
                       R"({ "params": { "size": 10 }, "size": "$size" })");
        WriteWholeFile(assets.Path() / "templates/Forms/Shop.json",
                       R"({ "children": [ { "name": "Buy", "use": "Kit/Button" } ] })");
        WriteWholeFile(assets.Path() / "templates/notes.txt", "not a template");
    }

    std::string BakeError() {
        try {
            BakeTemplates({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder assets;
    TemporaryFolder data;
};

TEST_F(TemplatesStageTest, CopiesTheSettingsAndEveryTemplate) {
    // This template is baked once and then loses its source, so the second bake has to delete the
    // copy. The prefab written in between has no source either but must stay, so the stage cannot
    // simply empty the folder.
    WriteWholeFile(assets.Path() / "templates/Removed.json", "{}");
    ASSERT_EQ(BakeError(), "no error");
    ASSERT_TRUE(fs::exists(data.Path() / "templates/Removed.json"));
    fs::remove(assets.Path() / "templates/Removed.json");
    // Made by another stage, and checked with the rest.
    WriteWholeFile(data.Path() / "templates/ItemPrefab/default/Item_1.json", "{}");
    EXPECT_EQ(BakeError(), "no error");
    EXPECT_TRUE(fs::exists(data.Path() / "templates/ItemPrefab/default/Item_1.json"));
    EXPECT_TRUE(fs::exists(data.Path() / "settings.json"));
    EXPECT_TRUE(fs::exists(data.Path() / "templates/Kit/Button.json"));
    EXPECT_TRUE(fs::exists(data.Path() / "templates/Forms/Shop.json"));
    EXPECT_FALSE(fs::exists(data.Path() / "templates/notes.txt"));
    EXPECT_FALSE(fs::exists(data.Path() / "templates/Removed.json"));
    EXPECT_NE(FindStage("templates"), nullptr);
}

TEST_F(TemplatesStageTest, ABadTemplateFailsWithItsFileAndNode) {
    // The root node has no name of its own here and goes by the file's name, hence the path
    // "Shop/Buy" in the error.
    WriteWholeFile(assets.Path() / "templates/Forms/Shop.json",
                   R"({ "children": [ { "name": "Buy", "components": { "Nothing": {} } } ] })");
    const std::string error = BakeError();
    EXPECT_NE(error.find("templates/Forms/Shop.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Shop/Buy"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Nothing\""), std::string::npos) << error;
}

TEST_F(TemplatesStageTest, ChecksTemplatesThatOtherStagesMade) {
    // This file exists only in the data folder, so the error can come only from checking what is
    // already there.
    WriteWholeFile(data.Path() / "templates/ItemPrefab/eggs/Item_2.json",
                   R"({ "components": { "Nothing": {} } })");
    EXPECT_NE(BakeError().find("ItemPrefab/eggs/Item_2.json"), std::string::npos);
}

TEST_F(TemplatesStageTest, MissingSettingsFailTheBake) {
    // The templates are still good, so the missing settings alone must stop the bake.
    fs::remove(assets.Path() / "settings.json");
    EXPECT_NE(BakeError().find("settings.json"), std::string::npos);
}

}  // namespace
}  // namespace plume::bake
