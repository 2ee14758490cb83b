#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "engine/scene/node.h"
#include "framework/events/event_names.h"
#include "framework/events/event_router.h"
#include "framework/log_capture.h"
#include "framework/shell/game_framework.h"
#include "framework/shell/game_utility.h"
#include "framework/timers/timer_manager.h"
#include "host/android_stand_in.h"
#include "host/host_fixture.h"
#include "platform/android/android_helper.h"
#include "platform/android/android_utils.h"
#include "platform/android/package_manager.h"

namespace plume {
namespace {

using Framework::AndroidUtils;

std::vector<std::string> Methods(const std::vector<HostCall>& calls) {
    std::vector<std::string> methods;
    for (const HostCall& call : calls) methods.push_back(call.method);
    return methods;
}

/// A framework that prepares nothing, so that the foreground notice has somewhere to go.
class IdleFramework final : public GameFramework {
protected:
    void PrepareGameSystem() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
};

/// The game's side of the utility library over the desktop's stand-in, with a writable folder
/// laid out as a phone's, inside the player's folder.
class AndroidBridge : public testing::Test {
protected:
    AndroidBridge() {
        GameUtility::Init(FindDataFolder(), Writable());
        CTimerManager::CreateInstance();
        EventRouter::CreateInstance();
    }
    ~AndroidBridge() override {
        EventRouter::DestroyInstance();
        CTimerManager::DestroyInstance();
    }

    std::filesystem::path Writable() const {
        return run.folder.Path() / "Android" / "data" / "com.plume" / "files";
    }
    AndroidStandIn& Phone() { return run.host->Android(); }
    /// A frame, with the timers advanced as the framework does.
    void Frame() {
        run.Frame();
        CTimerManager::Instance()->Update();
    }
    std::vector<HostCall> Calls() { return run.host->Control().TakeCalls(); }

