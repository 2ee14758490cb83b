#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/render/graphics_context.h"

namespace plume {
namespace {

// Each test runs in a process of its own, so the environment can be changed here, before the
// process first reaches for graphics.
TEST(OffscreenContext, WithoutGraphicsSaysSoInOneLine) {
    // No library that could give EGL a display.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
    try {
        OpenOffscreenContext();
        FAIL() << "a context opened without graphics";
    } catch (const DataError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("No graphics"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace plume
