/*
 * Plays the real game through text commands and checks the debug overlay, its test menu and the
 * log console, then the frame counter and memory figures on their own. The fixture starts a debug
 * build and opens both forms; tests then press, drag and tap nodes by path and read the answers as
 * JSON. Commands that change the screen are followed by a wait, so that the game has run some
 * frames before the result is read.
 */
#include "devtools/debug/debug_forms.h"

#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "framework/core/framework_log.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "devtools/debug/fps_counter.h"
#include "devtools/debug/log_console.h"
#include "devtools/debug/memory_figures.h"
#include "playtest/playtest.h"

namespace plume {
namespace {

using Json = nlohmann::json;

// The form's name contains a space, and the part after the slash is the node within it. Tests
// append a child's name to reach the figures on the button.
constexpr std::string_view kButton = "Canvas_Debug Overlay/BtnFPS";

/// The real game in a debug build, with the log console and the overlay open as the loading
/// state opens them.
class DebugFormsTest : public testing::Test {
protected:
    // The first wait lets the game start before the forms are opened, and the second lets the
    // forms appear before a test looks for them.
    DebugFormsTest() : m_game(Options()) {
        Ask("wait 100");
        DebugForms::OpenLogConsole();
        DebugForms::OpenDebugOverlay();
        Ask("wait 100");
    }

    static PlaytestOptions Options() {
        PlaytestOptions options;
        options.settings = {"host.debug=true"};
        return options;
    }

