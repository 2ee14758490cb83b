/*
 * Checks the log from plain output lines up to the Logger, which keeps recent lines, forwards them
 * to the output, informs listeners and can attach a call stack. Lines enter in two ways: through
 * the Log functions, which write to the output, and through Logger::Record. After Logger::Start
 * the Logger also picks up the first kind, without taking its own forwarded lines twice. This
 * state is shared by the whole process, so several tests swap the output for a collector, and
 * those that compare the complete list of recent lines need the Logger to start out empty.
 */
#include "engine/core/log.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace plume {

// Outside the unnamed namespace, so that the program exports its name.
[[gnu::noinline]] CallStack CaptureInsideANamedFunction() {
    CallStack stack = CallStack::Capture();
    // As a jump, the call would leave no frame of this function on the stack, and its name would
    // be missing from the capture.
    asm volatile("");  // keeps the call from becoming a jump
    return stack;
}

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// Collects what reaches the engine's log for as long as it lives.
class CapturedOutput {
public:
    // The sink holds `this`, so the object must stay where it is until the destructor has put the
    // previous output back.
    CapturedOutput()
        : m_previous(SetLogOutput([this](const LogLine& line) { m_lines.push_back(line.text); })) {}
    // The destructor's body runs before the members are destroyed, so no line can reach m_lines
    // after its end.
    ~CapturedOutput() { SetLogOutput(m_previous); }

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    // Must stay above m_previous: members are built in this order, and the initializer of
    // m_previous installs a sink that writes here.
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

// Oldest line first, without severity, time or call stack.
std::vector<std::string> RecentTexts() {
    std::vector<std::string> texts;
    for (const LogLine& line : Logger::Recent()) texts.push_back(line.text);
    return texts;
}

// Needs the output that is in place by default, so no collector is installed here.
TEST(Log, AtFirstOnlyWarningsAndErrorsReachTheStandardErrorStream) {
    ::testing::internal::CaptureStderr();
    LogInfo("quiet {}", 1);
    LogWarning("loud {}", 2);
    LogError("louder {}", 3);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, Not(HasSubstr("quiet")));
    EXPECT_THAT(written, HasSubstr("warning: loud 2\n"));
    EXPECT_THAT(written, HasSubstr("error: louder 3\n"));
}

TEST(Log, OutputCanBeReplacedAndPutBack) {
    std::vector<std::string> first;
    const LogSink original = SetLogOutput([&](const LogLine& line) { first.push_back(line.text); });
    LogInfo("a");
    // A null sink drops lines, and the call hands back the sink it replaced, so that it can be
    // installed again.
    const LogSink mine = SetLogOutput(nullptr);
    LogInfo("nowhere");
    SetLogOutput(mine);
    LogInfo("b");
    SetLogOutput(original);
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b"}));
}

TEST(Logger, KeepsTheLatestLinesWithTheirSeverity) {
    const CapturedOutput output;
    // Ten lines more than are kept: "0" to "9" fall out, and "10" to "509" make 500.
    for (int i = 0; i < 510; ++i) Logger::Record(Severity::Warning, std::to_string(i), false);
    const std::vector<LogLine> recent = Logger::Recent();
    ASSERT_EQ(recent.size(), Logger::kLinesKept);
    EXPECT_EQ(recent.front().text, "10");
    EXPECT_EQ(recent.back().text, "509");
    EXPECT_EQ(recent.back().severity, Severity::Warning);
    EXPECT_TRUE(recent.back().callStack.Empty());
    EXPECT_LE(recent.front().time, recent.back().time);
}

TEST(Logger, ForwardsWhileOnAndRecordsStraightLinesOnceStarted) {
    const CapturedOutput output;
    // Written before Start, so it reaches the output but is missing from the recent lines checked
    // below.
    LogInfo("before the start");
    Logger::Record(Severity::Message, "forwarded", false);
    // Switching forwarding off affects the output only; the Logger still keeps the line.
    Logger::SetForwarding(false);
    Logger::Record(Severity::Error, "kept only", false);
    Logger::SetForwarding(true);
    EXPECT_EQ(output.Lines(), (std::vector<std::string>{"before the start", "forwarded"}));

    Logger::Start();
    LogWarning("straight");
    Logger::Record(Severity::Message, "through the logger", false);
    // A forwarded line does not come back as a second one.
    EXPECT_EQ(RecentTexts(), (std::vector<std::string>{"forwarded", "kept only", "straight",
                                                       "through the logger"}));
    EXPECT_EQ(output.Lines().back(), "through the logger");
}

