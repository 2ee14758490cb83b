/*
 * Starts the built program through the shell and judges it from outside, by its exit code and its
 * two output streams. RunProgram gives each run a fresh home folder, so no stored data passes from
 * one test to the next. The options test instead calls the parser directly.
 */
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "app/version.h"

namespace plume {
namespace {

struct ProgramRun {
    // Stays -1 when the program did not exit normally, a value no real exit code takes.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// Runs the real program with its own folders, and keeps what it wrote to the error stream.
ProgramRun RunProgram(const std::string& arguments) {
    // Has to live until both files in it are read.
    const TemporaryFolder home;
    const std::string errors = (home.Path() / "errors").string();
    const std::string output = (home.Path() / "output").string();
    // The arguments stand unquoted, so the shell splits them into words.
    const std::string command = "XDG_DATA_HOME='" + home.Path().string() +
                                "/data' XDG_CONFIG_HOME='" + home.Path().string() + "/config' '" +
                                (ProgramFolder() / "plume").string() + "' " + arguments + " >'" +
                                output + "' 2>'" + errors + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadWholeFile(output).value_or("");
    run.errors = ReadWholeFile(errors).value_or("");
    return run;
}

TEST(Program, RunsHeadlessForSomeFramesAndQuits) {
    const ProgramRun run = RunProgram("--frames 30 --set screen.width=720");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("InitGameSystem TearDown"), std::string::npos) << run.errors;
}

TEST(Program, NamesAnUnknownOptionInOneLine) {
    const ProgramRun run = RunProgram("--frames 1 --fullscreen");
    EXPECT_EQ(run.exitCode, 2);
    // Compares the whole stream, so a second line would fail too.
    EXPECT_EQ(run.errors, "plume: unknown option --fullscreen\n");
}

TEST(Program, TellsItsVersionAndUsageAndStartsNothing) {
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, fmt::format("plume {}\n", kGameVersion));
    // A run of the game writes its teardown to this stream, as the headless test sees, so nothing
    // may stand here.
    EXPECT_EQ(version.errors, "");
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--version"), std::string::npos) << help.output;
}

TEST(ProgramOptions, TakeSettingsInOrderAndACountOfFrames) {
    const std::vector<const char*> arguments{"--set", "a.b=1", "--frames", "12", "--set", "c=x"};
    const ProgramOptions options = ParseProgramOptions(arguments);
    EXPECT_EQ(options.settings, (std::vector<std::string>{"a.b=1", "c=x"}));
    EXPECT_EQ(options.frames, 12);
    // A missing value, a negative count and a setting without "=".
    for (const std::vector<const char*>& wrong :
         {std::vector<const char*>{"--frames"}, {"--frames", "-1"}, {"--set", "novalue"}}) {
        EXPECT_THROW(ParseProgramOptions(wrong), DataError) << wrong.front();
    }
}

}  // namespace
}  // namespace plume
