/*
 * Checks that a game killed at a random moment keeps what its player owned. The script first runs
 * to its end in a forked child, which sends the worth after each frame through a pipe; that gives
 * the reference ledger and the script's length in real time. Each kill replays the script in a new
 * folder, ends it with SIGKILL, starts the game again on that folder and compares its worth with
 * the reference around the last frame received. This needs the same seed to give the same frames,
 * so a replay that differs is reported as a fault itself.
 */
#include "playtest/soak_kills.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "playtest/playtest.h"
#include "playtest/soak.h"
#include "playtest/soak_children.h"

namespace plume {

namespace {

using Reply = nlohmann::json;
constexpr int kMonkeyActionsARound = 40;
/// Mixed into the seed for the moments of the kills.
constexpr std::uint64_t kKillSeed = 0x6b696c6c;

/// One line of the ledger: what the player owned after a frame was stored.
struct LedgerLine {
    // Counts from 1. The comparisons don't read it; they go by position in the ledger.
    int frame = 0;
    PlayerWorth worth;
};

std::vector<std::string> ScriptArguments(std::uint64_t seed, const std::filesystem::path& folder,
                                         bool fresh) {
    std::vector<std::string> arguments = SoakArguments(SoakStart::Rich, seed);
    if (!fresh) {
        // Started again: only what the first run stored counts.
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            // Drops the option together with its value: `A --pref x B` becomes `A B`. Left in,
            // these would set up the starting riches again and could hide a loss.
            if (arguments[i] == "--pref" || arguments[i] == "--text-pref") {
                ++i;
                continue;
            }
            kept.push_back(arguments[i]);
        }
        arguments = std::move(kept);
    }
    arguments.emplace_back("--data-dir");
    arguments.push_back(folder.string());
    return arguments;
}

PlaytestOptions Options(const std::vector<std::string>& texts) {
    // Borrows the characters of `texts`, which must live until the parse is done.
    std::vector<const char*> arguments;
    for (const std::string& text : texts) arguments.push_back(text.c_str());
    return ParsePlaytestOptions(arguments);
}

/// Plays the script on the folder, writing a ledger line to `out` after every frame: levels won
/// by taps, each followed by restless play in the menus and the shop with purchases granted.
void PlayScript(std::uint64_t seed, int rounds, const std::filesystem::path& folder, int out) {
    Playtest playtest(Options(ScriptArguments(seed, folder, true)));
    int frame = 0;
    playtest.OnFrame([&frame, out] {
        const LedgerLine line{++frame, ReadWorth()};
        // The line crosses the pipe as raw bytes, which works because `LedgerLine` holds only
        // integers; a string or pointer in it would mean nothing to the parent.
        [[maybe_unused]] const ssize_t written = ::write(out, &line, sizeof line);
    });
    for (int round = 0; round < rounds; ++round) {
        // The answer is dropped: a level that was not won still leaves its frames in the ledger,
        // and those are what is compared.
        WinALevel(playtest);
        playtest.Run(fmt::format("monkey {}", kMonkeyActionsARound));
    }
    playtest.Finish();
}

std::vector<LedgerLine> ReadLedger(int in) {
    std::vector<LedgerLine> ledger;
    LedgerLine line;
    // Ends when the pipe does, or at a line cut short, so the ledger holds complete lines only.
    while (::read(in, &line, sizeof line) == static_cast<ssize_t>(sizeof line)) {
        ledger.push_back(line);
    }
    return ledger;
}

/// Runs the script in a child; kills it after `killAfter` unless that is none; the ledger that
/// came out and the milliseconds of real time that the child ran.
std::pair<std::vector<LedgerLine>, double> RunScript(
    std::uint64_t seed, int rounds, const std::filesystem::path& folder,
    std::optional<std::chrono::microseconds> killAfter) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const auto begun = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // Swallowing exceptions keeps the child from unwinding into its copy of the caller's code.
        // `_exit` then skips the exit handlers and output buffers inherited from the parent.
        try {
            PlayScript(seed, rounds, folder, pipe[1]);
        } catch (...) {
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::vector<LedgerLine> ledger;
    if (killAfter) {
        // The child may finish before this does. It is not reaped until `waitpid`, so its pid
        // can't have passed to another process when the signal is sent.
        std::this_thread::sleep_for(*killAfter);
        ::kill(child, SIGKILL);
    }
    // Read before waiting: a child that has filled the pipe blocks and would never exit. The
    // reading ends once the child is gone, because the parent has closed its own write end.
    ledger = ReadLedger(pipe[0]);
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    return {std::move(ledger), ms};
}

/// One kill and the start after it; empty when all was kept.
std::string OneKill(std::uint64_t seed, int rounds, const std::vector<LedgerLine>& reference,
                    std::chrono::microseconds killAfter) {
    const TemporaryFolder folder;
    const auto [ledger, ms] = RunScript(seed, rounds, folder.Path(), killAfter);
    // The ledger must be the beginning of the reference. Only then can the reference tell what the
    // next frame held, which the killed child never reported.
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        if (i >= reference.size() || !(ledger[i].worth == reference[i].worth)) {
            return fmt::format("the same script went apart at frame {}: {} against {}", i + 1,
                               Describe(ledger[i].worth),
                               i < reference.size() ? Describe(reference[i].worth) : "its end");
        }
    }
    // A child of its own, so that a crash at the start comes back as a fault in the answer.
    const Reply restarted = RunChild([&] {
        Playtest playtest(Options(ScriptArguments(seed, folder.Path(), false)));
        playtest.Run("wait 300");
        const PlayerWorth worth = ReadWorth();
        // The order of the numbers in "worth" must follow the fields of `PlayerWorth`, which is
        // filled by position below.
        Reply answer{{"damaged", !Prefs::DamagedStore().empty()},
                     {"fault", GameFault()},
                     {"worth",
                      {worth.level, worth.coins, worth.stars, worth.chestStars, worth.hints,
                       worth.undos, worth.freezes, worth.shuffles, worth.removesAds}}};
        if (playtest.Finish() != 0) answer["fault"] = "an exception left the restarted game";
        return answer;
    });
    const std::string where =
        fmt::format("killed after {} ms and {} frames", std::lround(ms), ledger.size());
    // Has to come before the other members are read: a child that died may answer with a fault
    // alone, without "damaged" or "worth".
    if (restarted.contains("fault") && !restarted["fault"].get<std::string>().empty()) {
        return fmt::format("{}: the start after it: {}", where,
                           restarted["fault"].get<std::string>());
    }
    if (restarted["damaged"] == true) return where + ": the store was damaged";
    const std::vector<int> got = restarted["worth"];
    const PlayerWorth found{got[0], got[1], got[2], got[3], got[4], got[5], got[6], got[7], got[8]};
    // None for 0 frames. With 12 lines received, `last` is `reference[11]` and `next` is
    // `reference[12]`.
    const auto at = [&](std::size_t frames) {
        return frames == 0 ? std::optional<PlayerWorth>() : reference[frames - 1].worth;
    };
    const std::optional<PlayerWorth> last = at(ledger.size());
    const std::optional<PlayerWorth> next =
        ledger.size() < reference.size() ? at(ledger.size() + 1) : std::nullopt;
    if ((last && found == *last) || (next && found == *next)) return {};
    // Both are none only when the reference is empty; returning here keeps `reference.front()`
    // below from reading an empty list.
    if (!last && !next) return {};
    // Killed before the first commit: nothing at all was stored, and the player is new.
    if (!last && (found == reference.front().worth || found == PlayerWorth{.level = 1})) return {};
    return fmt::format("{}: the restarted game owns {}; the ledger held {}{}", where,
                       Describe(found), last ? Describe(*last) : "nothing yet",
                       next ? ", then " + Describe(*next) : "");
}

}  // namespace