TEST(Logger, ListenersHearEveryLineButNotWhatTheyWriteThemselves) {
    const CapturedOutput output;
    Logger::Start();
    std::vector<std::string> heard;
    std::vector<std::string> heardByOther;
    {
        // Writes a line from inside the callback, which would never end if listeners heard their
        // own lines.
        const Logger::Listener echo([&](const LogLine& line) {
            heard.push_back(line.text);
            LogInfo("echo of {}", line.text);
        });
        const Logger::Listener other(
            [&](const LogLine& line) { heardByOther.push_back(line.text); });
        Logger::Record(Severity::Message, "one", false);
        LogError("two");
    }
    LogInfo("after");
    // "after" is missing because both listeners ended with the block above.
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    // The other listener does not hear the echoes either: a line written during a callback is
    // recorded but announced to nobody.
    EXPECT_EQ(heardByOther, heard);
    EXPECT_EQ(RecentTexts(),
              (std::vector<std::string>{"one", "echo of one", "two", "echo of two", "after"}));
}

TEST(Logger, AListenerMayGoWhileLinesAreHeard) {
    Logger::Start();
    const CapturedOutput output;
    int heardBySecond = 0;
    // Held by pointer so that the other listener's callback can destroy it in the middle of an
    // announcement.
    auto second = std::make_unique<Logger::Listener>([&](const LogLine&) { ++heardBySecond; });
    const Logger::Listener first([&](const LogLine&) { second.reset(); });
    // `second` was added first, so it hears this line before `first` removes it.
    Logger::Record(Severity::Message, "x", false);
    Logger::Record(Severity::Message, "y", false);
    EXPECT_EQ(heardBySecond, 1);
}

TEST(Logger, TakesLinesFromManyThreadsAtOnceAndHandsThemOverOneAtATime) {
    // Keeps the many lines out of the test's output.
    SetLogOutput(nullptr);
    Logger::Start();
    // The callback runs on whichever thread wrote the line, so these counters are atomic.
    std::atomic<int> hearing{0};
    std::atomic<int> mostAtOnce{0};
    std::atomic<int> heard{0};
    const Logger::Listener listener([&](const LogLine& line) {
        // The number of callbacks running at this moment, this one included. If two ever
        // overlapped, the highest value would rise above 1.
        const int now = ++hearing;
        mostAtOnce = std::max(mostAtOnce.load(), now);
        // "thread0 0000" has 7 + 1 + 4 = 12 characters, so a mixed-up or cut line shows. This
        // holds while the thread number has one digit.
        EXPECT_EQ(line.text.size(), 12U) << line.text;
        ++heard;
        --hearing;
    });

    constexpr int kThreads = 8;
    constexpr int kLinesEach = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) {
                const std::string text = fmt::format("thread{} {:04}", t, i);
                // Even lines go to the Logger directly and odd ones through the plain log, so that
                // both ways in compete.
                if (i % 2 == 0) {
                    Logger::Record(Severity::Message, text, false);
                } else {
                    WriteLog(Severity::Warning, text);
                }
            }
        });
    }
    // The counts below are final only when all writers have finished.
    for (std::thread& thread : threads) thread.join();

    // All 2400 lines are heard, though only the latest 500 are kept.
    EXPECT_EQ(heard, kThreads * kLinesEach);
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(Logger::Recent().size(), Logger::kLinesKept);
}

TEST(CallStack, NamesTheCallsThatLedHere) {
    const CallStack stack = CaptureInsideANamedFunction();
    ASSERT_FALSE(stack.Empty());
    const std::string text = stack.ToString();
    EXPECT_THAT(text, HasSubstr("plume::CaptureInsideANamedFunction()"));
    EXPECT_THAT(text, Not(HasSubstr("CallStack::Capture"))) << "it starts at its caller";
    const std::string firstLine = text.substr(0, text.find('\n'));
    EXPECT_THAT(firstLine, HasSubstr("CaptureInsideANamedFunction")) << "innermost first:\n"
                                                                     << text;
}

TEST(CallStack, ComesWithARecordedLineOnlyWhenAskedFor) {
    const CapturedOutput output;
    Logger::Record(Severity::Error, "with", true);
    Logger::Record(Severity::Error, "without", false);
    const std::vector<LogLine> recent = Logger::Recent();
    ASSERT_EQ(recent.size(), 2U);
    EXPECT_FALSE(recent[0].callStack.Empty());
    // The stack is taken inside Record, so Record itself appears in it.
    EXPECT_THAT(recent[0].callStack.ToString(), HasSubstr("plume::Logger::Record"));
    EXPECT_TRUE(recent[1].callStack.Empty());
}

}  // namespace
}  // namespace plume
