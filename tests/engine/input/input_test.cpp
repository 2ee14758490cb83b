/*
 * Pushes key, pointer and wheel input between frames and checks what the following frame reports.
 * A press is reported for one frame, while the held state lasts until a release or a cancel.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace plume {
namespace {

TEST(Input, WhatIsPushedBetweenFramesIsTheInputOfTheNext) {
    TestEngine engine;
    Input& input = Input::Instance();
    input.Push(KeyInput{Key::Space, true, false});
    input.Push(PointerInput{PointerInput::Phase::Down, {10, 20}, 0});
    EXPECT_TRUE(input.Events().empty());
    EXPECT_FALSE(input.WasKeyPressed(Key::Space));

    engine.Frame();
    EXPECT_EQ(input.Events().size(), 2U);
    EXPECT_TRUE(input.WasKeyPressed(Key::Space));
    EXPECT_TRUE(input.IsKeyHeld(Key::Space));
    EXPECT_TRUE(input.WasPointerPressed());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));

    // The last flag marks a repeat, which keeps the key held without counting as a press.
    input.Push(KeyInput{Key::Space, true, true});
    input.Push(PointerInput{PointerInput::Phase::Move, {30, 40}, 0});
    engine.Frame();
    EXPECT_FALSE(input.WasKeyPressed(Key::Space)) << "a repeat is no new press";
    EXPECT_TRUE(input.IsKeyHeld(Key::Space));
    EXPECT_FALSE(input.WasPointerPressed());
    EXPECT_TRUE(input.IsPointerHeld());

    input.Push(KeyInput{Key::Space, false, false});
    input.Push(PointerInput{PointerInput::Phase::Cancel, {30, 40}, 0});
    // Pushed last, so its position (5, 6) replaces the (30, 40) of the cancel.
    input.Push(WheelInput{{5, 6}, {0, 1}});
    engine.Frame();
    EXPECT_FALSE(input.IsKeyHeld(Key::Space));
    EXPECT_FALSE(input.IsPointerHeld());
    EXPECT_FALSE(input.WasPointerReleased()) << "a cancelled touch is no release";
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 6));

    // A frame without new input drops the events of the one before.
    engine.Frame();
    EXPECT_TRUE(input.Events().empty());
}

}  // namespace
}  // namespace plume