    test::HostRun run;
    LogCapture log;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AndroidBridge, TheFirstUseRegistersTheThreeNoticesOnce) {
    EXPECT_FALSE(AndroidUtils::IsInitialised());
    AndroidUtils::CloseSplash();
    AndroidUtils::Init();
    AndroidUtils::CloseSplash();
    const std::vector<HostCall> calls = Calls();
    EXPECT_EQ(Methods(calls),
              (std::vector<std::string>{"AddRequestPermissionsResult", "AddKeyDownNotify",
                                        "OnApplicationPause", "CloseSplash", "CloseSplash"}));
    EXPECT_EQ(calls[0].arguments,
              (std::vector<HostArgument>{std::string("com.game.gamelib.event.IAction$Three")}));
    EXPECT_EQ(calls[1].arguments,
              (std::vector<HostArgument>{std::string("com.game.gamelib.event.IFunc$One")}));
    EXPECT_EQ(calls[2].arguments,
              (std::vector<HostArgument>{std::string("com.game.gamelib.event.IAction$One")}));
}

TEST_F(AndroidBridge, TheBackKeyIsTakenAndLeavesOneTimerWhileOtherKeysPass) {
    AndroidUtils::Init();
    EXPECT_TRUE(Phone().PressKey(AndroidUtils::AndroidKeyCode::KEYCODE_BACK));
    EXPECT_EQ(log.Count("拦截android返回键"), 1);
    EXPECT_NE(CTimerManager::Instance()->GetTimer(1), nullptr);
    EXPECT_FALSE(Phone().PressKey(3));
    EXPECT_EQ(CTimerManager::Instance()->GetTimer(2), nullptr);
    EXPECT_EQ(log.Count("拦截android返回键"), 1);
}

TEST_F(AndroidBridge, PauseNoticesReachTheMainThreadAtTheNextFrame) {
    Node::Create("GameFramework")->AddComponent<IdleFramework>();
    AndroidUtils::Init();

    Phone().SendPause(true);
    Phone().WaitIdle();
    EXPECT_EQ(log.Count("进入后台:True"), 0);
    Frame();
    EXPECT_EQ(log.Count("进入后台:True"), 1);
    EXPECT_EQ(log.Count("播放后台切回广告"), 0);

    Phone().SendPause(false);
    Phone().WaitIdle();
    Frame();
    EXPECT_EQ(log.Count("进入后台:False"), 1);
    EXPECT_EQ(log.Count("播放后台切回广告"), 1);
}

TEST_F(AndroidBridge, PermissionsAreCheckedAskedForAndTheirResultsLogged) {
    EXPECT_EQ(AndroidUtils::CheckSelfPermission(AndroidUtils::CAMERA),
              PackageManager::PERMISSION_GRANTED);

    std::vector<std::string> asked;
    EventRouter::Instance()->AddEventHandler<int, std::string, int>(
        CEventID::ON_ANDROID_PERMISSION_REQ,
        {kNoOwner, [&](const int& code, const std::string& permission, const int& result) {
             asked.push_back(std::to_string(code) + " " + permission + " " +
                             std::to_string(result));
         }});
    Calls();
    AndroidUtils::RequestPermissions(3, AndroidUtils::READ_PHONE_STATE);
    EXPECT_EQ(asked, (std::vector<std::string>{"3 android.permission.READ_PHONE_STATE 0"}));
    EXPECT_TRUE(Calls().empty());

    Phone().SendPermissionsResult(3, "android.permission.READ_PHONE_STATE", -1);
    Phone().WaitIdle();
    Frame();
    EXPECT_EQ(log.Count("requestCode = 3 permissions = android.permission.READ_PHONE_STATE "
                        "grantResults =-1"),
              1);
}

TEST_F(AndroidBridge, APictureGoesToTheGalleryAndTheAnswerComesOnTheHostsThread) {
    WriteWholeFile(Writable() / "card.png", "picture");
    struct Answer {
        std::string path;
        bool onMainThread = true;
    };
    std::vector<Answer> answers;
    const auto save = [&](const std::string& name) {
        AndroidUtils::SaveImageToGallery(name, "a card", [&](std::string path) {
            answers.push_back({std::move(path), std::this_thread::get_id() == mainThread});
        });
        Phone().WaitIdle();
    };
    save(GameUtility::WritablePath() + "card.png");
    save(GameUtility::WritablePath() + "card.png");
    save(GameUtility::WritablePath() + "missing.png");
    ASSERT_EQ(answers.size(), 3U);
    const std::filesystem::path gallery = Phone().PicturesFolder();
    EXPECT_EQ(answers[0].path, (gallery / "card.png").string());
    EXPECT_EQ(answers[1].path, (gallery / "card (2).png").string());
    EXPECT_EQ(answers[2].path, "");
    EXPECT_FALSE(answers[0].onMainThread);
    EXPECT_EQ(ReadWholeFile(gallery / "card (2).png"), "picture");
}

TEST_F(AndroidBridge, ADialogsButtonIsPressedOnTheHostsThread) {
    std::vector<bool> presses;
    AndroidUtils::ShowDialog("Saved", "Your picture is in the gallery.", "OK",
                             std::make_shared<JAction::Zero>([&] {
                                 presses.push_back(std::this_thread::get_id() == mainThread);
                             }));
    Phone().WaitIdle();
    EXPECT_EQ(presses, (std::vector<bool>{false}));
}

TEST_F(AndroidBridge, ThePhoneStateIsTheAppsInformation) {
    const std::string state = AndroidUtils::ReadtPhoneState();
    EXPECT_NE(state.find("\"versionCode\":"), std::string::npos) << state;
    EXPECT_NE(state.find(run.host->Install().deviceId), std::string::npos) << state;
}

TEST_F(AndroidBridge, PackageFilesAreReadAndCopiedIntoThePlayersFolderOnly) {
    const std::optional<std::string> settings = ReadWholeFile(FindDataFolder() / "settings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(AndroidHelper::ReadAssetFileBytes("settings.json"),
              JavaBytes(settings->begin(), settings->end()));
    EXPECT_ANY_THROW(AndroidHelper::ReadAssetFileBytes("no such file"));
    EXPECT_ANY_THROW(AndroidHelper::ReadAssetFileBytes("../settings.json"));

    AndroidUtils::CopyAssets("settings.json", GameUtility::WritablePath() + "copy/settings.json");
    EXPECT_EQ(ReadWholeFile(Writable() / "copy" / "settings.json"), settings);
    EXPECT_ANY_THROW(AndroidUtils::CopyAssets("settings.json", "../outside.json"));
    EXPECT_FALSE(std::filesystem::exists(run.folder.Path().parent_path() / "outside.json"));

    std::vector<bool> copied;
    AndroidUtils::CopyAssetsSync(
        "settings.json", GameUtility::WritablePath() + "later.json",
        std::make_shared<JavaRunnable>(
            [&] { copied.push_back(std::filesystem::exists(Writable() / "later.json")); }));
    Phone().WaitIdle();
    EXPECT_EQ(copied, (std::vector<bool>{true}));
}

TEST_F(AndroidBridge, AMissingMethodOrAWrongResultReachesTheCaller) {
    JavaBridge::Instance().Register("com.game.gamelib.Test", "answer", [] { return 7; });
    EXPECT_EQ(AndroidHelper::CallStaticMethod<int>("com.game.gamelib.Test", "answer"), 7);
    EXPECT_THROW(AndroidHelper::CallStaticMethod<std::string>("com.game.gamelib.Test", "answer"),
                 JavaCallError);
    EXPECT_THROW(AndroidHelper::CallStaticMethod("com.game.gamelib.Test", "answer", 1),
                 JavaCallError);
    EXPECT_THROW(AndroidHelper::CallStaticMethod("com.game.gamelib.Test", "missing"),
                 JavaCallError);
    EXPECT_THROW(AndroidHelper::CallStaticMethod("com.game.gamelib.Missing", "answer"),
                 JavaCallError);
}

}  // namespace
}  // namespace plume