KillReport SoakKills(std::uint64_t seed, int kills, int jobs, int rounds) {
    KillReport report;
    const TemporaryFolder folder;
    // Runs without a kill; its `ms` is the span from which the moments of the kills are drawn.
    const auto [reference, ms] = RunScript(seed, rounds, folder.Path(), std::nullopt);
    report.ledgerFrames = static_cast<int>(reference.size());
    if (reference.empty()) {
        report.faults.push_back("the script stored nothing");
        return report;
    }
    report.firstWorth = Describe(reference.front().worth);
    report.lastWorth = Describe(reference.back().worth);
    RandomGenerator chance(seed ^ kKillSeed);
    std::vector<std::pair<std::string, ChildGame>> games;
    for (int kill = 0; kill < kills; ++kill) {
        // Milliseconds become microseconds: a draw of 0.25 in a script of 8000 ms gives 2,000,000,
        // a kill after two seconds. The moments therefore shift with the measured time, even for
        // the same seed.
        const std::chrono::microseconds after{
            static_cast<std::int64_t>(chance.Range(0.F, 1.F) * ms * 1000)};
        games.emplace_back(fmt::format("kill {} of seed {}", kill + 1, seed),
                           [seed, rounds, &reference, after] {
                               return Reply{{"fault", OneKill(seed, rounds, reference, after)}};
                           });
    }
    report.kills = kills;
    // Each failed kill prints its own line there, so the report gets just one line with the count.
    const int faults = RunChildren(std::move(games), jobs);
    if (faults > 0)
        report.faults.push_back(fmt::format("{} of {} kills lost or doubled", faults, kills));
    return report;
}

}  // namespace plume
