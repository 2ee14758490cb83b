/*
 * Checks the bridge on which engine code calls methods by Java class and method name, answered by
 * C++ functions that the host registers. Arguments and results are matched against the registered
 * signature at run time; a mismatch is logged and answered with a default value. The host calls
 * back in two ways: through JavaProxy listeners it was passed, and through messages to a named
 * node, which wait for the next frame. Most tests build their own JavaBridge, while those that
 * need frames or JavaClass use the one of a running TestEngine.
 */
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

constexpr std::string_view kTool = "com.example.Tool";

/// The lines that reach the engine's log while it lives.
class LogCapture {
public:
    // SetLogOutput hands back the output it replaces, kept for the destructor. m_previous is
    // declared last, so the mutex and the lines already exist when the first line can arrive.
    LogCapture()
        : m_previous(SetLogOutput([this](const LogLine& line) {
              const std::lock_guard lock(m_mutex);
              m_lines.push_back(line.text);
          })) {}
    // The installed function holds this object's address, so it must be taken out before the
    // object goes.
    ~LogCapture() { SetLogOutput(m_previous); }

    // Returns a copy made under the lock, so a line logged later does not change what the caller
    // is looking at.
    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

/// A listener that the host calls back once an offer it showed has closed.
class OfferListener final : public JavaProxy {
public:
    OfferListener() : JavaProxy("com.example.OfferListener") {
        // The parameters of the function are the signature that a call of "closed" has to match,
        // here a flag and a whole number.
        Implement("closed", [this](bool byUser, int count) { closes.emplace_back(byUser, count); });
    }
    std::vector<std::pair<bool, int>> closes;
};

// Implements no method and is not an OfferListener, so it serves as the listener of the wrong
// type.
class OtherListener final : public JavaProxy {
public:
    OtherListener() : JavaProxy("com.example.NameListener") {}
};

TEST(JavaBridge, PassesJavaTypesBothWays) {
    JavaBridge bridge;
    std::vector<std::optional<std::string>> event;
    // Parameters that may be null are taken as optional; a nullptr argument then arrives as
    // nullopt, as remark2 does below.
    bridge.Register(std::string(kTool), "logEvent",
                    [&](std::string name, std::optional<std::string> location,
                        std::optional<std::string> remark1, std::optional<std::string> remark2) {
                        event = {name, location, remark1, remark2};
                    });
    bridge.Register(std::string(kTool), "networkTime",
                    [] { return std::int64_t{1'767'000'000'123}; });
    bridge.Register(std::string(kTool), "isTablet", [] { return true; });
    bridge.Register(std::string(kTool), "next", [](int level) { return level + 1; });
    bridge.Register(std::string(kTool), "scale",
                    [](float by, std::int64_t of) { return by * static_cast<float>(of); });
    bridge.Register(std::string(kTool), "readFile",
                    [](const std::string& path) { return JavaBytes(path.begin(), path.end()); });
    bridge.Register(std::string(kTool), "scan",
                    [](std::shared_ptr<JavaObject> activity, JavaStrings paths, JavaStrings types) {
                        return activity->ClassName() + ":" + paths.at(0) + ":" + types.at(0);
                    });

    bridge.CallStatic(kTool, "logEvent", "opened", "success", "95", nullptr);
    EXPECT_THAT(event, ElementsAre("opened", "success", "95", std::nullopt));
    EXPECT_EQ(bridge.CallStatic<std::int64_t>(kTool, "networkTime"), 1'767'000'000'123);
    EXPECT_TRUE(bridge.CallStatic<bool>(kTool, "isTablet"));
    EXPECT_EQ(bridge.CallStatic<int>(kTool, "next", 20), 21);
    // An int widens to a long, as Java widens it.
    EXPECT_FLOAT_EQ(bridge.CallStatic<float>(kTool, "scale", 0.5F, 7), 3.5F);
    EXPECT_EQ(bridge.CallStatic<JavaBytes>(kTool, "readFile", std::string("ab")),
              (JavaBytes{'a', 'b'}));
    const auto activity = std::make_shared<JavaObject>("android.app.Activity");
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "scan", activity,
                                             JavaStrings{"/DCIM/Camera/shot.jpg"},
                                             JavaStrings{"image/jpeg"}),
              "android.app.Activity:/DCIM/Camera/shot.jpg:image/jpeg");
    EXPECT_TRUE(bridge.HasMethod(kTool, "next"));
    EXPECT_FALSE(bridge.HasMethod(kTool, "arrive"));
}

