/*
 * Attaches click, press, release and item handlers to nodes through static listener calls and
 * checks which of them a simulated tap reaches, and in what order. The fixture supplies a canvas
 * that can be raycast and an owner component whose methods append a word to one shared list. The
 * tests place boxes on one fixed spot, add or remove handlers, run a frame, tap that spot and
 * compare the list. That frame comes after the boxes are made, switched off or destroyed and
 * before the tap.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "ui/input/ui_event_listener.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

using Trigger = UIEventTriggerBase::UIEventTrigger;
using Unseen = UIEventTriggerBase::UIEventTrigger_WithoutGraphic;

/// What a screen is to its buttons: the owner of the handlers.
class Owner final : public Component {
public:
    // Holds the calls in the order they arrived. It grows across taps within a test, so a test
    // that taps twice either clears it or counts the earlier entries too.
    std::vector<std::string> heard;
    void Click(PointerEventData&) { heard.push_back("click"); }
    void Down(PointerEventData&) { heard.push_back("down"); }
    void Up(PointerEventData&) { heard.push_back("up"); }
    void Item(PointerEventData&) { heard.push_back("item"); }
};

class ClickListenerTest : public testing::Test {
protected:
    ClickListenerTest() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        owner = Node::Create("Owner")->AddComponent<Owner>();
    }

    // Boxes share one place and size, so two of them overlap fully and a tap at {375, 667} falls
    // on both. Without `image` the node has nothing that could be hit until a listener is added.
    Ref<Node> Box(const std::string& name, bool image) {
        const Ref<Node> node = Node::Create(name, canvas);
        node->SetAnchors({0, 0}, {0, 0});
        node->SetAnchoredPosition({375, 667});
        node->SetSizeDelta({200, 200});
        if (image) node->AddComponent<SpriteImage>();
        return node;
    }

    // Declared first so that it is constructed before the initializer of `canvas` creates a node,
    // and destroyed after the references below.
    UiWorld world;
    Ref<Node> canvas = Node::Create("Canvas");
    Ref<Owner> owner;
};

TEST_F(ClickListenerTest, AnImageGetsAPlainTriggerAndAnEmptyNodeAnUnseenOne) {
    const Ref<Node> button = Box("Button", true);
    const Ref<Node> empty = Box("Empty", false);
    EXPECT_TRUE(UIEventListener::hasGraphic(*button));
    EXPECT_FALSE(UIEventListener::hasGraphic(*empty));
    UIEventListener::AddOnClickListener(*button, {owner, &Owner::Click});
    UIEventListener::AddOnClickListener(*empty, {owner, &Owner::Click});
    EXPECT_TRUE(button->GetComponent<Trigger>());
    const Ref<Unseen> unseen = empty->GetComponent<Unseen>();
    ASSERT_TRUE(unseen);
    EXPECT_EQ(unseen->GetColor().a, 0) << "it shows nothing";
    EXPECT_FALSE(UIEventListener::hasGraphic(*empty)) << "its own hit area does not count";

    // Both boxes would record the same word, so the button is switched off: the single "click" can
    // then come from the empty node alone.
    button->SetActive(false);
    world.Frame();
    world.Tap({375, 667});
    EXPECT_EQ(owner->heard, std::vector<std::string>{"click"}) << "the unseen one takes taps";

    // The pair is built anew, so removal has to match by owner and method. The trigger component
    // stays on the node with an empty handler list.
    UIEventListener::RemoveOnClickListener(*empty, {owner, &Owner::Click});
    EXPECT_EQ(empty->GetComponents<UIEventTriggerBase>().size(), 1U);
    EXPECT_TRUE(unseen->OnClick.Empty());
    UIEventListener::RemoveOnClickListener(*empty,
                                           {owner, &Owner::Click});  // never there: no change
    world.Tap({375, 667});
    EXPECT_EQ(owner->heard.size(), 1U);
}

TEST_F(ClickListenerTest, HandlersAddUpAndAnItemClickIsTheRelease) {
    const Ref<Node> button = Box("Button", true);
    // A handler left behind by one of the three rounds would show up as an extra "click" in the
    // list compared below.
    for (int cycle = 0; cycle < 3; ++cycle) {
        UIEventListener::AddOnClickListener(*button, {owner, &Owner::Click});
        UIEventListener::RemoveOnClickListener(*button, {owner, &Owner::Click});
    }
    UIEventListener::AddOnClickListener(*button, {owner, &Owner::Click});
    UIEventListener::AddOnPointerDownListener(*button, {owner, &Owner::Down});
    UIEventListener::AddOnPointerUpListener(*button, {owner, &Owner::Up});
    UIEventListener::AddOnItemClickListener(*button, {owner, &Owner::Item});
    world.Frame();
    world.Tap({375, 667});
    // The item handler was added last yet runs before the click, because it answers the release.
    EXPECT_EQ(owner->heard, (std::vector<std::string>{"down", "up", "item", "click"}));

    owner->heard.clear();
    UIEventListener::AddOnClickListener(*button, {owner, &Owner::Click});
    world.Tap({375, 667});
    EXPECT_EQ(std::count(owner->heard.begin(), owner->heard.end(), "click"), 2)
        << "a handler added twice is called twice";
}

TEST_F(ClickListenerTest, AGoneOwnerOrTriggerIsCalledNoMore) {
    const Ref<Node> button = Box("Button", true);
    int calls = 0;
    const Ref<Owner> other = Node::Create("Other")->AddComponent<Owner>();
    // The lambda could still be called after `other` is gone; the owner named beside it is what
    // must silence it.
    UIEventListener::AddOnClickListener(*button, {other, [&] { ++calls; }});
    other->GetNode().Destroy();
    world.Frame();
    world.Tap({375, 667});
    EXPECT_EQ(calls, 0);

    // The reverse case: the owner lives on and the node that carries the trigger is destroyed.
    UIEventListener::AddOnClickListener(*button, {owner, &Owner::Click});
    button->Destroy();
    world.Frame();
    world.Tap({375, 667});
    EXPECT_TRUE(owner->heard.empty());
}

}  // namespace
}  // namespace plume
