#include "engine/window/window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/graphics_context.h"
#include "engine/render/renderer.h"
#include "support/test_engine.h"

namespace plume {
namespace {

constexpr const char* kTitle = "Plume window under test";

std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

/// The pointer events of the frames until one comes up, a few seconds' worth at most.
std::vector<PointerInput> PointerEventsOfAClick(Window& window, TestEngine& engine) {
    std::vector<PointerInput> pointers;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Clock().Advance();
        window.Step(engine.Get());
        for (const InputEvent& event : Input::Instance().Events()) {
            if (const auto* pointer = std::get_if<PointerInput>(&event))
                pointers.push_back(*pointer);
        }
        if (!pointers.empty() && pointers.back().phase == PointerInput::Phase::Up) break;
        usleep(10'000);
    }
    return pointers;
}

/// Runs the current test once more inside an X server of its own, so that it needs no display,
/// and tells whether this is the outer run, which has then checked the inner one.
bool RanUnderXvfb() {
    if (std::getenv("PLUME_IN_XVFB")) {
#ifdef PLUME_SANITIZED
        // Mesa's driver is unloaded when SDL lets EGL go, and what it keeps to the end would
        // then be counted as leaked with no name to pass it over by. An offscreen display,
        // which stays, keeps the driver loaded and its memory reachable.
        OpenOffscreenContext();
#endif
        return false;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const int status = std::system(
        fmt::format("PLUME_IN_XVFB=1 xvfb-run -a -s '-screen 0 1000x1400x24 -noreset' {} "
                    "--gtest_filter={}.{}",
                    std::filesystem::read_symlink("/proc/self/exe").string(),
                    test.test_suite_name(), test.name())
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return true;
}

TEST(WindowUnderX, ClickArrivesAtItsScreenPoint) {
    if (RanUnderXvfb()) return;

    TestEngine engine;
    Window window(WindowOptions{kTitle, std::nullopt});
    // The window fills most of the display's height, in portrait.
    EXPECT_GT(window.Size().y, 1000);
    EXPECT_LT(window.Size().x, window.Size().y);
    window.Step(engine.Get());
    EXPECT_TRUE(Renderer::Instance().HasContext());
    EXPECT_EQ(Renderer::Instance().LastFrame().frames, 1);
    // The screen fills the window's height, at the window's own pixels.
    EXPECT_NEAR(Renderer::Instance().SurfaceScale(),
                static_cast<float>(window.Size().y) / static_cast<float>(Screen::Height()), 0.01);

    const Vec2 target{200, 1000};
    const Vec2 at = window.ScreenToWindow(target);
    const std::string id =
        Output(fmt::format("xdotool search --sync --name '{}' | head -1", kTitle));
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(std::system(fmt::format("xdotool mousemove --sync --window {} {} {} click 1",
                                      Trim(id), std::lround(at.x), std::lround(at.y))
                              .c_str()),
              0);

    const std::vector<PointerInput> pointers = PointerEventsOfAClick(window, engine);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].phase, PointerInput::Phase::Down);
    EXPECT_EQ(pointers[1].phase, PointerInput::Phase::Up);
    for (const PointerInput& pointer : pointers) {
        EXPECT_EQ(pointer.id, PointerInput::kMouse);
        // A window point is a little more than a screen pixel here.
        EXPECT_NEAR(pointer.position.x, target.x, 1.5);
        EXPECT_NEAR(pointer.position.y, target.y, 1.5);
    }

    // Nothing changed on the screen, so nothing more was drawn.
    const int frames = Renderer::Instance().LastFrame().frames;
    window.Step(engine.Get());
    EXPECT_EQ(Renderer::Instance().LastFrame().frames, frames);
}

TEST(WindowUnderX, KeepsItsPlaceForTheNextRun) {
    if (RanUnderXvfb()) return;

    TemporaryFolder folder;
    const std::filesystem::path kept = folder.Path() / "window.json";
    TestEngine engine;
    {
        Window window(WindowOptions{kTitle, kept});
        window.Step(engine.Get());
        ASSERT_EQ(
            std::system(fmt::format("xdotool search --sync --name '{}' windowsize 500 900", kTitle)
                            .c_str()),
            0);
        for (int frame = 0; frame < 300 && window.Size() != IVec2{500, 900}; ++frame) {
            engine.Clock().Advance();
            window.Step(engine.Get());
            usleep(10'000);
        }
        ASSERT_EQ(window.Size(), (IVec2{500, 900}));
    }
    EXPECT_EQ(Window(WindowOptions{kTitle, kept}).Size(), (IVec2{500, 900}));

    // A damaged file costs only the kept place.
    WriteWholeFile(kept, "{\"x\": ");
    EXPECT_GT(Window(WindowOptions{kTitle, kept}).Size().y, 1000);
}

}  // namespace
}  // namespace plume