TEST(JavaBridge, LogsWhatNobodyRegisteredAndAnswersTheDefault) {
    JavaBridge bridge;
    int called = 0;
    // Takes no arguments and answers an int, so a caller that expects another type finds out only
    // after it has run.
    bridge.Register(std::string(kTool), "appVersion", [&] {
        ++called;
        return 7;
    });
    bridge.Register(std::string(kTool), "next", [&](int) { ++called; });

    // Installed before the six faulty calls, which leave one line each in the order they are made.
    const LogCapture log;
    EXPECT_EQ(bridge.CallStatic<int>("com.example.Missing", "appVersion"), 0);
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "lang"), "");
    EXPECT_FALSE(bridge.CallStatic<bool>(kTool, "isDebug"));
    // Registered, but not with that signature or result.
    bridge.CallStatic(kTool, "next", "20");
    bridge.CallStatic(kTool, "next", 20, 21);
    EXPECT_EQ(bridge.CallStatic<std::string>(kTool, "appVersion"), "");
    // The one that ran is the last appVersion call: its arguments fit, but its 7 is dropped
    // because a String was expected, and the caller gets "".
    EXPECT_EQ(called, 1) << "only the call with the right arguments ran";

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_THAT(lines[0], HasSubstr("com.example.Missing.appVersion"));
    EXPECT_THAT(lines[1], HasSubstr("com.example.Tool.lang"));
    EXPECT_THAT(lines[3], HasSubstr("argument 1 is String, where int is taken"));
    EXPECT_THAT(lines[4], HasSubstr("2 arguments were given, where 1 are taken"));
    EXPECT_THAT(lines[5], HasSubstr("answered int, where String was expected"));
}

TEST(JavaBridge, LetsWhatTheHostThrowsReachTheCaller) {
    JavaBridge bridge;
    // Unlike a missing method or a mismatch, an exception from the host's function is neither
    // logged away nor replaced by a default.
    bridge.Register(std::string(kTool), "buy",
                    [](const std::string&) { throw std::runtime_error("no store"); });
    EXPECT_THROW(bridge.CallStatic(kTool, "buy", "item_1"), std::runtime_error);
}

TEST(JavaProxy, TakesTheHostsCallsByMethodName) {
    JavaBridge bridge;
    // The host keeps the listener and calls it back later, as a phone's host does.
    std::shared_ptr<JavaProxy> held;
    bridge.Register(std::string(kTool), "showOffer",
                    [&](bool fromHost, std::string entrance, std::shared_ptr<JavaProxy> listener) {
                        EXPECT_TRUE(fromHost);
                        EXPECT_EQ(entrance, "banner");
                        held = std::move(listener);
                    });

    const auto listener = std::make_shared<OfferListener>();
    bridge.CallStatic(kTool, "showOffer", true, "banner", listener);
    // The host took the listener as its base type, yet holds the very same object, so calls on
    // held show up in listener->closes.
    ASSERT_EQ(held, listener);
    EXPECT_EQ(held->Interface(), "com.example.OfferListener");
    EXPECT_TRUE(held->Implements("closed"));

    held->Call("closed", true, 1);
    EXPECT_THAT(listener->closes, ElementsAre(std::pair(true, 1)));

    const LogCapture log;
    // A method nobody implemented answers false and leaves a log line. The call after it gives one
    // argument where two are taken, so it is logged as well and adds nothing to closes.
    EXPECT_FALSE(held->Invoke("onDismiss", {}));
    held->Call("closed", true);
    EXPECT_EQ(listener->closes.size(), 1U);
    EXPECT_EQ(log.Lines().size(), 2U);
}

