// Long runs of the scripted player: `soak COMMAND [options]`. Each game runs in a child process
// of its own, so that one crash is reported and the others go on.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "playtest/soak.h"
#include "playtest/soak_children.h"
#include "playtest/soak_kills.h"
#include "playtest/soak_mutations.h"

namespace plume {
namespace {

using Reply = nlohmann::json;
using Seconds = std::chrono::duration<double>;

// What the command line asks for. One set serves all commands, and each reads its own part:
// `actions` is for monkey and repeat, `first` and `last` for the campaign, `count` for kills and
// mutate.
struct Options {
    std::string command;
    // Seeds run from `firstSeed` up to, but not including, `firstSeed + seeds`: 1 to 4 by default.
    // The campaign plays `firstSeed` alone.
    std::uint64_t firstSeed = 1;
    std::uint64_t seeds = 4;
    int actions = 2000;
    int first = 1;
    int last = 200;
    int count = 20;
    int jobs = 4;
    std::vector<SoakStart> starts{std::begin(kSoakStarts), std::end(kSoakStarts)};
    std::vector<MutationKind> kinds{std::begin(kMutationKinds), std::end(kMutationKinds)};
};

// The defaults in brackets repeat those in `Options`, and the names repeat those that
// `ParseOptions` and `main` compare with, so they have to change together.
constexpr std::string_view kUsage =
    "usage: soak COMMAND [options]\n"
    "  monkey     random play from each start and seed, then a level won by plain taps\n"
    "  campaign   levels FIRST to LAST by real taps, no booster, with the memory after each\n"
    "  kills      real play killed at random moments, then a start that must keep everything\n"
    "  mutate     damaged host tables, stored entries, stored tables, settings and ranking\n"
    "             replies; errors or fallbacks, never crashes\n"
    "  repeat     the same seed and script twice: the same state and the same picture\n"
    "options:\n"
    "  --seed N        the first seed (1)\n"
    "  --seeds N       how many seeds (4)\n"
    "  --actions N     actions a monkey run (2000)\n"
    "  --starts LIST   new,level30,rich,nolives (all)\n"
    "  --first N, --last N   the campaign's levels (1, 200)\n"
    "  --count N       kills or mutations a seed (20)\n"
    "  --kinds LIST    what mutate damages, in turn: hostlevels,entries,settings,ranking,tables\n"
    "                  (all)\n"
    "  --jobs N        games at once (4); 0 plays the campaign in the soak's own process\n";

// Takes the command, then pairs of an option and its value. Input it refuses throws
// `std::invalid_argument`, which `main` answers with the usage text. The command's name is not
// checked here. A numeric option given twice keeps its last value.
Options ParseOptions(std::span<char*> arguments) {
    Options options;
    if (arguments.empty()) throw std::invalid_argument("a command is needed");
    options.command = arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Tested before the name is looked at, so an unknown option at the very end is told that
        // it needs a value.
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(fmt::format("{} needs a value", option));
        }
        const std::string_view value = arguments[++i];
        // Parsed for every option but judged only in `whole`, because a list such as `new,rich` is
        // no number and must still pass.
        const std::optional<std::int64_t> number = ParseInt64(value);
        const auto whole = [&] {
            // Zero passes, since `--jobs 0` has a meaning of its own for the campaign.
            if (!number || *number < 0) {
                throw std::invalid_argument(fmt::format("{} takes a number", option));
            }
            return *number;
        };
        if (option == "--seed") {
            options.firstSeed = static_cast<std::uint64_t>(whole());
        } else if (option == "--seeds") {
            options.seeds = static_cast<std::uint64_t>(whole());
        } else if (option == "--actions") {
            options.actions = static_cast<int>(whole());
        } else if (option == "--first") {
            options.first = static_cast<int>(whole());
        } else if (option == "--last") {
            options.last = static_cast<int>(whole());
        } else if (option == "--count") {
            options.count = static_cast<int>(whole());
        } else if (option == "--jobs") {
            options.jobs = static_cast<int>(whole());
        } else if (option == "--starts") {
            // The list replaces the default instead of adding to it. Starts are queued in the
            // order given, and one named twice is played twice.
            options.starts.clear();
            for (const std::string_view name : Split(value, ',')) {
                const std::optional<SoakStart> start = SoakStartNamed(name);
                if (!start) throw std::invalid_argument(fmt::format("no start is named {}", name));
                options.starts.push_back(*start);
            }
        } else if (option == "--kinds") {
            // Order and repeats count here too: `Mutate` picks a kind by its position in this
            // list, so a kind named twice gets a double share.
            options.kinds.clear();
            for (const std::string_view name : Split(value, ',')) {
                const std::optional<MutationKind> kind = MutationKindNamed(name);
                if (!kind)
                    throw std::invalid_argument(fmt::format("no mutation is named {}", name));
                options.kinds.push_back(*kind);
            }
        } else {
            throw std::invalid_argument(fmt::format("unknown option {}", option));
        }
    }
    return options;
}

