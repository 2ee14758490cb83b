/*
 * Checks loading from asset bundles, first over HTTP from a server on this machine and then from a
 * local folder. A configuration bundle lists the bundles with hashed name, checksum, assets and
 * dependencies; loading an asset finds its bundle there, loads the dependencies first and keeps
 * fetched files in a disk cache. The fixture publishes two bundles, a form and the common one it
 * needs, and tests alter the items or the server before FetchConfig serves the configuration.
 * Frames drive the loads, while the network works on its own threads in real time. Assets hold
 * their bundles and bundles their dependencies, so a sweep can free a whole chain.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/content/bundle_file.h"
#include "engine/core/files.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "framework/log_capture.h"
#include "framework/shell/game_utility.h"
#include "platform/data/game_data_manager.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_tag.h"
#include "resources/assets/bundle_task.h"
#include "resources/assets/resource_context.h"
#include "resources/assets/ui_resources.h"
#include "resources/resource_components.h"
#include "support/loopback.h"
#include "support/test_engine.h"

namespace plume::AB {
namespace {

using namespace std::chrono_literals;

// Upper-case letters are kept here on purpose of the lookup: the cache key is lower-cased, and the
// name must be found all the same.
constexpr std::string_view kForm = "assets/gamecore/bundle/debug/UI/Canvas_Test.prefab";
constexpr std::string_view kFormBundle = "assets/gamecore/bundle/debug.ab";
constexpr std::string_view kCommonBundle = "assets/bundle/common.ab";

/// A bundle server on this machine: files by hashed name, and how often each was asked for.
class BundleServer {
public:
    BundleServer() {
        // The group ends at a slash or a question mark, so the file is looked up by its bare
        // hashed name and the checksum in the query plays no part.
        server.Routes().Get(R"(/resources/ab/veskAndroid/ui/([^/?]+))",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                // The wait comes before the lock. Under the lock, delayed answers
                                // would queue behind each other and hold up the test thread as
                                // well.
                                std::this_thread::sleep_for(delay.load());
                                const std::lock_guard lock(mutex);
                                const std::string name = request.matches[1];
                                // Counted before the outcome is known, so requests that end in 404
                                // or 500 count as hits too.
                                ++hits[name];
                                const auto found = files.find(name);
                                if (found == files.end() || failing.contains(name)) {
                                    // An unknown name gives 404 even when it is marked as failing;
                                    // 500 is for files that exist.
                                    response.status = found == files.end() ? 404 : 500;
                                    return;
                                }
                                response.set_content(found->second, "application/octet-stream");
                            });
    }

    void Put(const std::string& name, std::string bytes) {
        // The test thread changes the maps while server threads may be answering, so each access
        // takes the lock.
        const std::lock_guard lock(mutex);
        files[name] = std::move(bytes);
    }
    void Fail(const std::string& name) {
        const std::lock_guard lock(mutex);
        failing.insert(name);
    }
    void Heal() {
        const std::lock_guard lock(mutex);
        failing.clear();
    }
    int Hits(const std::string& name) {
        const std::lock_guard lock(mutex);
        // A name never asked for gets a fresh entry of zero, which is the right answer.
        return hits[name];
    }
    std::string Base() const { return server.Url("/resources/ab/veskAndroid/"); }

    /// How long each answer takes.
    std::atomic<std::chrono::milliseconds> delay{std::chrono::milliseconds(0)};

private:
    test::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::set<std::string> failing;
    std::map<std::string, int> hits;
};

std::string Bundle(std::map<std::string, std::string> files) {
    BundleWriter writer;
    // A reference that is not const, so that the bytes can be moved out of the map, which is this
    // function's own copy.
    for (auto& [name, bytes] : files) writer.Add(name, std::move(bytes));
    return writer.Finish();
}

class BundleTest : public ::testing::Test {
public:
    BundleTest() {
        // Two separate folders: bundles that come with the app are read under the first, and
        // fetched files are cached under the second.
        GameUtility::Init(engine.PlayerFolder() / "app", engine.PlayerFolder() / "player");
        // These settings are static and the context is shared, so each test sets them anew; a
        // configuration left by an earlier test would otherwise still resolve names.
        AbUtility::OverrideUri(server.Base());
        AbUtility::loadType = enLoadType::eWeb;
        AbUtility::requestTimeout = 2s;
        Context().resConfig.reset();
        system = Node::Create("ABSystem")->AddComponent<ABSystem>();

        formBundle = Bundle({{std::string(kForm),
                              R"({ "name": "Canvas_Test", "children": [{ "name": "Title" }] })"}});
        commonBundle = Bundle({{"assets/bundle/common/readme.txt", "shared"}});
        // The positions matter: tests reach the form's bundle as items[0] and the common one as
        // items[1].
        items = {
            Item(kFormBundle, "d3b06001", formBundle, {std::string(kForm)},
                 {std::string(kCommonBundle)}),
            Item(kCommonBundle, "c0ffee01", commonBundle, {"assets/bundle/common/readme.txt"}, {}),
        };
        server.Put("d3b06001", formBundle);
        server.Put("c0ffee01", commonBundle);
    }

    static AbResBundle& Context() { return ABSystem::ui().bundle; }

    static AbResItem Item(std::string_view filename, std::string hash, const std::string& bytes,
                          std::vector<std::string> assets, std::vector<std::string> needs) {
        AbResItem item;
        item.filename = std::string(filename);
        item.fileHashName = std::move(hash);
        // The checksum is read from the bundle's bytes, so the item matches the file as it was
        // built, even if the server is later given a damaged one.
        item.crc = BundleFile::PeekChecksum(bytes).value_or(0);
        item.assetNames = std::move(assets);
        item.dependencyList = std::move(needs);
        return item;
    }

    /// Serves the configuration of `items` and fetches it; answers what the callback got.
    std::optional<bool> FetchConfig(std::string configBundle = {}) {
        if (configBundle.empty()) {
            AbResConfig config;
            config.lastModify = "2026-12-29 10:00:00";
            config.fileHashName = std::string(AbResConfig::kFileName);
            config.abConfItems = items;
            configBundle = Bundle({{std::string(AbResConfig::kAssetName), config.ToJson()}});
        }
        server.Put(std::string(AbResConfig::kFileName), std::move(configBundle));
        std::optional<bool> result;
        ABSystem::ui().LoadBundleConfig({kNoOwner, [&](bool taken) { result = taken; }});
        RunUntil([&] { return result.has_value(); });
        return result;
    }

    /// Runs frames, letting the network work between them, until the condition holds.
    template <class Condition>
    void RunUntil(Condition condition, std::chrono::seconds patience = 30s) {
        // The patience is real time, as the network needs, and not the engine's time.
        const auto stop = std::chrono::steady_clock::now() + patience;
        while (!condition() && std::chrono::steady_clock::now() < stop) {
            engine.Frame();
            std::this_thread::sleep_for(1ms);
        }
        // The condition is evaluated once more here, so it must not change anything. A failure
        // ends only this helper, and the caller goes on.
        ASSERT_TRUE(condition()) << "gave up waiting";
    }

    /// Loads the form asynchronously and waits for the callback.
    CAsset* LoadForm() {
        bool called = false;
        CAsset* got = nullptr;
        system->LoadAsync(AbTag::Null, enResType::ePrefab, kForm, {kNoOwner, [&](CAsset* asset) {
                                                                       called = true;
                                                                       got = asset;
                                                                   }});
        // A task that is already done calls back inside LoadAsync, and then no frame is needed.
        if (!called) RunUntil([&] { return called; });
        return got;
    }

    // Six seconds of engine time in one frame, past the five-second interval of the sweep.
    void RunPastSweep() { engine.Frame(std::chrono::nanoseconds(6s)); }

    std::filesystem::path CacheFolder() const { return engine.PlayerFolder() / "player/abcache"; }

    /// Before the engine, whose client closes its connections first, so the server stops at once.
    BundleServer server;
    TestEngine engine;
    LogCapture log;
    Ref<ABSystem> system;
    std::string formBundle;
    std::string commonBundle;
    // What FetchConfig publishes. Changing an item changes the configuration alone, not the file
    // on the server.
    std::vector<AbResItem> items;
};

TEST_F(BundleTest, FormFromAFetchedBundleOpensAndIsSweptWhenReleased) {
    ASSERT_EQ(FetchConfig(), true);
    EXPECT_EQ(log.Count("加载配置成功:2026-12-29 10:00:00"), 1);
    ASSERT_TRUE(Context().resConfig);
    // The back pointer lets an item find the folder of its context when it builds its path.
    EXPECT_EQ(Context().resConfig->bundleContext, &Context());

    CAsset* form = LoadForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->resPrefab()) << ::testing::PrintToString(log.Lines());
    ASSERT_TRUE(form->bundle);
    EXPECT_EQ(form->bundle->ToString(), "[AB.CBundle]assets/gamecore/bundle/debug.ab");
    ASSERT_EQ(form->bundle->dependencyList.size(), 1U);
    const std::shared_ptr<CBundle> common = form->bundle->dependencyList[0];
    EXPECT_TRUE(common->assetbundle);
    // Holders are told apart by identity, so an asset or bundle that depends on another adds
    // exactly one to its count.
    EXPECT_EQ(common->retainCount(), 1) << "held by its dependant's name";
    EXPECT_EQ(form->bundle->retainCount(), 1) << "held by the asset's key";
    EXPECT_EQ(form->Progress(), 1);

    // Held as a form holds it, copied into the scene, let go.
    form->Retain(ReferencerOf(this));
    // The copy is made while the form is held and must go on living after the asset and both
    // bundles are gone.
    const Ref<Node> copy = form->Instantiate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Canvas_Test");
    EXPECT_TRUE(copy->Find("Title"));
    form->Release(ReferencerOf(this));
    EXPECT_EQ(Context().bundleCache.size(), 2U) << "nothing goes before the sweep";

    // The pump lets the bundles go a frame after their assets are done.
    RunUntil([&] { return system->abAsyncLoadList.empty(); });
    RunPastSweep();
    EXPECT_FALSE(Context().Cached("ePrefab_assets/gamecore/bundle/debug/ui/canvas_test.prefab"));
    // Letting go runs down the chain: the asset held the form's bundle and that one held the
    // common bundle, so both leave the cache after it.
    EXPECT_TRUE(Context().bundleCache.empty());
    EXPECT_TRUE(copy) << "the copy owns what it was made of";

    // Both files were kept under their checksums: a second load does not ask the server.
    EXPECT_EQ(server.Hits("d3b06001"), 1);
    // The caches in memory are empty now, so this load has to open the files on disk; the hit
    // counts show that the server was left alone.
    ASSERT_NE(LoadForm(), nullptr);
    EXPECT_EQ(server.Hits("d3b06001"), 1);
    EXPECT_EQ(server.Hits("c0ffee01"), 1);
    EXPECT_TRUE(std::filesystem::exists(CacheFolder() / fmt::format("d3b06001.{}", items[0].crc)));
}

TEST_F(BundleTest, DependenciesArePumpedFirstAndGateTheDependant) {
    ASSERT_EQ(FetchConfig(), true);
    // Asking for the bundle directly, without an asset, puts it and its dependency into the pump's
    // list before any frame has run.
    const std::shared_ptr<CBundle> form =
        CBundle::Get(Context(), Context().resConfig->GetConfigItemByAbName(kFormBundle), false);
    ASSERT_TRUE(form);
    const auto& list = system->abAsyncLoadList;
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0], form->dependencyList[0]) << "a dependency is pumped before its dependant";
    EXPECT_FALSE(form->IsDone());
    // The form's file may arrive first, but the form must not count as done until its dependency
    // is, which the next line confirms.
    RunUntil([&] { return form->IsDone(true); });
    EXPECT_TRUE(form->dependencyList[0]->IsDone(false));
}

struct ConfigFailure {
    const char* what;
    void (*arrange)(BundleTest&);
    // A plain function pointer, so the lambdas in the table capture nothing and get the fixture as
    // their argument.
    std::string configBundle;
    // How often the server must have been asked for the configuration by the time the callback
    // hears false.
    int tries;
};

class ConfigFailureTest : public BundleTest, public ::testing::WithParamInterface<ConfigFailure> {};

TEST_P(ConfigFailureTest, ReachesTheCallbackAsFalse) {
    // Runs after the fixture's constructor, so a case can replace the address and the timeout set
    // there.
    GetParam().arrange(*this);
    EXPECT_EQ(FetchConfig(GetParam().configBundle), false);
    EXPECT_FALSE(Context().resConfig);
    EXPECT_EQ(server.Hits("e0868074"), GetParam().tries);
}

// A bundle that opens but holds no configuration is asked for once, while unreadable bytes and a
// server error use up the allowed tries. The silent case goes to another port, so this server sees
// no request. The "x" is there because an empty bundle would make FetchConfig build a good one.
INSTANTIATE_TEST_SUITE_P(
    Bundles, ConfigFailureTest,
    ::testing::Values(ConfigFailure{"NoConfigurationInside", [](BundleTest&) {},
                                    Bundle({{"assets/other.txt", "not a configuration"}}), 1},
                      ConfigFailure{"NotABundle", [](BundleTest&) {}, "<html>maintenance</html>",
                                    AbResBundle::kConfigTries},
                      ConfigFailure{"FailingServer",
                                    [](BundleTest& t) { t.server.Fail("e0868074"); }, "x",
                                    AbResBundle::kConfigTries},
                      ConfigFailure{"SilentServer",
                                    [](BundleTest&) {
                                        // Static, so that the port stays open after this lambda
                                        // returns, while the fetch is still trying it.
                                        static test::SilentPort silent;
                                        // Much shorter than the fixture's two seconds, so that
                                        // waiting in vain stays brief.
                                        AbUtility::requestTimeout = 100ms;
                                        AbUtility::OverrideUri(fmt::format(
                                            "http://127.0.0.1:{}/resources/ab/veskAndroid/",
                                            silent.Port()));
                                    },
                                    "x", 0}),
    [](const auto& info) { return std::string(info.param.what); });

struct BadBundle {
    const char* what;
    void (*damage)(BundleTest&);
    // The start of the message that names the cause; it must be logged exactly once.
    std::string_view logged;
};

class BadBundleTest : public BundleTest, public ::testing::WithParamInterface<BadBundle> {};

TEST_P(BadBundleTest, EndsTheLoadWithAnErrorAndNothingCached) {
    // Done before the configuration is served, so a changed checksum or dependency list is already
    // in it.
    GetParam().damage(*this);
    ASSERT_EQ(FetchConfig(), true);
    // Drops what the configuration fetch logged, so the counts below belong to the load alone.
    log.Clear();
    CAsset* form = LoadForm();
    ASSERT_NE(form, nullptr);
    // The load still ends with a task; only its object is missing.
    EXPECT_FALSE(form->resObject());
    EXPECT_EQ(log.Count(GetParam().logged), 1);
    EXPECT_EQ(log.Count("加载资源失败:"), 1);
    // The file would be named after the checksum that the configuration gives, which in the
    // checksum case is the altered one.
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / fmt::format("d3b06001.{}", items[0].crc)));
}

// The truncated file keeps its first 30 bytes and the checksum of the whole. In the checksum case
// the file is intact and the expected value is one too high. The loop makes the common bundle need
// the form's bundle, which already needs the common one.
INSTANTIATE_TEST_SUITE_P(
    Bundles, BadBundleTest,
    ::testing::Values(
        BadBundle{"Truncated",
                  [](BundleTest& t) { t.server.Put("d3b06001", t.formBundle.substr(0, 30)); },
                  "下载失败:"},
        BadBundle{"WrongChecksum", [](BundleTest& t) { t.items[0].crc += 1; }, "下载失败:"},
        BadBundle{"ServerError", [](BundleTest& t) { t.server.Fail("d3b06001"); }, "下载失败:"},
        BadBundle{"DependencyLoop",
                  [](BundleTest& t) { t.items[1].dependencyList = {std::string(kFormBundle)}; },
                  "ab依赖循环:"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BundleTest, MissingDependencyIsSkippedAndUnsafeFileNamesAreRefused) {
    items[0].dependencyList.push_back("assets/bundle/gone.ab");
    // A name with path steps makes the whole item drop out of the configuration. One of two items
    // is left, and the common bundle is then missing for the form as well, hence the second
    // message below.
    items[1].fileHashName = "../../escape";
    ASSERT_EQ(FetchConfig(), true);
    EXPECT_EQ(log.Count("ab配置文件名不合法:../../escape"), 1);
    EXPECT_EQ(Context().resConfig->abConfItems.size(), 1U);

    CAsset* form = LoadForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->resPrefab()) << "the bundle loads without what it cannot find";
    EXPECT_EQ(log.Count("ab资源包不存在:assets/bundle/gone.ab"), 1);
    EXPECT_EQ(log.Count("ab资源包不存在:assets/bundle/common.ab"), 1);
    // Seen from the cache folder, two levels below the player folder, the refused name would lead
    // to exactly this path.
    EXPECT_FALSE(std::filesystem::exists(engine.PlayerFolder() / "escape"));
}

TEST_F(BundleTest, SweepLeavesABundleThatThePumpStillHolds) {
    ASSERT_EQ(FetchConfig(), true);
    const std::shared_ptr<CBundle> common =
        CBundle::Get(Context(), Context().resConfig->GetConfigItemByAbName(kCommonBundle), false);
    ASSERT_TRUE(common);
    // Held and let go at once, which queues the bundle for disposal while its load is still under
    // way.
    common->Retain(ReferencerOf(this));
    common->Release(ReferencerOf(this));
    // No frame has run since the load began, so the pump still has the bundle and the collection
    // must pass it over.
    system->GC();
    EXPECT_EQ(Context().bundleCache.count("c0ffee01"), 1U);
    EXPECT_EQ(common->ToString(), "[AB.CBundle]assets/bundle/common.ab");
    RunUntil([&] { return system->abAsyncLoadList.empty(); });
    EXPECT_TRUE(common->assetbundle);
    // Nothing is released anew: the bundle was still queued from before, and now the pump no
    // longer keeps it.
    system->GC();
    EXPECT_EQ(Context().bundleCache.count("c0ffee01"), 0U);
}

TEST_F(BundleTest, ImmediateLoadOfAWebBundleThatIsNotPreloadedGivesNoObject) {
    ASSERT_EQ(FetchConfig(), true);
    // An immediate load answers before another frame runs and cannot wait for a download. The task
    // comes back without an object, and the log names the bundle that should have been loaded
    // beforehand.
    const std::shared_ptr<CAsset> form = system->LoadImme(AbTag::Null, enResType::ePrefab, kForm);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->resObject());
    EXPECT_EQ(
        log.Count("Web AssetBundle不支持即时加载,缺少预加载资源:assets/gamecore/bundle/debug.ab"),
        1);
}

TEST_F(BundleTest, TheAppsOwnFolderServesBundlesAtOnce) {
    GameDataMgr::CreateInstance();
    GameDataMgr::Instance()->ResourceType = 0;
    AbUtility::loadType = enLoadType::eFile;
    // Lies under the app folder that the fixture gave to GameUtility::Init.
    const std::filesystem::path folder = engine.PlayerFolder() / "app/ab/veskAndroid";
    // The closing slash is needed because the context's folder and the file name are appended to
    // this text as they are.
    AbUtility::OverrideUri(folder.string() + "/");
    AbResConfig config;
    config.abConfItems = items;
    WriteWholeFile(folder / "ui/e0868074",
                   Bundle({{std::string(AbResConfig::kAssetName), config.ToJson()}}));
    WriteWholeFile(folder / "ui/d3b06001", formBundle);
    WriteWholeFile(folder / "ui/c0ffee01", commonBundle);

    std::optional<bool> taken;
    ABSystem::ui().LoadBundleConfig({kNoOwner, [&](bool ok) { taken = ok; }});
    RunUntil([&] { return taken.has_value(); });
    ASSERT_EQ(taken, true);
    EXPECT_EQ(log.Count("加载本地配置"), 1);

    // The same call that gives no object in web mode succeeds here, since the files can be read at
    // once, the dependency included.
    const std::shared_ptr<CAsset> form = system->LoadImme(AbTag::Null, enResType::ePrefab, kForm);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->resPrefab());
    ASSERT_TRUE(form->bundle);
    EXPECT_EQ(form->bundle->dependencyList.size(), 1U);
    // The server still offers this file, so zero hits show that the folder was used.
    EXPECT_EQ(server.Hits("d3b06001"), 0);
    GameDataMgr::DestroyInstance();
}

TEST_F(BundleTest, TheBookPreloadFetchesWhatItsPreviewListsAndThenCountsAsCollected) {
    // The preview template contains an AbBookRes component, which can be built only once its type
    // is registered.
    RegisterResourceComponents(ComponentRegistry::Instance());
    constexpr std::string_view kPreview = "assets/bundle/bookpreview.prefab";
    const std::string previewBundle = Bundle(
        {{std::string(kPreview),
          R"({ "components": { "AbBookRes": { "objs": ["assets/bundle/common/readme.txt"] } } })"}});
    // The preview is an ordinary bundle whose component lists further assets by name; here that is
    // one file of the common bundle.
    items.push_back(Item("assets/bundle/bookpreview.ab", "b00c0001", previewBundle,
                         {std::string(kPreview)}, {}));
    server.Put("b00c0001", previewBundle);
    ASSERT_EQ(FetchConfig(), true);

    AbUISystem& ui = ABSystem::ui();
    ui.PreLoadBookBanner();
    EXPECT_FALSE(ui.IsPreLoadDone()) << "not collected before the preview has come";
    // Two stages have to pass: the preview must arrive before the names in it are known, and then
    // those are loaded as well.
    RunUntil([&] { return ui.IsPreLoadDone(); });
    EXPECT_TRUE(ui.mCollectLoaded);
    ASSERT_EQ(ui.m_preLoadData.size(), 2U) << "the preview and the one name that it lists";
    EXPECT_EQ(log.Count("res count:1:b00c0001,resVer="), 1)
        << ::testing::PrintToString(log.Lines());
}

TEST_F(BundleTest, AtMostFourBundleFilesLoadAtOnce) {
    // Four extra bundles and the common one make five, one more than may load at a time.
    for (int i = 0; i < 4; ++i) {
        const std::string name = fmt::format("assets/bundle/extra{}.ab", i);
        const std::string hash = fmt::format("e0000{}", i);
        const std::string bytes = Bundle({{fmt::format("assets/bundle/extra{}/a.txt", i), "x"}});
        items.push_back(Item(name, hash, bytes, {}, {}));
        server.Put(hash, bytes);
    }
    ASSERT_EQ(FetchConfig(), true);
    // Set after the configuration has come, so only the bundles are slowed. The delay keeps the
    // first four loading while the test counts them.
    server.delay = 300ms;
    std::vector<std::shared_ptr<CBundle>> tasks;
    // Starts at 1 to leave out the form's bundle, which would bring the common one in as its
    // dependency and blur the count.
    for (std::size_t i = 1; i < items.size(); ++i) {
        // The tasks are given pointers into the configuration's list, which therefore must not
        // change while they load.
        tasks.push_back(CBundle::Get(Context(), &Context().resConfig->abConfItems[i], false));
    }
    ASSERT_EQ(tasks.size(), 5U);
    engine.Frames(2);
    EXPECT_EQ(AbTask::cur_bundle_async_num, 4);
    // Nothing has arrived yet, so the four that are loading report the same zero as the fifth that
    // waits.
    EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(),
                            [](const auto& task) { return task->Progress(false) == 0; }),
              5);
    RunUntil([&] {
        return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t->IsDone(); });
    });
    EXPECT_EQ(AbTask::cur_bundle_async_num, 0);
    // The fifth took a slot that came free, and no file was fetched twice.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(server.Hits(items[i].fileHashName), 1);
}

TEST(BundleLocation, FollowsTheResourceMode) {
    AbResConfig config;
    AbResBundle context("ui/");
    // The path is put together along these pointers: the item leads to its configuration and that
    // to the context, whose folder goes between the base address and the hashed name. The checksum
    // follows as the query.
    config.bundleContext = &context;
    AbResItem item;
    item.fileHashName = "abc";
    item.crc = 42;
    item.config = &config;
    AbUtility::OverrideUri("http://lan/resources/ab/veskAndroid/");
    EXPECT_EQ(item.abFilePath(), "http://lan/resources/ab/veskAndroid/ui/abc?42");
    EXPECT_EQ(AbUtility::NormalizerAbName("Assets\\Bundle\\Role.ab"), "assets/bundle/role.ab");
    // Separators of either kind, an empty name and two dots in a row are refused. The last is the
    // strict case: "x..y" is no path step but is turned down as well.
    for (const std::string_view bad : {"", "..", "a/b", "a\\b", "x..y"}) {
        EXPECT_FALSE(AbUtility::IsPlainFileName(bad)) << bad;
    }
    EXPECT_TRUE(AbUtility::IsPlainFileName("e0868074"));
}

}  // namespace
}  // namespace plume::AB
