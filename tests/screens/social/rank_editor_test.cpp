// The name editor over the ranking service on this machine: the length rule, a rename that the
// service takes and one that it refuses, and a reply that comes after the editor has closed.

#include "screens/social/rank_editor.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"
#include "host/ranking_table.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/form_names.h"
#include "gameplay/player/player_data.h"
#include "screens/social/rank_page.h"
#include "screens/social/social_world.h"

namespace plume::test {
namespace {

// Runs the name editor against a ranking service and compares three places: the editor's widgets,
// the name in the preferences and the row in the service's table. A name typed into the field goes
// out with a tap on Save; on success it is stored and the editor closes, on refusal the editor
// stays and can be used again. The reply comes after an unknown number of frames, so the tests run
// the world until its effect shows. Open() must come before the helpers that look into the editor,
// and Report() before a rename, so that there is a row to change.
class EditorWorld : public SocialWorld {
public:
    // The stored name and the default name start out equal, and both are set before a form opens.
    // `folder` comes from the base class, so it exists when the table is opened in it.
    EditorWorld() : table(folder.Path() / "ranking.db") {
        Prefs::SetString(KeyName::NickName, "user00000042");
        Prefs::SetString(KeyName::DefuatNickName, "user00000042");
    }

    // The pointer kept here is not cleared when the editor closes; from then on a test may ask
    // IsOpen() but not At() or Field().
    RankEditorCtrl& Open() {
        Forms().OpenForm(UIFormName::Canvas_RankEditor, false, true, false);
        editor = Forms().GetForm<RankEditorCtrl>(UIFormName::Canvas_RankEditor);
        Frame();
        return *editor;
    }
    Node& At(std::string_view path) const { return *editor->GetNode().Require(path); }
    InputField& Field() const { return *editor->GetNode().Require<InputField>("Bg/InputField"); }
    // Wants both halves of the switch, ON shown and OFF hidden, so a button caught showing both
    // does not pass as enabled.
    bool SaveEnabled() const {
        return At("Bg/SaveBtn/SaveBtnON").IsActiveSelf() &&
               !At("Bg/SaveBtn/SaveBtnOFF").IsActiveSelf();
    }
    // Looks at the nodes' own flags inside the ON button: while a request is out, the loading sign
    // takes the place of the caption.
    bool Waiting() const {
        return At("Bg/SaveBtn/SaveBtnON/Load").IsActiveSelf() &&
               !At("Bg/SaveBtn/SaveBtnON/Text").IsActiveSelf();
    }
    bool IsOpen() const { return Forms().GetForm(UIFormName::Canvas_RankEditor) != nullptr; }
    /// The name that the service ranks the device under; empty while it has no row.
    std::string RankedName() {
        for (const RankingRow& row : table.Best(RankCtrl::kRankName, 10)) {
            // Finds the row by device and not by name, since the name is what a rename changes.
            if (row.mobileId == DirarOdidIze::MobileId()) return row.userName;
        }
        return {};
    }
    /// Gives the device a row, as the loading state's request does.
    void Report() {
        // The row starts with the same name as the preferences, so a later difference can only
        // come from a rename.
        table.Report(RankCtrl::kRankName, {"de", 50, "user00000042", DirarOdidIze::MobileId()}, 1);
    }

    RankingTable table;
    RankEditorCtrl* editor = nullptr;
};

TEST(NameEditor, OpensWithTheDefaultNameAndSavingOff) {
    EditorWorld world;
    // Drops what was recorded before the opening, so that the single statistic below belongs to
    // the editor.
    world.Calls("statEvent");
    RankEditorCtrl& editor = world.Open();
    world.Frame();
    EXPECT_FALSE(world.SaveEnabled());
    EXPECT_FALSE(world.Waiting());
    EXPECT_EQ(world.Field().Text(), "");
    const std::string line = world.At("Bg/DefautText").GetComponent<Label>()->Text();
    EXPECT_NE(line.find("user00000042"), std::string::npos) << line;
    // The placeholder must be gone as well, which shows that the name was filled in and not just
    // added to the line.
    EXPECT_EQ(line.find("{0}"), std::string::npos);
    const std::vector<HostCall> stats = world.Calls("statEvent");
    ASSERT_EQ(stats.size(), 1U);
    EXPECT_EQ(std::get<std::string>(stats[0].arguments[0]), "show_rank_namepop");

    // An empty name cannot be saved.
    world.Tap(world.At("Bg/SaveBtn"));
    EXPECT_FALSE(editor.hadSave);
}

// `edits` are applied in order, and `kept` is what the field must hold after the last. `name`
// becomes part of the test's name, so it may contain only letters, digits and underscores.
struct Typing {
    const char* name;
    std::vector<std::string> edits;
    std::string kept;
    bool saveEnabled;
};

class NameLength : public testing::TestWithParam<Typing> {};

// An edit that is too long is refused whole, and the field goes back to its last accepted text.
// Pasting the 13 characters of "ThirteenChars" into an empty field therefore leaves it empty, not
// cut to twelve.
TEST_P(NameLength, KeepsAtMostTwelveUtf16Units) {
    EditorWorld world;
    world.Open();
    for (const std::string& edit : GetParam().edits) world.Field().SetText(edit);
    EXPECT_EQ(world.Field().Text(), GetParam().kept);
    EXPECT_EQ(world.editor->nickName, GetParam().kept);
    EXPECT_EQ(world.SaveEnabled(), GetParam().saveEnabled);
}

// The lengths are in UTF-16 units, not bytes or visible characters. A face takes two, so six make
// 12 and a seventh makes 14; a Chinese character here takes one, so twelve fit although they are
// 36 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Screens, NameLength,
    testing::Values(Typing{"TwelveThenAThirteenth",
                           {"Ada", "AdaLovelace1", "AdaLovelace12"},
                           "AdaLovelace1",
                           true},
                    Typing{"PastedTooLongAtFirst", {"ThirteenChars"}, "", false},
                    Typing{"SixFacesFillIt", {"😀😀😀😀😀😀", "😀😀😀😀😀😀😀"}, "😀😀😀😀😀😀", true},
                    Typing{"ChineseCountsOneUnitEach",
                           {"小明小明小明小明小明小明", "小明小明小明小明小明小明小"},
                           "小明小明小明小明小明小明",
                           true},
                    Typing{"ClearedAgain", {"Ada", ""}, "", false}),
    [](const testing::TestParamInfo<Typing>& info) { return std::string(info.param.name); });

TEST(NameEditor, StoresTheNameThatTheServiceTookAndRefreshesThePage) {
    EditorWorld world;
    world.Report();
    // Starts with an empty list, so a row named "Ada" can only come from a reply that the service
    // sent later.
    PlayerDataManger::Instance().rankDTO = RankDTO{};
    // A page that the menu has open, whose own row follows the name.
    UiWorld::Template("UIForm/Canvas_RankTest", R"({ "layer": 5,
        "components": { "Canvas": {}, "CanvasScaler": {}, "CUIForm": { "m_isModal": false } },
        "children": [ { "name": "Rank", "use": "UIForm/Parts/RankPage" },
                      { "name": "LoadMask", "active": false } ] })");
    EditorWorld::Forms().OpenForm("UIForm/Canvas_RankTest", false, true, false);
    const Ref<Node> pageForm = EditorWorld::Forms().GetForm("UIForm/Canvas_RankTest")->GetNode();
    RankCtrl page;
    page.Init(pageForm->Require("Rank"), pageForm->Require("LoadMask"));
    Prefs::SetInt(KeyName::FirstShowRankEditor, 1);
    page.GetData();

