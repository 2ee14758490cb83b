/*
 * Runs the whole path of a form that comes from a server: a loopback HTTP server hands out a
 * configuration and two bundles made in memory, and the asset system fetches them while the
 * world's frames are pumped. The order matters: first the address and load type, then the
 * configuration, then the preload, and only then the synchronous open. Retain counts show who
 * holds the bundle at each step, and a six second frame brings on the sweep.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/content/bundle_file.h"
#include "engine/core/strings.h"
#include "framework/log_capture.h"
#include "framework/shell/game_utility.h"
#include "resources/assets/bundle_config.h"
#include "resources/assets/bundle_task.h"
#include "resources/assets/ui_resources.h"
#include "ui/ui_world.h"
#include "support/loopback.h"

namespace plume {
namespace {

using namespace std::chrono_literals;

// The path keeps its mixed case, while the cache key below is the resource kind, an underscore and
// the path in lower case. A change to one constant needs the same change in the other.
constexpr std::string_view kForm = "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab";
constexpr std::string_view kKey = "ePrefab_assets/gamecore/bundle/debug/ui/canvas_test.prefab";

// Makes a bundle with a single entry and returns its finished bytes, ready to be served as a
// response body.
std::string Pack(std::string name, std::string bytes) {
    BundleWriter writer;
    writer.Add(name, std::move(bytes));
    return writer.Finish();
}

// A developer form from a bundle server: the configuration and the bundle with its dependency
// come over HTTP, the form manager opens the form from them, and once it is closed its template
// is swept while the preloaded bundles stay.
TEST(BundleForm, OpensFromAFetchedBundleAndIsSweptOnceClosed) {
    test::LoopbackServer server;
    UiWorld world;
    LogCapture log;
    TemporaryFolder folder;
    GameUtility::Init(folder.Path() / "app", folder.Path() / "player");
    AB::AbUtility::OverrideUri(server.Url("/resources/ab/veskAndroid/"));
    AB::AbUtility::loadType = AB::enLoadType::eWeb;

    const std::string form = Pack(std::string(kForm), R"({
        "name": "Canvas_Test", "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": {} },
        "children": [{ "name": "Title" }] })");
    const std::string common = Pack("assets/bundle/common/readme.txt", "shared");
    AB::AbResConfig config;
    const auto item = [](std::string filename, std::string hash, const std::string& bytes,
                         std::string asset, std::vector<std::string> needs) {
        AB::AbResItem made;
        made.filename = std::move(filename);
        made.fileHashName = std::move(hash);
        // The checksum is read from the finished bytes, so the configuration agrees with what the
        // server sends. The dereference requires `bytes` to be a bundle made by Pack.
        made.crc = *BundleFile::PeekChecksum(bytes);
        made.assetNames = {std::move(asset)};
        made.dependencyList = std::move(needs);
        return made;
    };
    // The bundle is listed under its file name but served under its hash, the asset name is in
    // lower case, and the dependency is named by file name, matching the second item.
    config.abConfItems.push_back(item("assets/gamecore/bundle/debug.ab", "d3b06001", form,
                                      ToLowerAscii(kForm), {"assets/bundle/common.ab"}));
    config.abConfItems.push_back(
        item("assets/bundle/common.ab", "c0ffee01", common, "assets/bundle/common/readme.txt", {}));
    // Keys are the last part of the requested address. The third entry is the configuration
    // itself, packed as a bundle around its JSON, so `config` must be complete by this point.
    const std::map<std::string, std::string> files{
        {"d3b06001", form},
        {"c0ffee01", common},
        {"e0868074", Pack(std::string(AB::AbResConfig::kAssetName), config.ToJson())}};
    // The pattern captures the file name alone; a name not in the map gets a 404, which would show
    // up below as a failed load.
    server.Routes().Get(R"(/resources/ab/veskAndroid/ui/([^/?]+))",
                        [&files](const httplib::Request& request, httplib::Response& response) {
                            const auto found = files.find(request.matches[1]);
                            if (found == files.end()) {
                                response.status = 404;
                                return;
                            }
                            response.set_content(found->second, "application/octet-stream");
                        });
    // Loads move on only as frames run, while the server answers on real time, hence a frame and a
    // short sleep in turn. The limit of 30 s keeps a lost answer from hanging the test, and the
    // final call to the condition makes a timeout return false.
    const auto runUntil = [&](auto condition) {
        const auto stop = std::chrono::steady_clock::now() + 30s;
        while (!condition() && std::chrono::steady_clock::now() < stop) {
            world.Frame();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    };

    AB::AbUISystem& ui = AB::ABSystem::ui();
    // Empty until the callback runs, so "no answer yet" and "answered with failure" stay apart:
    // the first ends in the timeout, the second in the ASSERT_EQ.
    std::optional<bool> taken;
    ui.LoadBundleConfig({kNoOwner, [&](bool ok) { taken = ok; }});
    ASSERT_TRUE(runUntil([&] { return taken.has_value(); }));
    ASSERT_EQ(taken, true);

    // Forms load at once, so their bundle is fetched beforehand.
    const std::shared_ptr<AB::CBundle> bundle = ui.PreLoadBundle("assets/gamecore/bundle/debug.ab");
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(runUntil([&] { return bundle->IsDone(true); }));
    ASSERT_TRUE(bundle->assetbundle);

    CUIForm* opened = UiWorld::Forms().OpenForm(kForm);
    ASSERT_NE(opened, nullptr) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(opened->GetNode().Find("Title"));
    EXPECT_EQ(bundle->retainCount(), 2) << "the preload and the form's template";

    UiWorld::Forms().CloseForm(kForm);
    world.Frames(3);
    EXPECT_FALSE(UiWorld::Forms().GetForm(kForm));
    // One long frame moves the clock past the sweep's delay without waiting for it. It comes after
    // the frames above, which let the closed form go and release its template.
    world.Frame(std::chrono::nanoseconds(6s));
    EXPECT_FALSE(ui.bundle.Cached(std::string(kKey))) << "the template was swept";
    EXPECT_EQ(bundle->retainCount(), 1) << "the preload keeps the bundle";
    // The form's bundle and its dependency are both still cached.
    EXPECT_EQ(ui.bundle.bundleCache.size(), 2U);
}

}  // namespace
}  // namespace plume
