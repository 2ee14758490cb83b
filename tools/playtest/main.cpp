// The scripted player: `playtest [options] [SCRIPT]`.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "playtest/playtest.h"

// Exits with 2 when the options are wrong or the script cannot be opened, with 1 when the run
// throws a `DataError`, and otherwise with what `Finish` returns.
int main(int argc, char** argv) {
    using namespace plume;
    PlaytestOptions options;
    try {
        const std::span<const char* const> arguments(argv + 1, argv + argc);
        // Help is looked for before anything is parsed, so `--seed x --help` prints the usage
        // rather than a complaint about the seed.
        for (const std::string_view argument : arguments) {
            if (argument == "--help" || argument == "-h") {
                fmt::print("{}", PlaytestUsage());
                return 0;
            }
        }
        options = ParsePlaytestOptions(arguments);
    } catch (const DataError& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }

    std::ifstream scriptFile;
    if (options.script) {
        scriptFile.open(*options.script);
        if (!scriptFile) {
            fmt::print(stderr, "playtest: cannot read {}\n", options.script->string());
            return 2;
        }
    }
    // Chosen here because `options` is moved into the `Playtest` below and must not be read after
    // that.
    std::istream& commands = options.script ? scriptFile : std::cin;

    try {
        Playtest playtest(std::move(options));
        std::string line;
        while (!playtest.HasQuit() && std::getline(commands, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            fmt::print("{}\n", playtest.Run(line));
            // Flushed after each answer, so that a program at the other end of a pipe can read it
            // before it sends the next command.
            std::fflush(stdout);
        }
        return playtest.Finish();
    } catch (const DataError& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