    RankEditorCtrl& editor = world.Open();
    world.Field().SetText("Ada");
    EXPECT_TRUE(world.SaveEnabled());
    // Clears the record, so the statistic searched for below was sent after this point.
    world.Calls("statEvent");
    world.Tap(world.At("Bg/SaveBtn"));
    EXPECT_TRUE(editor.hadSave);
    EXPECT_TRUE(world.Waiting());
    // A second tap while the first is out, and an edit: the name sent is the one kept.
    world.Tap(world.At("Bg/SaveBtn"));
    // Changes the field after the name has gone out. The stored name must be "Ada", the one that
    // the service took, and not the field's latest text.
    world.Field().SetText("Zed");

    // The editor closes itself once the service has taken the name, so its closing marks the
    // reply.
    ASSERT_TRUE(world.RunUntil([&] { return !world.IsOpen(); }));
    EXPECT_EQ(Prefs::GetString(KeyName::NickName), "Ada");
    EXPECT_EQ(world.RankedName(), "Ada");
    bool saved = false;
    for (const HostCall& call : world.Calls("statEvent")) {
        saved |= std::get<std::string>(call.arguments[0]) == "save_rank_namepop";
    }
    EXPECT_TRUE(saved);

    // The page asked again and shows the new name in its own row and in the list.
    ASSERT_TRUE(world.RunUntil([&] {
        const auto& list = PlayerDataManger::Instance().rankDTO;
        return list && !list->rankList.empty() && list->rankList[0].userName == "Ada";
    }));
    EXPECT_EQ(pageForm->Require<Label>("Rank/Bg/SelfItem/MyNameText")->Text(), "Ada");
    // The device has the only row in the table, so its rank is 1.
    EXPECT_EQ(pageForm->Require<Label>("Rank/Bg/SelfItem/MyRankText")->Text(), "1");
    page.Close();
}

TEST(NameEditor, ARenameThatTheServiceRefusesKeepsTheOldName) {
    EditorWorld world;
    world.Report();
    // Keeps the current settings and replaces the key alone, so the request reaches the same
    // service and is refused there.
    RankingService service = RankingService::FromSettings(Settings::Current());
    service.key = "Wrong#01";
    GameHttpNet::Instance().GameInit(std::move(service));
    RankEditorCtrl& editor = world.Open();
    world.Field().SetText("Ada");
    world.Tap(world.At("Bg/SaveBtn"));
    ASSERT_TRUE(world.Waiting());
    // The flag falls back when the refusal arrives. The editor is still open then, which is why
    // its reference may be read here.
    ASSERT_TRUE(world.RunUntil([&] { return !editor.hadSave; }));
    EXPECT_TRUE(world.IsOpen());
    EXPECT_FALSE(world.Waiting());
    EXPECT_TRUE(world.SaveEnabled()) << "the player may try again";
    EXPECT_EQ(Prefs::GetString(KeyName::NickName), "user00000042");
    EXPECT_EQ(world.RankedName(), "user00000042");
}

TEST(NameEditor, ANameTakenAfterTheEditorClosedIsStillKept) {
    EditorWorld world;
    world.Report();
    world.Open();
    world.Field().SetText("Grace");
    world.Tap(world.At("Bg/SaveBtn"));
    // Closing is allowed while the request is out, unlike a second save.
    world.Tap(world.At("Bg/Close"));
    EXPECT_FALSE(world.IsOpen());
    // Watches the preferences because the editor is gone: the reply has to store the name without
    // it.
    ASSERT_TRUE(world.RunUntil([&] { return Prefs::GetString(KeyName::NickName) == "Grace"; }));
    EXPECT_EQ(world.RankedName(), "Grace");
    // Gives the late reply half a second of frames in which it must not bring the editor back.
    world.Frames(30);
    EXPECT_FALSE(world.IsOpen());
}

}  // namespace
}  // namespace plume::test
