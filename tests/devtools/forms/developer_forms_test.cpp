/*
 * Drives the developer forms inside a running game and checks both what they show and what they
 * change. A form is opened through DeveloperBundles or the test menu, the game is given time with
 * wait or until commands, and then the form is found by its path and its component is read
 * directly. Buttons are pressed either by tap commands or by calling the component's handler. The
 * game and its log capture belong to the fixture, which gtest builds anew for each test, while
 * managers such as CUIManager are reached through their shared instance.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/animator.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/toggle.h"
#include "engine/content/resources.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "platform/data/game_data_manager.h"
#include "platform/host/analytics_bridge.h"
#include "resources/assets/resource_kind.h"
#include "ui/effects/screen_orientation.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/demos/orc_ctrl.h"
#include "gameplay/demos/role_ctrl.h"
#include "devtools/debug/ui_test.h"
#include "devtools/dump/loaded_objects.h"
#include "devtools/dump/ui_dump_res.h"
#include "devtools/forms/demo_stage.h"
#include "devtools/forms/developer_bundles.h"
#include "devtools/forms/host_report_form.h"
#include "devtools/forms/service_select_form.h"
#include "devtools/log_capture.h"
#include "playtest/playtest.h"

namespace plume {
namespace {

using Json = nlohmann::json;

/// The real game in a debug build, whose developer forms open from the app's own bundles.
class DeveloperFormsTest : public testing::Test {
protected:
    DeveloperFormsTest() : m_game(Options()) { Ask("wait 100"); }

    // Static, because the constructor calls it to initialise m_game before the fixture is
    // complete. The debug setting goes with the isDebug: true line that the SDK test looks for in
    // the host's report.
    static PlaytestOptions Options() {
        PlaytestOptions options;
        options.settings = {"host.debug=true"};
        return options;
    }
    // Runs one playtest command and checks its ok flag. A refused command fails the test but does
    // not stop it, and the answer is returned either way for callers that read fields such as text
    // or active.
    Json Ask(std::string_view command) {
        Json answer = Json::parse(m_game.Run(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    /// The component of the developer form at the path, opened as the test menu opens it.
    template <class T>
    Ref<T> Open(std::string_view path) {
        // Opening does not finish within the call, so the game runs on before the form is looked
        // up. A form that is still absent gives an empty Ref, which callers must test before use.
        DeveloperBundles::OpenForm(path);
        Ask("wait 200");
        CUIForm* form = CUIManager::Instance()->GetForm(path);
        return form ? form->GetNode().GetComponent<T>() : Ref<T>();
    }

    // Declared before m_game, so it is capturing before the game starts and is destroyed after the
    // game.
    test::LogCapture log;
    Playtest m_game;
};

TEST_F(DeveloperFormsTest, TheDumpListsTheLoadedObjectsOfAKindWithTheirSizes) {
    // Remembered because the dump form turns the screen to landscape while it is open, and closing
    // it has to bring this value back.
    const ScreenOrientation before = CurrentScreenOrientation();
    const Ref<UIDumpRes> panel = Open<UIDumpRes>(CUIID::Canvas_Dump_Res);
    ASSERT_TRUE(panel);
    EXPECT_EQ(CurrentScreenOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(panel->searchType.options.size(), 12U);
    EXPECT_EQ(panel->searchType.options.front(), "eObject");

    // The chooser takes a position counted from 0, which is one less than the enum's value.
    panel->ChooseKind(static_cast<int>(AB::enResType::ePrefab) - 1);
    panel->OnSearchClick();
    // Asked for after the search, from the same source as the rows, so count and order can be
    // compared without fixing the number of templates.
    const std::vector<LoadedObject> templates = LoadedObjectsOf(AB::enResType::ePrefab);
    ASSERT_FALSE(templates.empty());
    ASSERT_EQ(panel->data.size(), templates.size());
    EXPECT_EQ(panel->data[0].strTitle, templates[0].name);
    EXPECT_TRUE(panel->data[0].strResPath.ends_with(",Template"));
    EXPECT_TRUE(panel->TotalsText().starts_with(fmt::format("总数:{}$", templates.size())));

    // Found anywhere in the name, letter case counting; anchored at its start.
    panel->inFilterRegex->SetText("canvas_");
    panel->OnSearchResCommon(AB::enResType::ePrefab);
    // Kept as the measure for the searches below: the anchored one must find fewer rows, and the
    // invalid one must leave exactly this many.
    const std::size_t containing = panel->data.size();
    EXPECT_GE(containing, 3U) << "the debug, log, test and dump forms";
    panel->inFilterRegex->SetText("^canvas_d");
    panel->OnSearchResCommon(AB::enResType::ePrefab);
    for (const UIDumpRes::CData& row : panel->data)
        EXPECT_TRUE(row.strTitle.starts_with("canvas_d"));
    // The debug and dump forms begin with canvas_d, while the log and test forms match only the
    // wider expression, so the count has to fall.
    EXPECT_LT(panel->data.size(), containing);
    panel->inFilterRegex->SetText("CANVAS_");
    panel->OnSearchResCommon(AB::enResType::ePrefab);
    EXPECT_TRUE(panel->data.empty());
    EXPECT_EQ(panel->TotalsText(), "总数:0$0.00B");

    // An invalid expression is an error that leaves the rows as they were.
    panel->inFilterRegex->SetText("canvas_");
    // Refills the rows that the upper-case search emptied. Without it, keeping the old rows and
    // clearing them would look the same.
    panel->OnSearchResCommon(AB::enResType::ePrefab);
    panel->inFilterRegex->SetText("canvas_(");
    panel->OnSearchResCommon(AB::enResType::ePrefab);
    EXPECT_TRUE(log.Has(Severity::Error, "过滤表达式无效:canvas_("));
    EXPECT_EQ(panel->data.size(), containing);

    CUIManager::Instance()->CloseForm(CUIID::Canvas_Dump_Res);
    Ask("wait 100");
    EXPECT_EQ(CurrentScreenOrientation(), before);
}

TEST_F(DeveloperFormsTest, TheBundleTwinListsTheSameKindsAndItsSearchChangesNothing) {
    const Ref<UIDumpAB> panel = Open<UIDumpAB>(DeveloperForms::Canvas_Dump_AB);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->searchType.options, DumpKindNames());
    // Taken before the click, so the test compares the text with itself and does not depend on its
    // wording.
    const std::string totals = panel->TotalsText();
    panel->OnSearchClick();
    EXPECT_TRUE(panel->data.empty());
    EXPECT_EQ(panel->TotalsText(), totals);
}

TEST_F(DeveloperFormsTest, OkTakesTheFirstServerOnAndLeavesTheSourceWithNoneOn) {
    const Ref<ServiceSelectForm> form =
        Open<ServiceSelectForm>(DeveloperForms::Canvas_ServiceSelect);
    ASSERT_TRUE(form);
    GameDataMgr& data = *GameDataMgr::Instance();
    // Both start at values that the first OK could not be mistaken for: the server must change
    // from 3 to 1, while the source, with none of its toggles on, must still be 2.
    data.ServiceType = 3;
    data.ResourceType = 2;
    form->SerDebug->SetIsOn(true);
    form->SerRelease->SetIsOn(true);
    for (const Ref<Toggle>& toggle :
         {form->ResLocal, form->ResDebug, form->ResPellamDebug, form->ResTest, form->ResRelease})
        toggle->SetIsOn(false);
    Ask(fmt::format("tap {} Canvas/Frame/BtnOK", DeveloperForms::Canvas_ServiceSelect));
    EXPECT_EQ(data.ServiceType, 1);
    EXPECT_EQ(data.ResourceType, 2);
    // Now one source is on, and SerRelease is the first server left on. The second OK therefore
    // writes 4 and 3, and that the tap works at all shows the first OK left the form open.
    form->ResTest->SetIsOn(true);
    form->SerDebug->SetIsOn(false);
    Ask(fmt::format("tap {} Canvas/Frame/BtnOK", DeveloperForms::Canvas_ServiceSelect));
    EXPECT_EQ(data.ServiceType, 4);
    EXPECT_EQ(data.ResourceType, 3);
    EXPECT_TRUE(CUIManager::Instance()->GetForm(DeveloperForms::Canvas_ServiceSelect));

    // Spaces, carriage returns and line feeds are removed wherever they stand, not just at the
    // ends.
    EXPECT_EQ(ServiceSelectForm::ReplaceSpaceTxt("a b\r\nc\rd\ne  "), "abcde");
}

// RoleCtrl puts the characters under its own node, so the stage's child count tells how many
// events were answered. Opening a form through DeveloperBundles comes before the taps, since the
// character's asset cannot be found until the bundles are known.
TEST_F(DeveloperFormsTest, EachLoadEventStandsOneMoreCharacterFromItsBundle) {
    const Ref<Node> stage = Node::Create("Stage");
    stage->AddComponent<RoleCtrl>();
    Ask("wait 50");
    // The loaders check's second button raises the event.
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_Maine);
    Ask("wait 200");
    Ask(fmt::format("tap {} Canvas/BG/CloseButton", DeveloperForms::Canvas_Maine));
    Ask(fmt::format("tap {} Canvas/BG/CloseButton", DeveloperForms::Canvas_Maine));
    EXPECT_EQ(stage->ChildCount(), 2);
    EXPECT_TRUE(log.Has(Severity::Message, "接到派发，参数是：20"));
    EXPECT_EQ(stage->Child(0).LocalPosition(), Vec3(0));
    EXPECT_TRUE(CUIManager::Instance()->GetForm(DeveloperForms::Canvas_Maine)) << "stays open";
}

TEST_F(DeveloperFormsTest, TheTestMenusSdkEntryShowsWhatTheHostReports) {
    CUIManager::Instance()->OpenForm(UIFormName::Canvas_Test, true, false, false);
    Ask("wait 100");
    CUIForm* menu = CUIManager::Instance()->GetForm(UIFormName::Canvas_Test);
    ASSERT_NE(menu, nullptr);
    // Looks below the form's root node as well, so the component may sit on any child.
    const Ref<UITest> entries = menu->GetNode().GetComponentInChildren<UITest>();
    ASSERT_TRUE(entries);
    entries->GoogleSDK();
    // The bundle loads on a worker thread, however long that takes on a busy machine.
    Ask(fmt::format("until {} 10000", CUIID::Canvas_GoogleSDK));
    CUIForm* form = CUIManager::Instance()->GetForm(CUIID::Canvas_GoogleSDK);
    ASSERT_NE(form, nullptr);
    const Ref<HostReportForm> report = form->GetNode().GetComponent<HostReportForm>();
    // The component and the label it refers to are checked together, because the text is read
    // through both.
    ASSERT_TRUE(report && report->ReportText);
    const std::string shown = report->ReportText->Text();
    // The expected id is asked from the same bridge, so the check holds whatever id this machine
    // reports. The line break in the searched text makes sure the value ends there.
    EXPECT_NE(shown.find(fmt::format("mobileId: {}\n", DirarOdidIze::MobileId())),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("isDebug: true\n"), std::string::npos) << shown;
    Ask(fmt::format("tap {} Canvas/Frame/Close", CUIID::Canvas_GoogleSDK));
    Ask("wait 100");
    EXPECT_EQ(CUIManager::Instance()->GetForm(CUIID::Canvas_GoogleSDK), nullptr);
}

TEST_F(DeveloperFormsTest, TheDemoStageShowsTheCharacterAndSetsItRunning) {
    const Ref<DemoStage> demo = Open<DemoStage>(DeveloperForms::Canvas_Demo);
    ASSERT_TRUE(demo);
    ASSERT_TRUE(demo->Stage());
    const std::string form(DeveloperForms::Canvas_Demo);
    Ask(fmt::format("tap {} Panel/Content/Buttons/Load", form));
    // Searches the whole stage, so a second character left by the load would be counted too.
    const std::vector<Ref<OrcCtrl>> characters = demo->Stage()->GetComponentsInChildren<OrcCtrl>();
    ASSERT_EQ(characters.size(), 1U);
    const Ref<Animator> animator = characters[0]->GetNode().GetComponent<Animator>();
    EXPECT_EQ(characters[0]->GetNode().Layer(), demo->Stage()->Layer()) << "drawn by the view";
    Ask(fmt::format("tap {} Panel/Content/Buttons/Run", form));
    // The button works through the animator's integer parameter; the clip name then shows that the
    // state machine followed it.
    EXPECT_EQ(animator->GetInteger(OrcState::kParameter), 4);
    EXPECT_EQ(animator->CurrentClip(), "run");
    Ask(fmt::format("tap {} Panel/Content/Buttons/Attack", form));
    EXPECT_EQ(animator->CurrentClip(), "attack");
    // Long enough for the attack to end. No button is pressed in between, so the return to idle is
    // the animator's own.
    Ask("wait 1100");
    EXPECT_EQ(animator->CurrentClip(), "idle");
    // The path shows the first group of five, the first level current.
    EXPECT_EQ(Ask(fmt::format("node {} Panel/Content/Path/Node3/Text", form))["text"], "3");
    // The marker is read on two nodes, since one active marker alone would not show that the
    // others are off.
    EXPECT_TRUE(Ask(fmt::format("node {} Panel/Content/Path/Node1/yidao", form))["active"]);
    EXPECT_FALSE(Ask(fmt::format("node {} Panel/Content/Path/Node3/yidao", form))["active"]);
}

TEST_F(DeveloperFormsTest, AMissingBundleOrFormIsAnErrorAndTheGameGoesOn) {
    // Before the bundles are known, the character's asset is not there.
    const Ref<Node> stage = Node::Create("Stage");
    stage->AddComponent<RoleCtrl>();
    Ask("wait 50");
    // Dispatched directly, because opening the form whose button raises this event would make the
    // bundles known and the asset available.
    EventDispatcher::Dispatch(RoleCtrl::kLoadEvent, 20);
    EXPECT_EQ(stage->ChildCount(), 0);
    EXPECT_TRUE(log.Has(Severity::Error, "AssetBundle,don't find prefab:"));

    DeveloperBundles::OpenForm("assets/gamecore/bundle/debug/UI/Canvas_Missing.prefab");
    Ask("wait 200");
    EXPECT_FALSE(
        CUIManager::Instance()->GetForm("assets/gamecore/bundle/debug/UI/Canvas_Missing.prefab"));
    EXPECT_TRUE(log.Has(Severity::Error, "未找到UI Prefab:"));
    // Ask checks the ok flag, so this last wait shows that the game still answers after both
    // errors.
    Ask("wait 100");
}

}  // namespace
}  // namespace plume
