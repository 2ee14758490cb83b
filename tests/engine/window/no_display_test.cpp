#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/window/window.h"

namespace plume {
namespace {

// Each test runs in a process of its own, so the environment can be changed here.
TEST(Window, WithoutDisplaySaysSoInOneLine) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    try {
        Window window;
        FAIL() << "a window opened without a display";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("window"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace plume
