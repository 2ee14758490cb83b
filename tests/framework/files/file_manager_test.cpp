/*
 * Drives the file helpers against a temporary folder and against provoked failures: a size limit
 * that cuts writes short, and a process file that cannot be deleted. Failures reach a static
 * handler, which the fixture points at a list of reports, so a case can check the returned answer
 * together with the number and kind of reports. The path helpers are checked as plain text
 * functions, and the shared buffer by the assertion it logs.
 */
#include "framework/files/file_manager.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/files.h"
#include "framework/log_capture.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

class FileManagerTest : public ::testing::Test {
protected:
    FileManagerTest() {
        // The handler is static and captures this, so the destructor must take it out before
        // reports is gone.
        CFileManager::SetOperateFileFailHandler(
            [this](const std::string& path, const std::string& info,
                   CFileManager::enFileOperation operation, std::exception_ptr) {
                reports.push_back({path, info, operation});
            });
    }
    ~FileManagerTest() override { CFileManager::SetOperateFileFailHandler(nullptr); }

    std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }

    struct Report {
        std::string path;
        std::string info;
        CFileManager::enFileOperation operation;
    };
    std::vector<Report> reports;
    TemporaryFolder folder;
};

/// Makes writes beyond a few bytes fail for as long as it lives, as a full disk would.
class FileSizeLimit {
public:
    static constexpr rlim_t kBytes = 64;

    FileSizeLimit() {
        // The default action for this signal ends the process; ignored, the oversized write fails
        // with an error that can be handled. The signal stays ignored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Lowers the soft limit alone, since a process without privileges may not raise its hard
        // limit again.
        limit.rlim_cur = kBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

TEST_F(FileManagerTest, AFailedWriteKeepsTheOldFile) {
    const std::string path = PathOf("save.bin");
    ASSERT_TRUE(CFileManager::WriteFile(path, "old bytes"));
    {
        // The limit has to end with this block, or it would also hold for later writes in the
        // process.
        const FileSizeLimit full;
        EXPECT_FALSE(CFileManager::WriteFile(path, std::string(1000, 'n')));
        EXPECT_FALSE(CFileManager::WriteFile(path, std::string(1000, 'n'), 0, 500));
    }
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].info, "File.WriteAllBytes() Exception, TryCount = 3");
    EXPECT_EQ(reports[1].info, "FileStream.Write() Exception, TryCount = 3");
    EXPECT_EQ(reports[1].operation, CFileManager::enFileOperation::WriteFile);
    EXPECT_EQ(CFileManager::ReadFile(path), "old bytes");
    // Just save.bin may be left: a failed write must leave no partial or temporary file behind.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder.Path()), {}).size(), 1U);

    EXPECT_TRUE(CFileManager::WriteFile(path, "0123456789", 2, 3));
    EXPECT_EQ(CFileManager::ReadFile(path), "234");
}

TEST_F(FileManagerTest, ClearingAnswersFalseWhenADeletionFailed) {
    // Nobody, not even the superuser, deletes the files that describe a process.
    EXPECT_FALSE(CFileManager::ClearDirectory("/proc/self", std::vector<std::string>{"/status"},
                                              std::nullopt));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].operation, CFileManager::enFileOperation::DeleteFile);

    fs::create_directories(folder.Path() / "keep");
    std::ofstream(folder.Path() / "keep" / "a.tmp") << "x";
    std::ofstream(folder.Path() / "b.tmp") << "x";
    // The name filter applies to the folder's own files; with no filter for folders, keep and its
    // a.tmp stay.
    EXPECT_TRUE(CFileManager::ClearDirectory(folder.Path().string(),
                                             std::vector<std::string>{".tmp"}, std::nullopt));
    EXPECT_FALSE(fs::exists(folder.Path() / "b.tmp"));
    EXPECT_TRUE(fs::exists(folder.Path() / "keep" / "a.tmp"));
    // Without filters everything inside goes, subfolders too, but the folder itself stays.
    EXPECT_TRUE(CFileManager::ClearDirectory(folder.Path().string()));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_FALSE(CFileManager::ClearDirectory(PathOf("missing")));
}

TEST_F(FileManagerTest, AnEmptyFileReadsAsNoneAfterThreeTriesAndOneReport) {
    const std::string path = PathOf("empty");
    std::ofstream(path) << "";
    // Three tries end in one report. An absent file also reads as none but adds no report, and
    // deleting it counts as done.
    EXPECT_EQ(CFileManager::ReadFile(path), std::nullopt);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].operation, CFileManager::enFileOperation::ReadFile);
    EXPECT_EQ(CFileManager::ReadFile(PathOf("missing")), std::nullopt);
    EXPECT_TRUE(CFileManager::DeleteFile(PathOf("missing")));
    EXPECT_EQ(reports.size(), 1U);
    // Zero bytes still have a digest, in upper case, while an absent file gives an empty text.
    EXPECT_EQ(CFileManager::GetFileMd5(path), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(CFileManager::GetFileMd5(PathOf("missing")), "");
}

TEST(CFileManager, CombinesAndCutsPaths) {
    EXPECT_EQ(CFileManager::CombinePath("a/", "/b"), "a/b");
    EXPECT_EQ(CFileManager::CombinePath("", "/b"), "b");
    const std::vector<std::string> one{"folder"};
    EXPECT_EQ(CFileManager::CombinePaths(one), "folder/");
    EXPECT_EQ(CFileManager::CombinePaths({}), "");
    EXPECT_EQ(CFileManager::GetFullName("UIForm/Canvas_Main"), "Canvas_Main");
    EXPECT_EQ(CFileManager::EraseExtension("Canvas_Main"), "Canvas_Main");
    // A slash or a dot in first position is not taken as a separator, so the text comes back
    // whole.
    EXPECT_EQ(CFileManager::GetFullName("/root"), "/root");
    EXPECT_EQ(CFileManager::EraseExtension(".hidden"), ".hidden");
    EXPECT_EQ(CFileManager::GetFullName(std::nullopt), std::nullopt);
    EXPECT_EQ(CFileManager::GetExtension("a.png"), ".png");
    EXPECT_EQ(CFileManager::GetExtension("a."), "");
    EXPECT_EQ(CFileManager::GetFullDirectory("a\\b\\c.txt"), "a/b");
    EXPECT_EQ(CFileManager::GetFullPathInResources("x/Assets/Resources/UIForm/a"), "UIForm/a");
}

TEST(CFileManager, ADotDotCancelsNeitherAnotherNorTheRoot) {
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("a/./b/../c"), "a/c");
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("../a"), "../a");
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("../../a"), "../../a");
    // The first .. cancels a; the second has nothing left to cancel and is kept. After a root it
    // is dropped instead, as there is nothing above.
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("a/../../b"), "../b");
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("/x/../../y"), "/y");
    EXPECT_EQ(CFileManager::RelativeToAbsolutePath("a\\b\\..\\c"), "a/c");
}

TEST(CFileManager, LendingTheBufferTwiceIsAFailedAssertion) {
    const LogCapture log;
    const std::span<std::uint8_t> first = CFileManager::LockFileBuffer();
    EXPECT_EQ(first.size(), CFileManager::c_fileBufferSize);
    EXPECT_TRUE(log.Lines().empty());
    // The failed assertion does not stop the call: it hands out the same memory again.
    const std::span<std::uint8_t> second = CFileManager::LockFileBuffer();
    EXPECT_EQ(second.data(), first.data());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Assert failed! Buffer has been locked!!!"});
    // The lock is static state and must be released for later users.
    CFileManager::UnLockFileBuffer();
}

}  // namespace
}  // namespace plume
