/*
 * Checks the desktop's replacement for the Android classes that the game calls by name: key
 * presses, restarts and copies of assets. Calls go in through the Java bridge, and the frames of a
 * HostRun bring back what is due later. Keys reach the game through the listener it registered,
 * whose answer PressKey passes on.
 */
#include "host/android_stand_in.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/host_fixture.h"

namespace plume {
namespace {

const std::string kUtils(AndroidNames::kUtils);
const std::string kFiles(AndroidNames::kFileUtils);

/// A key listener of the game's, which takes the keys it is given.
class KeyListener final : public JavaProxy {
public:
    explicit KeyListener(std::vector<int>& keys) : JavaProxy(std::string(AndroidNames::kFunc1)) {
        // Only key 4 is answered with true, which lets a test tell the listener's answer from the
        // mere fact that it was called.
        Implement("Invoke", [&keys](int code) {
            keys.push_back(code);
            return code == 4;
        });
    }
};

class AndroidStandInTest : public testing::Test {
protected:
    AndroidStandIn& Phone() { return run.host->Android(); }

    test::HostRun run;
    JavaBridge& bridge = JavaBridge::Instance();
};

TEST_F(AndroidStandInTest, EscapeIsTheBackKeyOfTheListenerThatTheGameRegistered) {
    std::vector<int> keys;
    Input::Instance().Push(KeyInput{Key::Escape});
    run.Frame();
    // With no listener registered, a key is taken by nobody.
    EXPECT_FALSE(Phone().PressKey(4));

    bridge.CallStatic(kUtils, "AddKeyDownNotify", std::make_shared<KeyListener>(keys));
    Input::Instance().Push(KeyInput{Key::Escape});
    // Of the three inputs only the plain press arrives: the keys are {4}, not {4, 4}.
    Input::Instance().Push(KeyInput{Key::Escape, true, true});
    Input::Instance().Push(KeyInput{Key::Escape, false});
    run.Frame();
    EXPECT_EQ(keys, (std::vector<int>{4}));
    // Key 24 is heard but answered with false.
    EXPECT_FALSE(Phone().PressKey(24));
    EXPECT_EQ(keys, (std::vector<int>{4, 24}));

    // A listener of another interface is refused, as Java's types would refuse it.
    bridge.CallStatic(kUtils, "AddKeyDownNotify", std::make_shared<JavaRunnable>([] {}));
    // The runnable gives no answer, so true shows that the earlier listener is still in place.
    EXPECT_TRUE(Phone().PressKey(4));
}

TEST_F(AndroidStandInTest, ARestartComesAfterItsDelayOnTheMainThread) {
    int restarts = 0;
    Phone().SetRestart([&] { ++restarts; });
    // The delay is in milliseconds: nothing after 0.4 seconds, one restart by 0.6.
    bridge.CallStatic(kUtils, "Reboot2", 500);
    run.Run(0.4);
    EXPECT_EQ(restarts, 0);
    run.Run(0.2);
    EXPECT_EQ(restarts, 1);
    bridge.CallStatic(kUtils, "Reboot");
    run.Frame();
    EXPECT_EQ(restarts, 2);
}

TEST_F(AndroidStandInTest, CopiesStayInsideThePlayersFolder) {
    const std::filesystem::path player = run.folder.Path();
    // The folder "a" does not exist yet, so the copy has to create it. The relative name further
    // down lands in the player's folder.
    bridge.CallStatic(kFiles, "CopyAssets", std::string("settings.json"),
                      (player / "a" / "settings.json").string());
    EXPECT_TRUE(std::filesystem::exists(player / "a" / "settings.json"));
    bridge.CallStatic(kFiles, "CopyAssets", std::string("settings.json"), std::string("b.json"));
    EXPECT_TRUE(std::filesystem::exists(player / "b.json"));

    // "a/../../c.json" starts inside the folder and still climbs out of it. An empty name is
    // refused as well.
    for (const std::string& outside :
         {(player.parent_path() / "c.json").string(), std::string("../c.json"),
          std::string("a/../../c.json"), std::string("")}) {
        EXPECT_ANY_THROW(
            bridge.CallStatic(kFiles, "CopyAssets", std::string("settings.json"), outside))
            << outside;
    }
    EXPECT_FALSE(std::filesystem::exists(player.parent_path() / "c.json"));
}

TEST_F(AndroidStandInTest, ANoticeAfterTheEngineHasEndedIsDropped) {
    std::vector<int> keys;
    bridge.CallStatic(kUtils, "AddKeyDownNotify", std::make_shared<KeyListener>(keys));
    // The engine ends before the host here, while the listener is still registered.
    run.engine.reset();
    EXPECT_FALSE(Phone().PressKey(4));
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace plume
