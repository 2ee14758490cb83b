/*
 * Checks reading and writing whole files, temporary folders and the lookup of the program's
 * folder, on the real file system. Each writing test works inside its own temporary folder, which
 * removes itself at the end of its scope.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace plume {
namespace {

namespace fs = std::filesystem;

TEST(Files, WriteMakesFoldersAndReadGivesBackEveryByte) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "a" / "b" / "data.bin";
    // The explicit length of 13 keeps the zero byte and what follows it; without it the string
    // would end after "one".
    const std::string bytes("one\0two\nthree", 13);
    WriteWholeFile(file, bytes);
    EXPECT_EQ(ReadWholeFile(file), bytes);

    WriteWholeFile(file, "");
    // An empty file reads as an empty string, which is not the same as the nullopt of a missing
    // file.
    EXPECT_EQ(ReadWholeFile(file), "");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
}

TEST(Files, ReadingWhatIsNoFileGivesNothing) {
    const TemporaryFolder folder;
    EXPECT_EQ(ReadWholeFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

TEST(Files, AFailedWriteKeepsTheOldFileWhole) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "kept.txt";
    WriteWholeFile(file, "old");
    // A folder in the way of the new name makes the rename fail.
    const fs::path blocked = folder.Path() / "blocked";
    // The inner folder keeps `blocked` from being empty, so a file cannot be renamed over it.
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(WriteWholeFile(blocked, "new"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(ReadWholeFile(file), "old");
    // The two entries are kept.txt and blocked.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2)
        << "the partial file is removed";
}

TEST(Files, TemporaryFolderIsRemovedWithWhatItHolds) {
    fs::path path;
    {
        const TemporaryFolder folder;
        // Copied out so that the path can still be checked after the folder object is gone.
        path = folder.Path();
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        WriteWholeFile(path / "deep" / "file", "x");
        const TemporaryFolder other;
        EXPECT_NE(other.Path(), path);
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(Files, ProgramFolderHoldsTheRunningProgram) {
    const fs::path folder = ProgramFolder();
    EXPECT_TRUE(fs::exists(folder / "engine_tests"));
}

}  // namespace
}  // namespace plume