// Queues one game for each pair of seed and start. The defaults, 4 seeds and 4 starts, make 16
// games of up to 2000 actions.
int Monkey(const Options& options) {
    std::vector<std::pair<std::string, ChildGame>> games;
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        for (const SoakStart start : options.starts) {
            // `options` is captured by reference, which holds because `RunChildren` has finished
            // every game before this function returns.
            games.emplace_back(fmt::format("monkey {} seed {}", SoakStartName(start), seed),
                               [start, seed, &options] {
                                   const MonkeyRun run = SoakMonkey(start, seed, options.actions);
                                   return Reply{{"actions", run.actions},
                                                {"clock_jumps", run.clockJumps},
                                                {"fault", run.fault}};
                               });
        }
    }
    // At least one job: with 0, `RunChildren` would start no game and then try to collect one from
    // an empty list.
    return RunChildren(std::move(games), std::max(1, options.jobs));
}

/// The first and last figure from the 20th level on, and the lowest and highest between.
Reply Spread(const std::vector<long>& figures) {
    // Index 19 is the 20th reading. With 25 readings the spread covers the last six.
    constexpr std::size_t kSettledFrom = 19;
    // Too few readings give a JSON null. The test also keeps the range below from being empty, so
    // that `low` and `high` point at real figures.
    if (figures.size() <= kSettledFrom) return nullptr;
    const auto [low, high] = std::minmax_element(figures.begin() + kSettledFrom, figures.end());
    return {
        {"first", figures[kSettledFrom]}, {"low", *low}, {"high", *high}, {"last", figures.back()}};
}

int Campaign(const Options& options) {
    // The same game serves both ways of playing it below, in a child or in this process. Its line
    // for each level goes straight to the output while it plays, ahead of the answer.
    const ChildGame game = [&options] {
        const CampaignRun run = SoakCampaign(
            options.first, options.last, options.firstSeed,
            [](int level, const MemoryReading& memory) {
                // The sanitizers' allocator tells nothing of its heap.
                const std::string heap =
                    memory.heapKib > 0
                        ? fmt::format(", {:.1f} MB of heap in use", memory.heapKib / 1024.0)
                        : std::string();
                fmt::print("      level {}: {:.1f} MB resident{}, {} nodes, {} components\n", level,
                           memory.residentKib / 1024.0, heap, memory.nodes, memory.components);
                // Flushed after each level, so that the lines so far are not lost in the buffer if
                // the game crashes later.
                std::fflush(stdout);
            });
        std::vector<long> resident;
        std::vector<long> heap;
        // Split into two rows, since `Spread` takes one kind of figure at a time.
        for (const MemoryReading& memory : run.memory) {
            resident.push_back(memory.residentKib);
            heap.push_back(memory.heapKib);
        }
        return Reply{{"last_won", run.lastWon},
                     {"taps", run.taps},
                     {"fault", run.fault},
                     {"resident_kib_from_level_20", Spread(resident)},
                     {"heap_kib_from_level_20", Spread(heap)}};
    };
    const std::string name = fmt::format("campaign {} to {}", options.first, options.last);
    if (options.jobs == 0) {
        // In this process, for a profiler that does not follow a fork.
        const Reply answer = game();
        // `game` sets "fault" in every answer, so it is read without asking whether it is there.
        // Signals and leak reports, which `Collect` reads from a child's exit, play no part on
        // this path.
        const bool failed = !answer["fault"].get<std::string>().empty();
        fmt::print("{} {}: {}\n", failed ? "FAULT" : "ok   ", name, answer.dump());
        return failed ? 1 : 0;
    }
    std::vector<std::pair<std::string, ChildGame>> games;
    games.emplace_back(name, game);
    // There is a single game, so one job is enough whatever `--jobs` says.
    return RunChildren(std::move(games), 1);
}

// Takes the seeds one after another; `--jobs` spreads only the kills within a seed. Each seed's
// reference run is played alone, before its kills.
int Kills(const Options& options) {
    int faults = 0;
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        const KillReport report = SoakKills(seed, options.count, std::max(1, options.jobs));
        // The first fault ends this line; further ones follow on lines of their own, which is why
        // the loop below begins at 1.
        fmt::print("{} kills seed {}: {} kills, {} frames in the ledger, from {} to {}{}{}\n",
                   report.faults.empty() ? "ok   " : "FAULT", seed, report.kills,
                   report.ledgerFrames, report.firstWorth, report.lastWorth,
                   report.faults.empty() ? "" : ": ",
                   report.faults.empty() ? "" : report.faults.front());
        for (std::size_t i = 1; i < report.faults.size(); ++i) {
            fmt::print("      {}\n", report.faults[i]);
        }
        // Empties the buffer before the next seed. `RunScript` forks without a flush of its own,
        // and a child would inherit a copy of whatever is still waiting here.
        std::fflush(stdout);
        faults += static_cast<int>(report.faults.size());
    }
    return faults;
}