TEST(JavaProxy, ReachesTheHostAsItsOwnTypeOrNotAtAll) {
    JavaBridge bridge;
    int counted = -1;
    // The host asks for the derived type, so the bridge has to check the listener's real type at
    // run time. In counted, -1 means the function never ran, -2 that it got null, and 0 or more is
    // the number of closes.
    bridge.Register(std::string(kTool), "count", [&](std::shared_ptr<OfferListener> listener) {
        counted = listener ? static_cast<int>(listener->closes.size()) : -2;
    });

    bridge.CallStatic(kTool, "count", std::make_shared<OfferListener>());
    EXPECT_EQ(counted, 0);
    bridge.CallStatic(kTool, "count", nullptr);
    EXPECT_EQ(counted, -2) << "null is a listener that is not there";

    // Set back to -1 so that the check below can tell a call that never reached the host from the
    // null call before it.
    counted = -1;
    const LogCapture log;
    bridge.CallStatic(kTool, "count", std::make_shared<OtherListener>());
    EXPECT_EQ(counted, -1);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_THAT(log.Lines()[0], HasSubstr("com.example.NameListener"));
}

TEST(JavaProxy, RunsARunnable) {
    int runs = 0;
    // Wraps a plain function as the "run" method, which takes no arguments.
    const auto runnable = std::make_shared<JavaRunnable>([&] { ++runs; });
    EXPECT_EQ(runnable->Interface(), "java.lang.Runnable");
    runnable->Call("run");
    EXPECT_EQ(runs, 1);
}

/// Takes the host's word of a purchase.
class PurchaseReceiver : public Component, public JavaMessageTarget {
public:
    // The result tells whether the message was taken; false stands for a method this receiver does
    // not know.
    bool ReceiveJavaMessage(std::string_view method, const std::string& text) override {
        if (method != "onPurchase") return false;
        purchases.push_back(text);
        return true;
    }
    std::vector<std::string> purchases;
};

TEST(JavaMessages, ReachTheNamedNodeOnTheMainThreadAtTheNextFrame) {
    TestEngine engine;
    const Ref<Node> handler = Node::Create("Receiver");
    // Two receivers on one node, because a message goes to every one that the node holds and not
    // just to the first.
    const Ref<PurchaseReceiver> first = handler->AddComponent<PurchaseReceiver>();
    const Ref<PurchaseReceiver> second = handler->AddComponent<PurchaseReceiver>();
    Node::Create("Other")->AddComponent<PurchaseReceiver>();
    engine.Frame();

    JavaBridge& bridge = JavaBridge::Instance();
    // Sending from another thread must only queue the message, since the components belong to the
    // main thread. The join makes sure that both messages are queued before the checks and the
    // next frame.
    std::thread host([&] {
        bridge.SendMessage("Receiver", "onPurchase", "item_1");
        bridge.SendMessage("Receiver", "onPurchase", "");
    });
    host.join();
    EXPECT_TRUE(first->purchases.empty()) << "messages wait for the frame";

    engine.Frame();
    // Messages keep the order in which they were sent, and an empty text is still a message.
    EXPECT_THAT(first->purchases, ElementsAre("item_1", ""));
    EXPECT_THAT(second->purchases, ElementsAre("item_1", ""));

    // None of the next three messages is received: they go to an unknown method, an unknown node
    // and a node switched off before the frame. Each leaves one line, in the order of sending, and
    // the purchases stay at two.
    const LogCapture log;
    bridge.SendMessage("Receiver", "onCancel", "item_1");
    bridge.SendMessage("Nowhere", "onPurchase", "item_1");
    handler->SetActive(false);
    bridge.SendMessage("Receiver", "onPurchase", "item_2");
    engine.Frame();
    EXPECT_EQ(first->purchases.size(), 2U);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines[0], HasSubstr("onCancel"));
    EXPECT_THAT(lines[1], HasSubstr("Nowhere"));
    EXPECT_THAT(lines[2], HasSubstr("Receiver"));
}

TEST(JavaClass, CallsThroughTheRunningEnginesBridge) {
    TestEngine engine;
    // Made before anything is registered under the name. Exists changes from false to true on the
    // same object, so the class is looked up at each call and not once at construction.
    const JavaClass tool{std::string(kTool)};
    EXPECT_FALSE(tool.Exists());
    JavaBridge::Instance().Register(std::string(kTool), "version", [] { return 16; });
    EXPECT_TRUE(tool.Exists());
    EXPECT_EQ(tool.CallStatic<int>("version"), 16);
}

}  // namespace
}  // namespace plume