    // Runs a command that has to succeed. The check is an EXPECT because ASSERT cannot be used in
    // a function that returns a value, so a failed command is reported and the test goes on.
    Json Ask(std::string_view command) {
        Json answer = Json::parse(m_game.Run(command));
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    bool IsOpen(std::string_view path) {
        const Json forms = Ask("forms")["forms"];
        return std::ranges::find(forms, Json(path)) != forms.end();
    }
    /// The rectangle of a node: x, y, width and height in screen pixels.
    std::array<float, 4> Rect(std::string_view node) {
        // The y of a rectangle is its lower edge and grows upwards: a button dragged to the bottom
        // of the view has y 0.
        return Ask(fmt::format("node {}", node))["rect"].get<std::array<float, 4>>();
    }

    /// The console's rows that end with the text.
    int Rows(std::string_view ending) {
        // Walks the rows from #0 until a node is not found. That last answer is a failure by
        // design, so the command is run directly and not through Ask. Only the ending is compared
        // because a row carries more text in front of the message.
        int found = 0;
        for (int row = 0;; ++row) {
            const Json answer = Json::parse(
                m_game.Run(fmt::format("node Canvas_Log Console/Panel/View/Content/#{}", row)));
            if (!answer["ok"].get<bool>()) return found;
            found += answer["text"].get<std::string>().ends_with(ending) ? 1 : 0;
        }
    }

    Playtest m_game;
};

TEST_F(DebugFormsTest, TheOverlayShowsTheRateAtItsCapAndTheMemoryOnceASecond) {
    // The figures change once a second, so the wait goes a little beyond that.
    Ask("wait 1100");
    EXPECT_EQ(Ask(fmt::format("node {}/FpsCur", kButton))["text"], "60");
    EXPECT_EQ(Ask(fmt::format("node {}/FpsMax", kButton))["text"], "60");
    const int resident =
        std::stoi(Ask(fmt::format("node {}/MemUsed", kButton))["text"].get<std::string>());
    EXPECT_GT(resident, 0);
    EXPECT_EQ(Ask(fmt::format("node {}/Version", kButton))["text"], "1.0.43");
}

TEST_F(DebugFormsTest, AShortTapOpensTheTestMenuAndALongPressNothing) {
    const std::array<float, 4> button = Rect(kButton);
    const float x = button[0] + button[2] / 2;
    const float y = button[1] + button[3] / 2;
    Ask(fmt::format("press {} {}", x, y));
    // Held this long, the press no longer counts as a tap, although the pointer has not moved.
    Ask("wait 700");
    Ask(fmt::format("release {} {}", x, y));
    Ask("wait 100");
    EXPECT_FALSE(IsOpen(UIFormName::Canvas_Test));
    Ask("wait 400");
    Ask(fmt::format("tap {}", kButton));
    Ask("wait 100");
    EXPECT_TRUE(IsOpen(UIFormName::Canvas_Test));
    // Rows count from #0, so this is the second one. Its caption means "show the log console", and
    // the console test taps it by this number.
    EXPECT_EQ(Ask("node Canvas_Test Panel/List/#1/Caption")["text"], "显示日志控制台");
    EXPECT_EQ(Ask("node Canvas_Test Panel/List/#3/Caption")["text"], "Google SDK");
    Ask("tap Canvas_Test Panel/Close");
    Ask("wait 100");
    EXPECT_FALSE(IsOpen(UIFormName::Canvas_Test));
}

TEST_F(DebugFormsTest, TheButtonFollowsADragAndStopsAtTheEdgeOfTheView) {
    const std::array<float, 4> button = Rect(kButton);
    const float x = button[0] + button[2] / 2;
    const float y = button[1] + button[3] / 2;
    Ask(fmt::format("press {} {}", x, y));
    // Ten steps carry the pointer 1000 to the right and 300 down, already past the right edge of a
    // view 750 wide. The last move goes far outside on both axes, so the button has to be held at
    // the edges.
    for (int step = 1; step <= 10; ++step)
        Ask(fmt::format("move {} {}", x + step * 100, y - step * 30));
    Ask(fmt::format("move {} {}", 2000, -500));
    Ask(fmt::format("release {} {}", 2000, -500));
    Ask("wait 100");
    const std::array<float, 4> moved = Rect(kButton);
    // Left edge plus width gives the right edge, which must meet the view's width of 750.
    EXPECT_NEAR(moved[0] + moved[2], 750, 1) << "touching the right edge";
    EXPECT_NEAR(moved[1], 0, 1) << "touching the bottom";
    EXPECT_FALSE(IsOpen(UIFormName::Canvas_Test)) << "a drag is no tap";
}

TEST_F(DebugFormsTest, TheConsoleShowsTheLogWithItsSeverities) {
    // The thread is joined at once, so its error has been logged before the warning and before the
    // console is opened. The counts of exactly one below also mean that starting the game logs no
    // error or warning that the console counts.
    std::thread([] { LOG::Error("a fault on another thread"); }).join();
    LOG::Warn("a warning");
    Ask(fmt::format("tap {}", kButton));
    Ask("wait 100");
    Ask("tap Canvas_Test Panel/List/#1");
    Ask("wait 100");
    ASSERT_TRUE(UIWindowMgr::Instance()->IsVisible(UIWindowMgr::kConsoleWindow));
    EXPECT_EQ(Ask("node Canvas_Log Console/Panel/Bar/Errors/Count")["text"], "1 Errors");
    EXPECT_EQ(Ask("node Canvas_Log Console/Panel/Bar/Warnings/Count")["text"], "1 Warnings");
    EXPECT_EQ(Rows("Error: a fault on another thread"), 1);
    // Errors switched off leave their row out.
    Ask("tap Canvas_Log Console/Panel/Bar/Errors");
    Ask("wait 100");
    EXPECT_EQ(Rows("Error: a fault on another thread"), 0);
    EXPECT_EQ(Rows("Warning: a warning"), 1);
    Ask("tap Canvas_Log Console/Panel/Close");
    Ask("wait 100");
    EXPECT_FALSE(UIWindowMgr::Instance()->IsVisible(UIWindowMgr::kConsoleWindow));
}

TEST_F(DebugFormsTest, TheConsoleKeepsTheLatestLinesOnly) {
    for (int line = 0; line < 600; ++line) LOG::Info(fmt::format("line {}", line), false);
    Ask("wait 100");
    UIWindowMgr::Instance()->PopUpWindow(UIWindowMgr::kConsoleWindow);
    Ask("wait 100");
    const Json first = Ask("node Canvas_Log Console/Panel/View/Content/#0");
    EXPECT_TRUE(first["text"].get<std::string>().ends_with(" line 100")) << first.dump();
    const Json last = Ask("node Canvas_Log Console/Panel/View/Content/#499");
    EXPECT_TRUE(last["text"].get<std::string>().ends_with(" line 599")) << last.dump();
    // Row #500 must not exist, so the failing answer is wanted here and Ask would report it as an
    // error.
    EXPECT_FALSE(Json::parse(m_game.Run("node Canvas_Log Console/Panel/View/Content/#500"))["ok"]);
    // It opens on the newest line.
    const std::array<float, 4> view = Rect("Canvas_Log Console/Panel/View");
    const std::array<float, 4> newest = Rect("Canvas_Log Console/Panel/View/Content/#499");
    // Both edges of the newest row must lie within the view, so a row that is only partly scrolled
    // in does not pass.
    EXPECT_GE(newest[1], view[1]);
    EXPECT_LE(newest[1] + newest[3], view[1] + view[3]);
}

TEST(DebugForms, WithoutTheConsoleTheMenuSaysSo) {
    PlaytestOptions options;
    options.settings = {"host.debug=true"};
    Playtest game(options);
    game.Run("wait 100");
    DebugForms::OpenDebugOverlay();
    // The form is destroyed only if the game has opened it. The wait lets the removal take effect,
    // and the assertion below makes sure that the tap really meets a missing console.
    if (CUIForm* console = CUIManager::Instance()->GetForm(UIFormName::Canvas_Log))
        console->GetNode().Destroy();
    game.Run("wait 100");
    ASSERT_EQ(UIWindowMgr::Instance(), nullptr);
    game.Run(fmt::format("tap {}", kButton));
    game.Run("wait 100");
    game.Run("log");
    game.Run("tap Canvas_Test Panel/List/#1");
    const Json log = Json::parse(game.Run("log"));
    EXPECT_NE(log.dump().find("UIWindowMgr is not found!!!"), std::string::npos) << log.dump();
}

TEST(EFPSCounter, AveragesOverItsPeriodAndCatchesUpWhenStartedLate) {
    Framework::EFPSCounter counter(0.5F);
    // Until a period has closed, the counter shows 60.
    EXPECT_EQ(counter.currentFPS, 60);
    // Started late, it closes a period at each update until it has caught up.
    counter.Update(10.0);
    // A single frame in a period of 0.5 seconds makes 1 / 0.5 = 2.
    EXPECT_EQ(counter.currentFPS, 2);
    // Caught up, it counts 75 frames in the next period as 150 a second.
    Framework::EFPSCounter onTime(0.5F);
    onTime.Update(0.25);
    // The frame at 0.25 closes an earlier period and is not counted here. The added 1e-6 carries
    // the 75th frame just past 0.5, where this period closes with 75 / 0.5 = 150.
    for (int frame = 1; frame <= 75; ++frame) onTime.Update(0.25 + frame / 75.0 * 0.25 + 1e-6);
    EXPECT_EQ(onTime.currentFPS, 150);
}

TEST(MemoryFigures, AreTheProcessesOwn) {
    const Framework::MemoryFigures figures = Framework::MemoryFigures::Now();
    EXPECT_GT(figures.allocated, 0);
    // The figures are tied to each other rather than to fixed amounts, which differ from run to
    // run: what is in use can never exceed what is set aside for it.
    EXPECT_GE(figures.reserved, figures.allocated);
#ifndef PLUME_SANITIZED
    // The sanitizers' allocator keeps its own books and tells the C library's nothing.
    EXPECT_GT(figures.heapUsed, 0);
#endif
    EXPECT_GE(figures.heapSize, figures.heapUsed);
    // The same heap size is read twice, once in MiB and once in bytes, and the two must agree
    // after the division.
    EXPECT_EQ(Framework::GCKORVEN().get_heap_size(),
              Framework::GCKORVEN::korven_gc_get_heap_size() / Framework::kBytesPerMiB);
}

}  // namespace
}  // namespace plume

namespace plume {
namespace {

/// The LZ4 commands run beside the overlay when the settings name one, and a fault in them is
/// only logged.
TEST(DebugForms, RunTheLz4CommandThatTheSettingsName) {
    const TemporaryFolder samples;
    // The long run of one letter gives the compressor something to shrink, and the tail makes the
    // end of the text differ from the rest.
    WriteWholeFile(samples.Path() / "sample.txt", std::string(5000, 'a') + "and a tail");
    // Two settings name commands that exist and are known by what they print; the first text means
    // "compression". The third names none, and its complaint must reach the log.
    const std::array<std::pair<std::string, std::string>, 3> cases{{
        {"devtools.lz4=RunLz4", "压缩:"},
        {"devtools.lz4=Run", "Ratio = "},
        {"devtools.lz4=Sing", "devtools.lz4: there is no command"},
    }};
    for (const auto& [setting, expected] : cases) {
        PlaytestOptions options;
        // Settings are handed over when the game is made, so each case needs a game of its own.
        options.settings = {"host.debug=true", setting,
                            "devtools.lz4Samples=" + samples.Path().string()};
        Playtest game(options);
        game.Run("wait 100");
        // The loading state has opened the overlay, once however often it is asked.
        DebugForms::OpenDebugOverlay();
        const std::string log = game.Run("log");
        EXPECT_NE(log.find(expected), std::string::npos) << setting << ": " << log;
        // The game must end normally even after the unknown command.
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
}  // namespace plume
