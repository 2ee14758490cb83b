#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "framework/utilities/byte_conversion.h"
#include "framework/utilities/component_utils.h"
#include "framework/utilities/file_utility.h"
#include "framework/utilities/name_check.h"
#include "framework/utilities/number_utility.h"
#include "framework/utilities/processor_clock.h"
#include "framework/utilities/scene_utility.h"
#include "framework/utilities/shader_util.h"
#include "framework/utilities/tag_manager.h"
#include "support/test_engine.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

class Switches : public Component {
public:
    int changes = 0;

protected:
    void Enabled() override { ++changes; }
    void Disabled() override { ++changes; }
};

TEST(SetActiveEx, TouchesOnlyAnOwnSwitchThatDiffers) {
    TestEngine engine;
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Node> child = Node::Create("Child", parent);
    const Ref<Switches> watched = child->AddComponent<Switches>();
    parent->SetActive(false);
    const int before = watched->changes;
    // Hidden by its parent, the child's own switch is still on.
    Utility::SetActiveEx(child, true);
    EXPECT_EQ(watched->changes, before);
    Utility::SetActiveEx(child, false);
    EXPECT_FALSE(child->IsActiveSelf());

    child->Destroy();
    engine.Frame();
    Utility::SetActiveEx(child, true);
    Utility::SetActiveEx(nullptr, true);
}

TEST(FindChildByName, StopsAtTheFirstMissingName) {
    TestEngine engine;
    const Ref<Node> root = Node::Create("Root");
    const Ref<Node> panel = Node::Create("Panel", root);
    const Ref<Node> title = Node::Create("Title", panel);
    EXPECT_EQ(Utility::FindChildByName(root, "Panel/Title"), title);
    EXPECT_EQ(Utility::FindChildByName(root, "Panel/Missing"), panel);
    EXPECT_FALSE(Utility::FindChildByName(root, "Missing/Title"));
    EXPECT_EQ(Utility::FindChild(root, "Panel/Title"), title);
    EXPECT_FALSE(Utility::FindChild(nullptr, "Panel"));
    Utils::ClearAllChild(*root);
    engine.Frame();
    EXPECT_EQ(root->ChildCount(), 0);
}

std::shared_ptr<const Mesh> UnitSquare() {
    MeshData square;
    square.vertices = {{{0, 0, 0}, {0, 0, -1}}, {{0, 1, 0}, {0, 0, -1}}, {{1, 1, 0}, {0, 0, -1}}};
    square.indices = {0, 1, 2};
    square.subMeshes = {{0, 3, {}}};
    square.bounds = BoundsOf(square.vertices);
    return std::make_shared<const Mesh>(square);
}

TEST(GetGameObjectSize, TakesTheLargestSizeOfTheActiveRenderersOnEachAxis) {
    TestEngine engine;
    const Ref<Node> item = Node::Create("Item");
    EXPECT_EQ(Utility::GetGameObjectSize(*item), Vec3(0));
    item->AddComponent<MeshRenderer>()->SetMesh(UnitSquare());
    const Ref<Node> tall = Node::Create("Tall", item);
    tall->SetLocalScale({0.5F, 3, 1});
    tall->AddComponent<MeshRenderer>()->SetMesh(UnitSquare());
    const Ref<Node> hidden = Node::Create("Hidden", item);
    hidden->SetLocalScale(Vec3(10));
    hidden->AddComponent<MeshRenderer>()->SetMesh(UnitSquare());
    hidden->SetActive(false);
    const Vec3 size = Utility::GetGameObjectSize(*item);
    EXPECT_FLOAT_EQ(size.x, 1);
    EXPECT_FLOAT_EQ(size.y, 3);
}

TEST(ClearDirectory, ClearingWithTheFolderItselfRemovesSubFoldersWithoutFiles) {
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "cache";
    fs::create_directories(folder / "only_folders" / "deeper");
    std::ofstream(folder / "only_folders" / "deeper" / "file") << "x";
    fs::create_directories(folder / "empty");
    std::ofstream(folder / "read_only") << "x";
    fs::permissions(folder / "read_only", fs::perms::owner_read);
    Utility::ClearDirectory(folder.string(), true);
    EXPECT_FALSE(fs::exists(folder));

    fs::create_directories(folder / "empty");
    std::ofstream(folder / "file") << "x";
    Utility::ClearDirectory(folder.string(), false);
    EXPECT_TRUE(fs::exists(folder / "empty"));
    EXPECT_FALSE(fs::exists(folder / "file"));
}

