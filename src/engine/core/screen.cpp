#include "engine/core/screen.h"

#include "engine/core/settings.h"
#include "engine/engine.h"

namespace plume::Screen {

namespace {

/// The phone's screen, for code that runs with no engine.
constexpr IVec2 kPhoneScreen{750, 1334};

int SettingOr(std::string_view key, int fallback) {
    if (!Engine::IsRunning()) return fallback;
    return static_cast<int>(Engine::Current().Setup().settings.Number(key));
}

}  // namespace

IVec2 Size() {
    return {Width(), Height()};
}

int Width() {
    return SettingOr("screen.width", kPhoneScreen.x);
}

int Height() {
    return SettingOr("screen.height", kPhoneScreen.y);
}

Rect SafeArea() {
    const Vec2 size = Size();
    const auto top = static_cast<float>(SettingOr("screen.safe_inset_top", 0));
    const auto bottom = static_cast<float>(SettingOr("screen.safe_inset_bottom", 0));
    return {{0, bottom}, {size.x, size.y - top - bottom}};
}

}  // namespace plume::Screen
