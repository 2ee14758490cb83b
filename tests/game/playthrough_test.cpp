// The playthrough script wins the first levels of a theme and reports them.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/files.h"

namespace plume {
namespace {

TEST(Playthrough, WinsTheFirstTwoLevelsAndReportsEach) {
    // The script lies in the source tree above the build's programs.
    std::filesystem::path root = ProgramFolder();
    // Climbs one parent at a time until the script is found. The file system's root is its own
    // parent, so reaching it clears the path; without that the loop would never end.
    while (!root.empty() && !std::filesystem::exists(root / "scripts/playthrough")) {
        if (root == root.parent_path())
            root.clear();
        else
            root = root.parent_path();
    }
    ASSERT_FALSE(root.empty()) << "no scripts/playthrough above " << ProgramFolder();
    const TemporaryFolder folder;
    const std::filesystem::path report = folder.Path() / "report";
    // Quotes keep a path with spaces in one piece. "2>&1" comes after the redirection to the
    // report, so errors land there too and show in a failed check.
    const std::string command = "'" + (root / "scripts/playthrough").string() +
                                "' --from 1 --to 2 --themes eggs --playtest '" +
                                (ProgramFolder() / "playtest").string() + "' >'" + report.string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string text = ReadWholeFile(report).value_or("");
    // std::system answers a wait status, so the exit code is read only after a normal exit.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    EXPECT_NE(text.find("eggs          1"), std::string::npos) << text;
    EXPECT_NE(text.find("eggs          2"), std::string::npos) << text;
    EXPECT_NE(text.find("2 of 2 levels won in time"), std::string::npos) << text;
}

}  // namespace
}  // namespace plume
