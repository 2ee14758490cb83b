#include "engine/java/java_bridge.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/java/java_message_target.h"
#include "engine/java/java_proxy.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kTool = "com.example.base.Tool";

/// The lines that reach the engine's log while it lives.
class LogCapture {
public:
    LogCapture()
        : m_previous(SetLogOutput([this](const LogLine& line) {
              const std::lock_guard lock(m_mutex);
              m_lines.push_back(line.text);
          })) {}
    ~LogCapture() { SetLogOutput(m_previous); }

    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

/// A listener of the kind that the host calls back once an advertisement has closed.
class RewardListener final : public JavaProxy {
public:
    RewardListener() : JavaProxy("com.example.ad.RewardAdCloseListener") {
        Implement("adClose", [this](bool fromAd, int rewardCount) {
            closes.emplace_back(fromAd, rewardCount);
        });
    }
    std::vector<std::pair<bool, int>> closes;
};

class OtherListener final : public JavaProxy {
public:
    OtherListener() : JavaProxy("com.example.ranking.UpdateNameListener") {}
};

TEST(JavaBridge, PassesJavaTypesBothWays) {
    JavaBridge bridge;
    std::vector<std::optional<std::string>> event;
    bridge.Register(std::string(kTool), "statEvent",
                    [&](std::string name, std::optional<std::string> location,
                        std::optional<std::string> remark1, std::optional<std::string> remark2) {
                        event = {name, location, remark1, remark2};
                    });
    bridge.Register(std::string(kTool), "getNetTimeStamp",
                    [] { return std::int64_t{1'767'000'000'123}; });
    bridge.Register(std::string(kTool), "isRemoveAdsUser", [] { return true; });
    bridge.Register(std::string(kTool), "arriveLevel", [](int level) { return level + 1; });
    bridge.Register(std::string(kTool), "scale",
                    [](float by, std::int64_t of) { return by * static_cast<float>(of); });
    bridge.Register(std::string(kTool), "ReadAssetFileBytes",
                    [](const std::string& path) { return JavaBytes(path.begin(), path.end()); });
    bridge.Register(std::string(kTool), "ToScanner",
                    [](std::shared_ptr<JavaObject> activity, JavaStrings paths, JavaStrings types) {
                        return activity->ClassName() + ":" + paths.at(0) + ":" + types.at(0);
                    });

    bridge.CallStatic(kTool, "statEvent", "level_playtime", "success", "95", nullptr);
    EXPECT_THAT(event, ElementsAre("level_playtime", "success", "95", std::nullopt));
    EXPECT_EQ(bridge.CallStatic<std::int64_t>(kTool, "getNetTimeStamp"), 1'767'000'000'123);
    EXPECT_TRUE(bridge.CallStatic<bool>(kTool, "isRemoveAdsUser"));
    EXPECT_EQ(bridge.CallStatic<int>(kTool, "arriveLevel", 20), 21);
    // An int widens to a long, as Java widens it.
    EXPECT_FLOAT_EQ(bridge.CallStatic<float>(kTool, "scale", 0.5F, 7), 3.5F);
    EXPECT_EQ(bridge.CallStatic<JavaBytes>(kTool, "ReadAssetFileBytes", std::string("ab")),
              (JavaBytes{'a', 'b'}));
    const auto activity = std::make_shared<JavaObject>("android.app.Activity");
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "ToScanner", activity,
                                             JavaStrings{"/DCIM/Camera/shot.jpg"},
                                             JavaStrings{"image/jpeg"}),
              "android.app.Activity:/DCIM/Camera/shot.jpg:image/jpeg");
    EXPECT_TRUE(bridge.HasMethod(kTool, "arriveLevel"));
    EXPECT_FALSE(bridge.HasMethod(kTool, "arrive"));
}

TEST(JavaBridge, LogsWhatNobodyRegisteredAndAnswersTheDefault) {
    JavaBridge bridge;
    int called = 0;
    bridge.Register(std::string(kTool), "appVersion", [&] {
        ++called;
        return 7;
    });
    bridge.Register(std::string(kTool), "arriveLevel", [&](int) { ++called; });

    const LogCapture log;
    EXPECT_EQ(bridge.CallStatic<int>("com.example.Missing", "appVersion"), 0);
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "lang"), "");
    EXPECT_FALSE(bridge.CallStatic<bool>(kTool, "isDebug"));
    // Registered, but not with that signature or result.
    bridge.CallStatic(kTool, "arriveLevel", "20");
    bridge.CallStatic(kTool, "arriveLevel", 20, 21);
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "appVersion"), "");
    EXPECT_EQ(called, 1) << "only the call with the right arguments ran";

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_THAT(lines[0], HasSubstr("com.example.Missing.appVersion"));
    EXPECT_THAT(lines[1], HasSubstr("com.example.base.Tool.lang"));
    EXPECT_THAT(lines[3], HasSubstr("argument 1 is String, where int is taken"));
    EXPECT_THAT(lines[4], HasSubstr("2 arguments were given, where 1 are taken"));
    EXPECT_THAT(lines[5], HasSubstr("answered int, where String was expected"));
}