int Mutate(const Options& options) {
    std::vector<std::pair<std::string, ChildGame>> games;
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        for (int mutation = 0; mutation < options.count; ++mutation) {
            // Gives each mutation its own number: mutation 7 of seed 3 is 3007. Numbers stay
            // distinct up to a count of 1000; beyond that, mutation 1000 of seed 3 is mutation 0
            // of seed 4.
            const std::uint64_t chosen = seed * 1000 + static_cast<std::uint64_t>(mutation);
            // Consecutive numbers take the kinds in turn: with three kinds, 3007 % 3 is 1, the
            // second in the list. Playing a reported mutation again therefore needs the same
            // `--kinds` as well as the same seed.
            const MutationKind kind = options.kinds[chosen % options.kinds.size()];
            games.emplace_back(fmt::format("mutation {} ({})", chosen, MutationKindName(kind)),
                               [kind, chosen] {
                                   const MutationRun run = SoakMutation(kind, chosen);
                                   return Reply{{"what", run.what}, {"fault", run.fault}};
                               });
        }
    }
    return RunChildren(std::move(games), std::max(1, options.jobs));
}

// Plays each seed twice with the same number of actions, each run with a folder of its own, and
// compares the two folders once both runs have ended.
int Repeat(const Options& options) {
    int faults = 0;
    for (std::uint64_t seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
        // Declared outside the games because both runs and the comparison after them use its path.
        const TemporaryFolder folder;
        constexpr int kRuns = 2;
        std::vector<std::pair<std::string, ChildGame>> games;
        games.reserve(kRuns);
        for (int time = 0; time < kRuns; ++time) {
            // The run's folder is named by `time`, "0" or "1", and the comparison below relies on
            // these names. The printed name counts from 1.
            games.emplace_back(fmt::format("repeat seed {} run {}", seed, time + 1),
                               [seed, time, &folder, &options] {
                                   return RepeatableRun(seed, options.actions,
                                                        folder.Path() / fmt::format("{}", time));
                               });
        }
        // Both runs go side by side, whatever `--jobs` says.
        faults += RunChildren(std::move(games), 2);
        const std::string difference = CompareRepeats(folder.Path() / "0", folder.Path() / "1");
        fmt::print("{} repeat seed {}{}{}\n", difference.empty() ? "ok   " : "FAULT", seed,
                   difference.empty() ? ": the same state and picture" : ": ", difference);
        // The comparison is made even after a run has failed, so one seed can add up to three
        // faults: one from each run and one for the difference.
        faults += difference.empty() ? 0 : 1;
    }
    return faults;
}

}  // namespace
}  // namespace plume

// The exit status is 0 when no fault was found, 1 when there were faults, and 2 when the command
// line was refused.
int main(int argc, char** argv) {
    using namespace plume;
    Options options;
    try {
        // Leaves out the program's name. With nothing after it the span is empty, and
        // `ParseOptions` throws.
        options = ParseOptions(std::span<char*>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "soak: {}\n{}", error.what(), kUsage);
        return 2;
    }
    const auto begun = std::chrono::steady_clock::now();
    int faults = 0;
    // Usage that was asked for goes to standard output and counts as success; after a mistake the
    // same text goes to standard error with status 2.
    if (options.command == "help") {
        fmt::print("{}", kUsage);
        return 0;
    }
    if (options.command == "monkey") {
        faults = Monkey(options);
    } else if (options.command == "campaign") {
        faults = Campaign(options);
    } else if (options.command == "kills") {
        faults = Kills(options);
    } else if (options.command == "mutate") {
        faults = Mutate(options);
    } else if (options.command == "repeat") {
        faults = Repeat(options);
    } else {
        // Reached only after the options were read, so a bad option is reported before an unknown
        // command.
        fmt::print(stderr, "soak: no command is named {}\n{}", options.command, kUsage);
        return 2;
    }
    fmt::print("{}: {} faults in {:.0f} s\n", options.command, faults,
               Seconds(std::chrono::steady_clock::now() - begun).count());
    // The count itself would not do as a status: only its low eight bits reach the caller, and 256
    // faults would look like none.
    return faults == 0 ? 0 : 1;
}