TEST(Numbers, FollowTheirRules) {
    EXPECT_EQ(Utils::RangeToRange(0.5F, 0, 1, 0, 200), 100.0F);
    EXPECT_FALSE(std::isfinite(Utils::RangeToRange(0.5F, 1, 1, 0, 200)));
    EXPECT_EQ(Utility::Divide(7U, 0U), 0.0F);
    EXPECT_EQ(Utility::Divide(-7, 2U), -3.5F);
    EXPECT_EQ(Utility::NumToRomamNum(94), "XCIV");
    EXPECT_EQ(Utility::NumToRomamNum(0), "");
    EXPECT_EQ(Utility::NumToRomamNum(100), "");
    EXPECT_EQ(Utility::FrameToTime(50), 1.0F);
    EXPECT_TRUE(Utility::IsSamePlatform(1001, 1999));
    EXPECT_FALSE(Utility::IsValidPlayer(0, 1));
    EXPECT_EQ(TagManager::Layer::NameToLayer(TagManager::Layer::Hide), 9);
}

TEST(CheckRoleName, WeighsWideCharactersDouble) {
    using Utility::NameResult;
    EXPECT_EQ(Utility::CheckRoleName("   "), NameResult::Null);
    EXPECT_EQ(Utility::CheckRoleName(std::nullopt), NameResult::Null);
    EXPECT_EQ(Utility::CheckRoleName("a b"), NameResult::InVaildChar);
    EXPECT_EQ(Utility::CheckRoleName("abcdefghijklm"), NameResult::OutOfLength);
    EXPECT_EQ(Utility::CheckRoleName("六个汉字名字"), NameResult::Vaild);
    EXPECT_EQ(Utility::CheckRoleName("七个汉字的名字"), NameResult::OutOfLength);
    EXPECT_EQ(Utility::CheckRoleName("\tname"), NameResult::Vaild);
    EXPECT_TRUE(Utility::IsValidText("Plume玩家7"));
    EXPECT_FALSE(Utility::IsValidText("a!"));
}

TEST(CreateMD5Hash, WritesTheSameDigitsInEitherCaseAndAsciiOnly) {
    using Utility::MD5_STRING_CASE;
    EXPECT_EQ(Utility::CreateMD5Hash("abc", MD5_STRING_CASE::LOWER),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Utility::CreateMD5Hash("abc", MD5_STRING_CASE::UPPER),
              "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Utility::CreateMD5Hash("é", MD5_STRING_CASE::LOWER),
              Utility::CreateMD5Hash("?", MD5_STRING_CASE::LOWER));
}

TEST(GetCpuClock, ReadsKilohertzAsMegahertz) {
    TemporaryFolder temporary;
    const fs::path file = temporary.Path() / "freq";
    std::ofstream(file) << "1800000\n";
    EXPECT_EQ(Utility::GetCpuClock(file.string()), 1800);
    std::ofstream(file) << "fast";
    EXPECT_EQ(Utility::GetCpuClock(file.string()), 0);
    EXPECT_EQ(Utility::GetCpuClock((temporary.Path() / "missing").string()), 0);
}

TEST(ShaderUtil, MakesEachSharedMaterialOnceFromItsShader) {
    const std::shared_ptr<Material> gray = ShaderUtil::GrayMaterial();
    const std::shared_ptr<Material> blur = ShaderUtil::BlurEffevtMaterial();
    ASSERT_TRUE(gray && gray->shader);
    ASSERT_TRUE(blur && blur->shader);
    EXPECT_EQ(gray->shader->Name(), "Unlit/UIGrayScale");
    EXPECT_EQ(blur->shader->Name(), "Custom/UISimpleBlurEffect");
    EXPECT_EQ(ShaderUtil::GrayMaterial(), gray);
    EXPECT_EQ(ShaderUtil::BlurEffevtMaterial(), blur);
}

}  // namespace
}  // namespace plume
