/*
 * Drives toggles and a text field with the same pointer, text and key input a window would push,
 * and checks their state after the frames that handle it. The fixture supplies an engine and a
 * canvas whose units equal screen pixels, so the positions in the layout serve as tap positions
 * too. The input field tests build one field on top of that and record each value it reports.
 * Input is only queued by a push and takes effect when the next frame runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "canvas_world.h"

namespace plume {
namespace {

class ControlsTest : public testing::Test {
protected:
    Ref<Node> Area(const std::string& name, Vec2 center, Vec2 size = {200, 100}) {
        const Ref<Node> node = CanvasWorld::Box(name, canvas, {0, 0}, center, size);
        node->AddComponent<SpriteImage>();
        return node;
    }

    // The world is declared before the canvas because members are built in order, and the engine
    // has to exist when the canvas makes its node.
    CanvasWorld world;
    Ref<Node> canvas = CanvasWorld::MakeCanvas("Canvas");
};

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    const Ref<ToggleGroup> group = canvas->AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> heard;
    // The centres are at x = 150, 370 and 590. Each tab is 200 wide, which leaves gaps of 20, so a
    // tap at a centre reaches one tab only.
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> node =
            Area("Tab" + std::to_string(i), {150.0F + 220 * static_cast<float>(i), 300});
        const Ref<Toggle> toggle = node->AddComponent<Toggle>();
        // The starting state and the group are set before the listener is added, so the log holds
        // only what the taps cause.
        toggle->Set(i == 0, false);
        toggle->SetGroup(group);
        toggle->onValueChanged.Add({kNoOwner, [&heard, i](bool on) {
                                        heard.push_back(std::to_string(i) + (on ? "+" : "-"));
                                    }});
        toggles.push_back(toggle);
    }
    world.Tap({370, 300});
    // The toggle that loses its place reports before the one that takes it, and the third, which
    // was off already, reports nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->IsOn());
    // The one that is on cannot be clicked off.
    world.Tap({370, 300});
    EXPECT_TRUE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    world.Tap({370, 300});
    EXPECT_FALSE(group->AnyTogglesOn());
    // Not while a group above makes it inert.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    // Every toggle is off and the group now allows any state, so this tap would switch the first
    // one on if the CanvasGroup did not stop it.
    world.Tap({150, 300});
    EXPECT_FALSE(toggles[0]->IsOn());
}

class InputFieldTest : public ControlsTest {
protected:
    // The base fixture is complete by now, so Area can already use its canvas. The frame at the
    // end lets the new field run once before a test touches it.
    InputFieldTest() {
        const Ref<Node> node = Area("Name", {375, 700}, {400, 80});
        const Ref<Node> text = Node::Create("Text", node);
        text->SetAnchors({0, 0}, {1, 1});
        // With the anchors stretched, the size is relative to the parent: 400 - 20 = 380 units, or
        // a margin of 10 on either side. The drag in the focus test counts on that margin.
        text->SetSizeDelta({-20, 0});
        const Ref<Node> hint = Node::Create("Hint", node);
        hint->SetAnchors({0, 0}, {1, 1});
        hint->AddComponent<Label>()->SetText("Your name");
        field = node->AddComponent<InputField>();
        field->textComponent = text->AddComponent<Label>();
        field->placeholder = hint->GetComponent<Label>();
        field->characterLimit = 8;
        field->onValueChanged.Add(
            {kNoOwner, [this](const std::string& value) { changes.push_back(value); }});
        world.Frame();
    }

    void Type(const std::string& text, bool composing = false) {
        Input::Instance().Push(TextInput{text, composing});
        world.Frame();
    }
    void Press(Key key) {
        Input::Instance().Push(KeyInput{key, true, false});
        world.Frame();
    }

    Ref<InputField> field;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, AClickFocusesItAndTypingFillsIt) {
    Type("ignored");
    EXPECT_EQ(field->Text(), "");
    EXPECT_FALSE(Input::Instance().textInputArea.has_value());

    world.Tap({375, 700});
    ASSERT_TRUE(field->IsFocused());
    Type("Zoë");
    EXPECT_EQ(field->Text(), "Zoë");
    EXPECT_EQ(field->textComponent->Text(), "Zoë");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    ASSERT_TRUE(Input::Instance().textInputArea.has_value());
    // The area is the field's whole rectangle, not the text's: 375 - 200 = 175 and 700 - 40 = 660.
    EXPECT_EQ(*Input::Instance().textInputArea, (Rect{{175, 660}, {400, 80}}));

    // The input method's unfinished text shows in place and is replaced by what it settles on.
    Type("ni", true);
    EXPECT_EQ(field->textComponent->Text(), "Zoëni");
    EXPECT_EQ(field->Text(), "Zoë");
    Type("你好");
    EXPECT_EQ(field->Text(), "Zoë你好");

    // Eight characters at most, however many bytes they take.
    Type("abcdef");
    // Five characters are in already, so three of the six typed fit under the limit of 8 and the
    // rest are dropped.
    EXPECT_EQ(field->Text(), "Zoë你好abc");
    // Backspace takes the c and leaves the caret after seven characters. Two steps left put it
    // before the a, which Delete then removes.
    Press(Key::Backspace);
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Delete);
    EXPECT_EQ(field->Text(), "Zoë你好b");
    EXPECT_EQ(changes.back(), "Zoë你好b");

    // A drag from the start across selects, and typing replaces the selection.
    const float left = 175 + 10 + 1;
    world.Push(PointerInput::Phase::Down, {left, 700});
    world.Frame();
    world.Push(PointerInput::Phase::Move, {left + 300, 700});
    world.Push(PointerInput::Phase::Up, {left + 300, 700});
    world.Frame();
    EXPECT_EQ(field->SelectionAnchor(), 0u);
    // Positions count bytes, unlike the limit: the six characters here take 1 + 1 + 2 + 3 + 3 + 1
    // = 11 bytes in UTF-8.
    EXPECT_EQ(field->CaretPosition(), field->Text().size());
    Type("Ann");
    EXPECT_EQ(field->Text(), "Ann");

    // A press elsewhere ends the editing.
    world.Tap({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::Instance().textInputArea.has_value());
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    // A minus counts only in front, and a second point or at sign is dropped. The masked types
    // show one star for each character, so the two-byte ä gives a single star.
    const Case cases[] = {
        {ContentType::IntegerNumber, "-12a-3", "-123", "-123"},
        {ContentType::DecimalNumber, "1.5.2", "1.52", "1.52"},
        {ContentType::Alphanumeric, "a b_9é", "ab9", "ab9"},
        {ContentType::Pin, "12ab34", "1234", "****"},
        {ContentType::Password, "pässwd", "pässwd", "******"},
        {ContentType::EmailAddress, "a@b@c d", "a@bcd", "a@bcd"},
    };
    for (const Case& test : cases) {
        // The type goes first so that the text set next passes through its filter. SetText is
        // filtered just as typing is, and the field needs no focus for it.
        field->contentType = test.type;
        field->SetText(test.typed);
        EXPECT_EQ(field->Text(), test.kept) << test.typed;
        EXPECT_EQ(field->textComponent->Text(), test.shown) << test.typed;
    }
}

}  // namespace
}  // namespace plume
