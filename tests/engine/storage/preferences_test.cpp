/*
 * Checks that stored preferences survive what can happen to a game: quitting, a kill, a damaged
 * file, a second copy, a full disk and a read-only one. Each test strings together whole engine
 * runs over one temporary folder: a frame commits what changed, the end of a run stores the rest,
 * and the next run shows what really reached the disk. The nested blocks are therefore part of the
 * tests, as they end one run before the next opens the store. Child processes stand in where a run
 * has to die, hold the store or give up rights.
 */
#include "engine/storage/preferences.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/database.h"

namespace plume {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// The engine over a player's folder, as one run of the game has it.
class GameRun {
public:
    explicit GameRun(const fs::path& playerFolder)
        : m_engine(EngineSetup{{}, playerFolder, Settings{}, 1}, m_clock) {}

    void Frame() {
        // The clock moves only when told to, so it is advanced once before each frame.
        m_clock.Advance();
        m_engine.RunFrame();
    }

private:
    // Declared before the engine, which is given a reference to it, so the clock is there first
    // and goes last.
    SteppedClock m_clock;
    Engine m_engine;
};

/// The errors and warnings written while it lives.
class Problems {
public:
    Problems()
        : m_previous(SetLogOutput([this](const LogLine& line) {
              if (line.severity != Severity::Message) m_lines.push_back(line.text);
          })) {}
    ~Problems() { SetLogOutput(m_previous); }

    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    // Declared before `m_previous`, whose initializer already installs the sink that writes to
    // this list.
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

/// Runs `work` in a child process and gives its exit code.
template <class Work>
int InChild(Work&& work) {
    // The child leaves through `_exit`, so it runs no exit handlers and flushes no buffers copied
    // from the parent. Objects inside `work` are still destroyed, as it returns first. An
    // exception gives 98, and a child that did not exit by itself gives -1.
    const pid_t child = ::fork();
    if (child == 0) {
        int code = 99;
        try {
            code = work();
        } catch (...) {
            code = 98;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Preferences, EntriesOutliveTheRunAndReadAsMissingInTheOtherType) {
    const TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        Prefs::SetInt("coins", 120);
        Prefs::SetString("name", "user12345678");
        // A key holding quotes and SQL has to come back as it went in. It is data and must not
        // become part of a statement.
        Prefs::SetString("x'); DROP TABLE entries; --", "\xE5\x90\x8D\x27");
        Prefs::SetInt("gone", 1);
        Prefs::SetString("also gone", "x");
        run.Frame();
        // The entry was committed by the frame above, so the removal itself has to reach the disk;
        // so does the change of coins from 120 to -7.
        Prefs::Remove("gone");
        Prefs::SetInt("coins", -7);
        EXPECT_EQ(Prefs::GetInt("coins"), -7) << "reads come from memory at once";
        // No frame: quitting stores what is left.
    }
    {
        GameRun run(folder.Path());
        EXPECT_EQ(Prefs::GetInt("coins"), -7);
        EXPECT_EQ(Prefs::GetString("name"), "user12345678");
        EXPECT_EQ(Prefs::GetString("x'); DROP TABLE entries; --"), "\xE5\x90\x8D\x27");
        EXPECT_FALSE(Prefs::Has("gone"));
        EXPECT_EQ(Prefs::GetInt("gone", 3), 3);
        EXPECT_TRUE(Prefs::Has("name"));
        // An entry of the other type exists for `Has`, but a typed read answers the caller's
        // default.
        EXPECT_EQ(Prefs::GetInt("name", 5), 5);
        EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_TRUE(Prefs::DamagedStore().empty());
        EXPECT_FALSE(Prefs::IsFailing());

        // The order within a frame counts: the removal clears what came before, and the entry set
        // after it stays.
        Prefs::RemoveAll();
        Prefs::SetInt("level", 2);
        run.Frame();
    }
    GameRun run(folder.Path());
    EXPECT_FALSE(Prefs::Has("coins"));
    EXPECT_FALSE(Prefs::Has("also gone"));
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST(Preferences, FlushPutsWhatIsCommittedIntoTheStoreItself) {
    // What SQLite has only in its log is what a power cut could take; a copy of the store without
    // its log shows what would be left.
    const auto withoutTheLog = [](const fs::path& folder) {
        // Each look copies the store file alone into a fresh folder and opens the copy, so the
        // running game's own store is left as it is.
        const TemporaryFolder copy;
        fs::copy_file(folder / "preferences.db", copy.Path() / "preferences.db");
        Database database(copy.Path() / "preferences.db", Database::Access::ReadOnly);
        return database.QueryText("SELECT group_concat(value, ' ') FROM entries");
    };
    const TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        Prefs::SetInt("coins", 90);
    }
    GameRun run(folder.Path());
    Prefs::SetInt("coins", 80);
    Prefs::SetInt("boosters", 2);
    run.Frame();
    EXPECT_EQ(withoutTheLog(folder.Path()), "90") << "a commit alone is in the log";
    ASSERT_TRUE(Prefs::Flush());
    // The boosters are 2 and the coins 80.
    EXPECT_EQ(withoutTheLog(folder.Path()), "2 80");
}

// Every frame spends coins on boosters and moves a note from key to key; the sums tell a half
// frame at once.
constexpr int kPurse = 1'000'000;
// Frame f writes note f % 40 and removes note (f + 20) % 40, the one written 20 frames earlier.
// Frame 45 writes note5 and removes note25, which leaves the notes of frames 26 to 45.
constexpr int kNotes = 40;

// Plays until it is killed. It goes on from the stored frame, so the pattern of notes carries over
// from one child to the next.
void PlayFrames(const fs::path& folder, int reportTo) {
    GameRun run(folder);
    for (int frame = Prefs::GetInt("frame") + 1;; ++frame) {
        Prefs::SetInt("frame", frame);
        // Coins and boosters always add up to the purse: frame 7 stores 999993 and 7. Values from
        // two different frames would break the sum.
        Prefs::SetInt("coins", kPurse - frame);
        Prefs::SetInt("boosters", frame);
        // Padded to 2000 characters, so that a commit has more to write than a few small numbers.
        Prefs::SetString("receipt", fmt::format("{:>2000}", frame));
        Prefs::SetInt(fmt::format("note{}", frame % kNotes), frame);
        Prefs::Remove(fmt::format("note{}", (frame + kNotes / 2) % kNotes));
        run.Frame();
        // Reported after the frame has returned, so a number in the pipe stands for a finished
        // commit. Reporting earlier would make the parent expect too much.
        if (::write(reportTo, &frame, sizeof frame) != sizeof frame) ::_exit(97);
    }
}

TEST(Preferences, AKillAtAnyInstantKeepsEveryFinishedFrameAndNoHalfFrame) {
    const TemporaryFolder folder;
    // The fixed seed repeats the same delays, though what a kill interrupts still depends on the
    // machine.
    std::mt19937 chance(20250115);
    std::uniform_int_distribution<int> microseconds(0, 40'000);
    int lastFinished = 0;
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            try {
                PlayFrames(folder.Path(), pipe[1]);
            } catch (...) {
            }
            ::_exit(96);
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(chance)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by itself, with 96 after an exception or 97 after a failed report,
        // would prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << status;
        int finished = 0;
        // Reports stay in the pipe after the child's death. Reading ends once the pipe is empty
        // and no writer is left, which is why the parent closed its own writing end above.
        while (::read(pipe[0], &finished, sizeof finished) == sizeof finished) {
            lastFinished = std::max(lastFinished, finished);
        }
        ::close(pipe[0]);

        // Opens the store as the next start of the game would. The run ends with this pass of the
        // loop, before the next child needs the store.
        GameRun run(folder.Path());
        const int frame = Prefs::GetInt("frame");
        ASSERT_TRUE(Prefs::DamagedStore().empty());
        // The frame that was being committed may have made it before its report.
        ASSERT_GE(frame, lastFinished) << "kill " << kill;
        // If 12 was the last report, 12 or 13 may be stored: the kill can fall between the commit
        // and the report.
        ASSERT_LE(frame, lastFinished + 1) << "kill " << kill;
        // The next child begins after the stored frame, which may be one ahead of the last report.
        lastFinished = frame;
        if (frame == 0) {
            // Killed before its first commit: nothing at all is stored.
            ASSERT_FALSE(Prefs::Has("coins") || Prefs::Has("receipt") || Prefs::Has("note1"));
            continue;
        }
        ASSERT_EQ(Prefs::GetInt("coins") + Prefs::GetInt("boosters"), kPurse);
        ASSERT_EQ(Prefs::GetInt("boosters"), frame);
        ASSERT_EQ(Prefs::GetString("receipt"), fmt::format("{:>2000}", frame));
        int notes = 0;
        for (int note = 0; note < kNotes; ++note) {
            const std::string key = fmt::format("note{}", note);
            if (!Prefs::Has(key)) continue;
            ++notes;
            const int written = Prefs::GetInt(key);
            ASSERT_EQ(written % kNotes, note);
            // Together with the remainder checked above, this leaves one possible frame for each
            // note. At frame 45 a note has to be newer than 25.
            ASSERT_GT(written, frame - kNotes / 2) << key << " should have been removed";
        }
        if (frame >= kNotes) {
            // Past the first round of keys, exactly the last 20 frames have a note. One more would
            // be a lost removal, one fewer a lost write.
            ASSERT_EQ(notes, kNotes / 2);
        }
    }
    EXPECT_GT(lastFinished, kKills) << "the kills came too early to prove much";
}

TEST(Preferences, ADamagedStoreIsMovedAsideAndANewOneIsBegun) {
    // The whole file is overwritten, so not even its header can be recognised.
    const auto damageByGarbage = [](const fs::path& file) {
        WriteWholeFile(file, std::string(8192, '\x5A'));
    };
    const auto damageByTearingAPage = [](const fs::path& file) {
        std::string bytes = *ReadWholeFile(file);
        // The second page holds the table of entries.
        std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 4096 + 200, '\xFF');
        WriteWholeFile(file, bytes);
    };
    // This file is a sound database with a table of the right name but other columns. Opening it
    // gives no error by itself; the difference lies in the columns.
    const auto replaceByAnotherDatabase = [](const fs::path& file) {
        fs::remove(file);
        Database other(file, Database::Access::ReadWrite);
        other.Execute("CREATE TABLE entries (name TEXT, amount REAL)");
    };
    using Damage = std::function<void(const fs::path&)>;
    for (const Damage& damage : {Damage(damageByGarbage), Damage(damageByTearingAPage),
                                 Damage(replaceByAnotherDatabase)}) {
        const TemporaryFolder folder;
        const fs::path store = folder.Path() / "preferences.db";
        {
            GameRun run(folder.Path());
            // 300 entries take more than one page of 4096 bytes, so the torn page lies within real
            // data.
            for (int i = 0; i < 300; ++i) Prefs::SetString(fmt::format("entry{}", i), "some text");
        }
        damage(store);
        const std::string damaged = *ReadWholeFile(store);

        // Lives around the run, so that what is logged while the run ends is counted as well.
        const Problems problems;
        {
            GameRun run(folder.Path());
            Prefs::Open();
            const fs::path aside = Prefs::DamagedStore();
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(aside.parent_path(), folder.Path());
            EXPECT_TRUE(ReadWholeFile(aside) == damaged) << "kept as it was found";
            EXPECT_FALSE(Prefs::Has("entry1"));
            Prefs::SetInt("coins", 3);
        }
        ASSERT_EQ(problems.Lines().size(), 1U);
        EXPECT_THAT(problems.Lines()[0], HasSubstr("damaged"));

        // The new store has to be usable and must not be reported as damaged again.
        GameRun run(folder.Path());
        EXPECT_EQ(Prefs::GetInt("coins"), 3);
        EXPECT_TRUE(Prefs::DamagedStore().empty());
    }
}

TEST(Preferences, ASecondCopyOfTheGameIsRefused) {
    const TemporaryFolder folder;
    // Two pipes set the order: the child tells through `opened` that it holds the store, then
    // keeps it until the parent writes to `release`. No sleep is needed.
    int opened[2];
    int release[2];
    ASSERT_EQ(::pipe(opened), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        {
            GameRun run(folder.Path());
            Prefs::SetInt("coins", 1);
            run.Frame();
            const char ready = 1;
            char done = 0;
            // The read blocks with the run still alive, which keeps the store open during the
            // parent's attempt.
            if (::write(opened[1], &ready, 1) != 1 || ::read(release[0], &done, 1) != 1) ::_exit(1);
        }
        ::_exit(0);
    }
    char ready = 0;
    ASSERT_EQ(::read(opened[0], &ready, 1), 1);
    {
        // The refused run ends before the child is released, so it meets the store in use from
        // beginning to end.
        GameRun run(folder.Path());
        try {
            Prefs::Open();
            ADD_FAILURE() << "a second copy opened the store";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Another copy"));
            EXPECT_THAT(error.what(), HasSubstr(folder.Path().string()));
        }
    }
    const char done = 1;
    ASSERT_EQ(::write(release[1], &done, 1), 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    for (const int end : {opened[0], opened[1], release[0], release[1]}) ::close(end);

    // The child's entry is intact, and the store opens again once its holder is gone.
    GameRun run(folder.Path());
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

/// Holds the size of every file that the process writes to a limit while it lives.
class FileSizeLimit {
public:
    // By default a write past the limit ends the process with SIGXFSZ. With the signal ignored the
    // write fails with an error instead, much as on a full disk. Only the soft limit is lowered,
    // since a process without special rights could not raise the hard one again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

TEST(Preferences, AFullDiskGivesOneErrorAndLeavesWhatWasStored) {
    const TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        Prefs::SetInt("coins", 5);
        run.Frame();
    }
    {
        // The order of these objects matters. The run ends first, so its last attempt to save also
        // meets the limit; then the limit is lifted, and the lines are counted after both.
        const Problems problems;
        {
            const FileSizeLimit full(64 * 1024);
            GameRun run(folder.Path());
            EXPECT_EQ(Prefs::GetInt("coins"), 5);
            Prefs::SetInt("coins", 4);
            // One MiB cannot fit under a limit of 64 KiB. The coins changed in the same frame have
            // to fail with it, since a commit is whole or nothing.
            Prefs::SetString("blob", std::string(1 << 20, 'b'));
            // Five failing frames may log one line between them, not one each.
            for (int i = 0; i < 5; ++i) run.Frame();
            EXPECT_TRUE(Prefs::IsFailing());
            EXPECT_FALSE(Prefs::Flush());
            EXPECT_EQ(Prefs::GetInt("coins"), 4) << "what changed is kept in memory";
        }
        ASSERT_EQ(problems.Lines().size(), 1U);
        EXPECT_THAT(problems.Lines()[0], HasSubstr("cannot be saved"));
    }
    {
        GameRun run(folder.Path());
        // The stored value is the one from before the failure: neither the 4 nor the blob got
        // through.
        EXPECT_EQ(Prefs::GetInt("coins"), 5);
        EXPECT_FALSE(Prefs::Has("blob"));
        Prefs::SetInt("coins", 6);
        run.Frame();
        EXPECT_FALSE(Prefs::IsFailing());
    }
    GameRun run(folder.Path());
    EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

TEST(Preferences, ARetriedCommitStoresTheFramesThatFailed) {
    const TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        Prefs::SetInt("coins", 5);
        run.Frame();
        {
            const FileSizeLimit full(64 * 1024);
            Prefs::SetString("blob", std::string(1 << 20, 'b'));
            Prefs::SetInt("coins", 4);
            run.Frame();
            ASSERT_TRUE(Prefs::IsFailing());
        }
        Prefs::SetInt("boosters", 1);
        // This frame changes the boosters alone, yet it has to store the blob and the coins of the
        // failed frame too.
        run.Frame();
        EXPECT_FALSE(Prefs::IsFailing());
    }
    GameRun run(folder.Path());
    EXPECT_EQ(Prefs::GetInt("coins"), 4);
    EXPECT_EQ(Prefs::GetInt("boosters"), 1);
    EXPECT_EQ(Prefs::GetString("blob").size(), 1U << 20);
}

TEST(Preferences, AReadOnlyDiskShowsWhatWasStoredAndChangesNothing) {
    const TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        Prefs::SetInt("coins", 5);
    }
    // Root may write anywhere, so the child that plays gives up being root.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        fs::permissions(entry.path(),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // Without write permission on the folder no new file can be created beside the store either,
    // such as a log.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);

    // Failed expectations in the child would not reach the parent's test result, so each check
    // answers with a code of its own.
    enum : int { kAsExpected = 0, kNotLoaded = 1, kNotFailing = 2, kFlushed = 3, kNoError = 4 };
    const int result = InChild([&] {
        // The group goes first: once the user is no longer root, the process may not change its
        // group. This happens in a child because the rights cannot be taken back.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 90;
        const Problems problems;
        GameRun run(folder.Path());
        if (Prefs::GetInt("coins") != 5) return static_cast<int>(kNotLoaded);
        Prefs::SetInt("coins", 6);
        run.Frame();
        if (!Prefs::IsFailing()) return static_cast<int>(kNotFailing);
        if (Prefs::Flush()) return static_cast<int>(kFlushed);
        // The failed frame and the failed flush together may log one line.
        if (problems.Lines().size() != 1) return static_cast<int>(kNoError);
        return static_cast<int>(kAsExpected);
    });
    EXPECT_EQ(result, kAsExpected);

    // The rights are given back so that the last run can open the store as usual; it has to find
    // the 5, not the 6 that could not be saved.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    }
    GameRun run(folder.Path());
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

}  // namespace
}  // namespace plume
