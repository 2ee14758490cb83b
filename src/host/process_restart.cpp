/*
 * Reads the program's own arguments back from Linux's /proc and replaces the process image by
 * execv, so the process id stays the same.
 */
#include "host/process_restart.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"

namespace plume {

void RestartProgram() {
    // The kernel keeps the arguments as they came, each ended by a zero byte.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = line.find('\0', start);
        // Empty arguments survive: "game", zero, zero, "x", zero gives "game", "" and "x". Without
        // a closing zero, the count runs past the end and substr stops at the text's end.
        arguments.push_back(line.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (arguments.empty()) {
        LogError("the game cannot restart: its arguments cannot be read");
        return;
    }
    // These pointers lead into the strings of arguments, which must not change or go before execv.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // execv finds the end of the list by this null.
    argv.push_back(nullptr);
    LogInfo("the game starts again");
    ::execv("/proc/self/exe", argv.data());
    // Reached only when execv failed, as success never returns.
    LogError("the game cannot restart: {}", std::strerror(errno));
}

}  // namespace plume
