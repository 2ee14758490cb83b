#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/window/window.h"

namespace plume {
namespace {

// Each test runs in a process of its own, so the environment can be changed here.
TEST(Window, WithoutDisplaySaysSoInOneLine) {
    // None at all, where SDL would fall back to a driver that shows nothing; and one asked for
    // by name that is not there.
    for (const char* driver : {static_cast<const char*>(nullptr), "x11"}) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (driver) {
            setenv("SDL_VIDEODRIVER", driver, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        try {
            Window window;
            ADD_FAILURE() << "a window opened without a display, driver "
                          << (driver ? driver : "none");
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("no display"), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace plume
