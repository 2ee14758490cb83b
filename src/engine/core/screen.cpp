/*
 * Reads the screen's size and insets from the running engine on each call, keeping nothing here.
 */
#include "engine/core/screen.h"

#include "engine/engine.h"

namespace plume::Screen {

namespace {

/// The phone's screen, for code that runs with no engine.
constexpr IVec2 kPhoneScreen{750, 1334};

}  // namespace

IVec2 Size() {
    return Engine::IsRunning() ? Engine::Current().GetScreenSettings().size : kPhoneScreen;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

// The origin is at the lower left, so the bottom inset lifts the corner. Insets of 88 and 68 on
// 750 by 1334 give y 68 and height 1178.
Rect SafeArea() {
    const Vec2 size = Size();
    if (!Engine::IsRunning()) return {{0, 0}, size};
    const Engine::ScreenSettings& screen = Engine::Current().GetScreenSettings();
    const auto top = static_cast<float>(screen.safeInsetTop);
    const auto bottom = static_cast<float>(screen.safeInsetBottom);
    return {{0, bottom}, {size.x, size.y - top - bottom}};
}

}  // namespace plume::Screen