TEST(JavaBridge, LetsWhatTheHostThrowsReachTheCaller) {
    JavaBridge bridge;
    bridge.Register(std::string(kTool), "launchBillingFlow",
                    [](const std::string&) { throw std::runtime_error("no store"); });
    EXPECT_THROW(bridge.CallStatic(kTool, "launchBillingFlow", "coins_100"), std::runtime_error);
}

TEST(JavaProxy, TakesTheHostsCallsByMethodName) {
    JavaBridge bridge;
    // The host keeps the listener and calls it back later, as a phone's host does.
    std::shared_ptr<JavaProxy> held;
    bridge.Register(
        std::string(kTool), "showRewardAD",
        [&](bool fromVantor, std::string entrance, std::shared_ptr<JavaProxy> listener) {
            EXPECT_TRUE(fromVantor);
            EXPECT_EQ(entrance, "timeUp_ads");
            held = std::move(listener);
        });

    const auto listener = std::make_shared<RewardListener>();
    bridge.CallStatic(kTool, "showRewardAD", true, "timeUp_ads", listener);
    ASSERT_EQ(held, listener);
    EXPECT_EQ(held->Interface(), "com.example.ad.RewardAdCloseListener");
    EXPECT_TRUE(held->Implements("adClose"));

    held->Call("adClose", true, 1);
    EXPECT_THAT(listener->closes, ElementsAre(std::pair(true, 1)));

    const LogCapture log;
    EXPECT_FALSE(held->Invoke("onDismiss", {}));
    held->Call("adClose", true);
    EXPECT_EQ(listener->closes.size(), 1U);
    EXPECT_EQ(log.Lines().size(), 2U);
}

TEST(JavaProxy, ReachesTheHostAsItsOwnTypeOrNotAtAll) {
    JavaBridge bridge;
    int rewards = -1;
    bridge.Register(std::string(kTool), "reward", [&](std::shared_ptr<RewardListener> listener) {
        rewards = listener ? static_cast<int>(listener->closes.size()) : -2;
    });

    bridge.CallStatic(kTool, "reward", std::make_shared<RewardListener>());
    EXPECT_EQ(rewards, 0);
    bridge.CallStatic(kTool, "reward", nullptr);
    EXPECT_EQ(rewards, -2) << "null is a listener that is not there";

    rewards = -1;
    const LogCapture log;
    bridge.CallStatic(kTool, "reward", std::make_shared<OtherListener>());
    EXPECT_EQ(rewards, -1);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_THAT(log.Lines()[0], HasSubstr("com.example.ranking.UpdateNameListener"));
}

TEST(JavaProxy, RunsARunnable) {
    int runs = 0;
    const auto runnable = std::make_shared<JavaRunnable>([&] { ++runs; });
    EXPECT_EQ(runnable->Interface(), "java.lang.Runnable");
    runnable->Call("run");
    EXPECT_EQ(runs, 1);
}

/// Takes the billing message, as the game's receiver of purchases does.
class BillingReceiver : public Component, public JavaMessageTarget {
public:
    bool ReceiveJavaMessage(std::string_view method, const std::string& text) override {
        if (method != "onDisburseEntitlements") return false;
        granted.push_back(text);
        return true;
    }
    std::vector<std::string> granted;
};

TEST(JavaMessages, ReachTheNamedNodeOnTheMainThreadAtTheNextFrame) {
    TestEngine engine;
    const Ref<Node> handler = Node::Create("MainThreadHandler");
    const Ref<BillingReceiver> first = handler->AddComponent<BillingReceiver>();
    const Ref<BillingReceiver> second = handler->AddComponent<BillingReceiver>();
    Node::Create("Other")->AddComponent<BillingReceiver>();
    engine.Frame();

    JavaBridge& bridge = JavaBridge::Instance();
    std::thread host([&] {
        bridge.SendMessage("MainThreadHandler", "onDisburseEntitlements", "coins_100");
        bridge.SendMessage("MainThreadHandler", "onDisburseEntitlements", "");
    });
    host.join();
    EXPECT_TRUE(first->granted.empty()) << "messages wait for the frame";

    engine.Frame();
    EXPECT_THAT(first->granted, ElementsAre("coins_100", ""));
    EXPECT_THAT(second->granted, ElementsAre("coins_100", ""));

    const LogCapture log;
    bridge.SendMessage("MainThreadHandler", "onCancel", "coins_100");
    bridge.SendMessage("Nowhere", "onDisburseEntitlements", "coins_100");
    handler->SetActive(false);
    bridge.SendMessage("MainThreadHandler", "onDisburseEntitlements", "coins_500");
    engine.Frame();
    EXPECT_EQ(first->granted.size(), 2U);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0], HasSubstr("onCancel"));
    EXPECT_THAT(lines[1], HasSubstr("Nowhere"));
    EXPECT_THAT(lines[2], HasSubstr("MainThreadHandler"));
}

TEST(JavaClass, CallsThroughTheRunningEnginesBridge) {
    TestEngine engine;
    const JavaClass tool{std::string(kTool)};
    EXPECT_FALSE(tool.Exists());
    JavaBridge::Instance().Register(std::string(kTool), "appRawVersion", [] { return 16; });
    EXPECT_TRUE(tool.Exists());
    EXPECT_EQ(tool.CallStatic<int>("appRawVersion"), 16);
}

}  // namespace
}  // namespace plume
