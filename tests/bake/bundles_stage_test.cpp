/*
 * Runs the bundle bake between two temporary folders and reads the result back with the engine's
 * own bundle reader. The fixture writes two small templates, a test writes the manifest that
 * refers to them, and then BakeError runs the stage and turns a DataError into text. One test
 * follows a good manifest from the configuration bundle to the packed asset, the other feeds in
 * manifests that must be refused. The constructor writes no manifest, so one has to be written
 * before the bake.
 */
#include "bake/bundles/bundles_stage.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/bundle_file.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "resources/assets/bundle_config.h"

namespace plume::bake {
namespace {

namespace fs = std::filesystem;

class BundlesStageTest : public ::testing::Test {
protected:
    BundlesStageTest() {
        WriteWholeFile(assets.Path() / "templates/Debug/Canvas_Test.json",
                       R"({ "name": "Canvas_Test" })");
        WriteWholeFile(assets.Path() / "templates/Debug/Note.json", R"({ "name": "Note" })");
    }

    void Manifest(std::string_view bundles) {
        // The comment line ahead of the object makes the stage cope with comments in its JSON in
        // both tests.
        WriteWholeFile(assets.Path() / "bundles.json",
                       "// bundles\n{ \"bundles\": " + std::string(bundles) + " }");
    }

    std::string BakeError() {
        try {
            BakeBundles({assets.Path(), data.Path()});
        } catch (const DataError& error) {
            return error.what();
        }
        // This text stands for success. An exception of another type is not caught here and fails
        // the test by itself.
        return "no error";
    }

    fs::path Out(std::string_view name) const { return data.Path() / "ab/veskAndroid/ui" / name; }

    TemporaryFolder assets;
    TemporaryFolder data;
};

TEST_F(BundlesStageTest, PacksTheBundlesAndAConfigurationThatChecksThem) {
    // The first bundle spells its file name and its asset in mixed case, while the lookups below
    // use lower case, so the stage has to lower both. It also depends on a bundle that comes later
    // in the list.
    Manifest(R"([
        { "filename": "Assets/GameCore/Bundle/Debug.ab",
          "assets": { "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab":
                          "templates/Debug/Canvas_Test.json" },
          "dependencies": ["assets/bundle/common.ab"] },
        { "filename": "assets/bundle/common.ab",
          "assets": { "assets/bundle/common/note.prefab": "templates/Debug/Note.json" } } ])");
    ASSERT_EQ(BakeError(), "no error");

    const auto configBundle = BundleFile::Open(Out("e0868074"));
    const auto config = AB::AbResConfig::Parse(*configBundle->Read(AB::AbResConfig::kAssetName));
    // Two items for two manifest entries: the configuration bundle does not list itself.
    ASSERT_EQ(config->abConfItems.size(), 2U);
    const AB::AbResItem* debug = config->GetConfigItemByAbName("assets/gamecore/bundle/debug.ab");
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->fileHashName, BundleHashName("assets/gamecore/bundle/debug.ab"));
    EXPECT_EQ(debug->dependencyList, std::vector<std::string>{"assets/bundle/common.ab"});
    // Compares pointers: the asset has to lead to the very item that the bundle's name gave.
    EXPECT_EQ(
        config->GetConfigItemByAssetName("assets/gamecore/bundle/debug/ui/canvas_test.prefab"),
        debug);

    const auto bundle = BundleFile::Open(Out(debug->fileHashName), debug->crc);
    EXPECT_EQ(bundle->Read("assets/gamecore/bundle/debug/ui/canvas_test.prefab"),
              R"({ "name": "Canvas_Test" })");
}

TEST_F(BundlesStageTest, AWrongManifestFailsWithItsBundle) {
    struct Case {
        const char* bundles;
        const char* error;
    };
    // In the third case the two assets differ only in case and still clash, and the second bundle
    // gets the blame. The last case checks just a piece of the message.
    const Case cases[] = {
        {R"([{ "filename": "assets/a.ab", "assets": { "assets/a/x": "templates/None.json" } }])",
         "bundle assets/a.ab: templates/None.json is missing"},
        {R"([{ "filename": "assets/a.ab", "dependencies": ["assets/b.ab"] }])",
         "bundle assets/a.ab: needs the unknown bundle assets/b.ab"},
        {R"([{ "filename": "assets/a.ab", "assets": { "assets/x": "templates/Debug/Note.json" } },
             { "filename": "assets/b.ab", "assets": { "assets/X": "templates/Debug/Note.json" } }])",
         "bundle assets/b.ab: assets/x lies in two bundles"},
        {R"([{ "filename": "bundle/a.ab" }])", "must begin with \"assets/\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundles);
        Manifest(c.bundles);
        EXPECT_NE(BakeError().find(c.error), std::string::npos) << BakeError();
    }
}

}  // namespace
}  // namespace plume::bake
