#include "engine/content/resources.h"

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        WriteWholeFile(folder.Path() / "Notes/Welcome.txt", "hello");
        WriteWholeFile(folder.Path() / "templates/Broken.json", "{ nope");
        WriteWholeFile(folder.Path() / "templates/scenes/level.json",
                       R"({ "children": [ { "name": "Board" }, { "name": "Sky" } ] })");
        Resources::Mount(std::make_shared<FolderSource>(folder.Path()));
        previous = SetLogOutput([this](const LogLine& line) {
            if (line.severity == Severity::Error) errors.push_back(line.text);
        });
    }
    ~ResourcesTest() override { SetLogOutput(previous); }

    TestEngine engine;
    TemporaryFolder folder;
    LogSink previous;
    std::vector<std::string> errors;
};

TEST(FolderSource, IgnoresLetterCaseAndNeverLeavesTheFolder) {
    const TemporaryFolder outer;
    WriteWholeFile(outer.Path() / "secret.txt", "secret");
    const fs::path inside = outer.Path() / "data";
    WriteWholeFile(inside / "Forms/Shop.json", "{}");
    WriteWholeFile(inside / "a.txt", "a");
    fs::create_symlink(outer.Path() / "secret.txt", inside / "link.txt");

    const FolderSource source(inside);
    EXPECT_EQ(source.Read("forms/SHOP.json"), "{}");
    EXPECT_EQ(source.Names(), (std::vector<std::string>{"a.txt", "Forms/Shop.json"}));
    for (const char* escape :
         {"../secret.txt", "Forms/../../secret.txt", "link.txt", "/etc/passwd", ""}) {
        EXPECT_EQ(source.Read(escape), std::nullopt) << escape;
    }
}

TEST_F(ResourcesTest, LoadsOnceByPathIgnoringCase) {
    const auto first = Resources::Load<TextResource>("Notes/Welcome");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text(), "hello");
    EXPECT_EQ(first->Name(), "Welcome");
    EXPECT_EQ(Resources::Load<TextResource>("notes/WELCOME"), first);
    const auto all = Resources::All();
    EXPECT_NE(std::find(all.begin(), all.end(), first.get()), all.end());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, MissingOrDamagedIsLoggedByPathAndLoadsAsNull) {
    EXPECT_EQ(Resources::TryLoad<TextResource>("Notes/Absent"), nullptr);
    EXPECT_TRUE(errors.empty()) << "a resource that may be missing is not an error";
    EXPECT_EQ(Resources::Load<TextResource>("Notes/Absent2"), nullptr);
    EXPECT_EQ(Resources::TryLoad<Template>("Broken"), nullptr);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("\"Notes/Absent2\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Broken\""), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("templates/Broken.json:1:"), std::string::npos) << errors[1];
    EXPECT_THROW(Instantiate("Broken"), DataError);
}

TEST_F(ResourcesTest, UnloadAndReleaseUnusedForgetWhatNobodyHolds) {
    auto held = Resources::Load<TextResource>("Notes/Welcome");
    const TextResource* address = held.get();
    Resources::ReleaseUnused();
    EXPECT_EQ(Resources::Load<TextResource>("Notes/Welcome"), held) << "it is still held";

    Resources::Unload(*held);
    const auto reread = Resources::Load<TextResource>("Notes/Welcome");
    EXPECT_NE(reread, held);

    held.reset();
    const std::weak_ptr<TextResource> watch = reread;
    Resources::ReleaseUnused();
    EXPECT_FALSE(watch.expired()) << "held by this test";
    const auto all = Resources::All();
    EXPECT_EQ(std::find(all.begin(), all.end(), address), all.end());
}

TEST_F(ResourcesTest, AMountedSourceHidesTheBuiltInFiles) {
    const TemporaryFolder later;
    WriteWholeFile(later.Path() / "notes/welcome.txt", "hi again");
    EXPECT_EQ(Resources::TryLoad<TextResource>("Notes/Other"), nullptr);
    WriteWholeFile(later.Path() / "Notes/Other.txt", "other");
    Resources::Mount(std::make_shared<FolderSource>(later.Path()));
    EXPECT_EQ(Resources::BuiltIn().Read("Notes/Welcome.txt"), "hi again");
    EXPECT_TRUE(Resources::TryLoad<TextResource>("Notes/Other"))
        << "what was missing is looked for again";
}

/// A text that remembers the thread that read it.
class ThreadText final : public Resource {
public:
    static constexpr std::string_view kTypeName = "ThreadText";
    static std::shared_ptr<ThreadText> Read(const ContentSource& source, const std::string& path) {
        std::optional<std::string> text = source.Read(path + ".txt");
        if (!text) return nullptr;
        return std::make_shared<ThreadText>(std::move(*text));
    }

    explicit ThreadText(std::string text) : text(std::move(text)) {}
    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return text.size(); }

    std::string text;
    std::thread::id reader = std::this_thread::get_id();
};

TEST_F(ResourcesTest, APreloadIsReadElsewhereAndLoadsAsItsFileSays) {
    Resources::Preload<ThreadText>("Notes/Welcome");
    Resources::Preload<ThreadText>("notes/WELCOME");
    Resources::Preload<Template>("Broken");
    Resources::Preload<ThreadText>("Notes/Absent");

    const auto welcome = Resources::Load<ThreadText>("Notes/Welcome");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->text, "hello");
    EXPECT_EQ(welcome->Name(), "Welcome");
    EXPECT_NE(welcome->reader, std::this_thread::get_id());
    EXPECT_EQ(Resources::Load<ThreadText>("NOTES/welcome"), welcome);
    Resources::Preload<ThreadText>("Notes/Welcome");
    EXPECT_EQ(Resources::Load<ThreadText>("Notes/Welcome"), welcome) << "a loaded one stays";

    // Damage and absence are told by the load, as if it had read the file itself.
    EXPECT_EQ(Resources::TryLoad<Template>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<ThreadText>("Notes/Absent"), nullptr);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("\"Broken\" is damaged"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Notes/Absent\" is missing"), std::string::npos) << errors[1];
}

TEST_F(ResourcesTest, AMountMadeDuringAPreloadIsWhatTheLoadSees) {
    Resources::Preload<ThreadText>("Notes/Welcome");
    const TemporaryFolder later;
    WriteWholeFile(later.Path() / "notes/welcome.txt", "hi again");
    Resources::Mount(std::make_shared<FolderSource>(later.Path()));
    const auto welcome = Resources::Load<ThreadText>("Notes/Welcome");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->text, "hi again");
}

TEST_F(ResourcesTest, ASceneLoadsFromItsTemplate) {
    EXPECT_FALSE(Scene::Instance().Load("Nowhere"));
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(Scene::Instance().Load("Level"));
    EXPECT_EQ(Scene::Instance().Name(), "Level");
    EXPECT_EQ(Scene::Instance().TopNodes().size(), 2U);
    EXPECT_TRUE(Scene::Instance().FindByName("Sky"));
}

}  // namespace
}  // namespace plume
