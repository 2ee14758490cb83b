#include "platform/android/messenger.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/java/java_bridge.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class MessengerTest : public testing::Test {
protected:
    Messenger::Callback Note(int notice) {
        return {kNoOwner, [this, notice](const std::string& payload) {
                    heard.push_back(std::to_string(notice) + "=" + payload);
                }};
    }

    TestEngine engine;
    Ref<Messenger> messenger = Node::Create("Messenger")->AddComponent<Messenger>();
    std::vector<std::string> heard;
};

TEST_F(MessengerTest, EachCallbackRunsOnceWithWhatFollowsTheFirstColon) {
    EXPECT_TRUE(messenger->AddListener(7, Note(7)));
    EXPECT_FALSE(messenger->AddListener(7, Note(70)));
    messenger->Response("7:abc");
    messenger->Response("7:abc");
    EXPECT_EQ(heard, (std::vector<std::string>{"7=abc"}));

    struct Case {
        const char* message;
        const char* heard;
    };
    for (const Case& c : {Case{"7:", "7="}, Case{"7:a:b", "7=a:b"}, Case{"-2:x", "-2=x"}}) {
        heard.clear();
        messenger->AddListener(7, Note(7));
        messenger->AddListener(-2, Note(-2));
        messenger->Response(c.message);
        EXPECT_EQ(heard, (std::vector<std::string>{c.heard})) << c.message;
    }
    heard.clear();
    for (const char* dropped : {"7", "seven:abc", "7x:abc", ":abc", "8:abc"}) {
        messenger->Response(dropped);
    }
    EXPECT_TRUE(heard.empty());
    messenger->Response("7:still waiting");
    EXPECT_EQ(heard, (std::vector<std::string>{"7=still waiting"}));
}

TEST_F(MessengerTest, JavaMessagesArriveAtTheNextFrameAndAsyncOnesHalfASecondLater) {
    messenger->AddListener(1, Note(1));
    messenger->AddListener(2, Note(2));
    JavaBridge::Instance().SendMessage("Messenger", "Response", "1:now");
    JavaBridge::Instance().SendMessage("Messenger", "ResponseAsync", "2:later");
    engine.Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"1=now"}));
    // Half a second is 30 frames of 1/60 s; one more frame may pass before it comes.
    engine.Frames(29);
    EXPECT_EQ(heard.size(), 1U);
    engine.Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"1=now", "2=later"}));
}

TEST_F(MessengerTest, OnlyTheFirstOneOfARunLives) {
    const Ref<Node> second = Node::Create("Messenger2");
    second->AddComponent<Messenger>();
    engine.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(Messenger::Instance(), messenger.Get());
}

}  // namespace
}  // namespace plume
