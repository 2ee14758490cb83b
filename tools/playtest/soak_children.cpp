#include "playtest/soak_children.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plume {

namespace {

using Reply = nlohmann::json;

/// One game in a child process: it writes one line of JSON, which the parent reads.
struct Child {
    std::string name;
    pid_t pid = -1;
    int output = -1;
};

Child Spawn(std::string name, const ChildGame& game) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe[0]);
        Reply answer;
        try {
            answer = game();
        } catch (const std::exception& error) {
            answer = {{"fault", fmt::format("an exception: {}", error.what())}};
        }
        // A damaged text in the answer is shown with its bad bytes replaced.
        const std::string line =
            answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], line.data(), line.size());
        ::close(pipe[1]);
        // An orderly exit, so that the leak check runs and speaks through the exit code.
        std::exit(0);
    }
    ::close(pipe[1]);
    return {std::move(name), pid, pipe[0]};
}

/// Waits for the child; its line, or a fault that says how it died.
Reply Collect(Child& child) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(child.output, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(child.output);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    Reply answer = text.empty() ? Reply::object() : Reply::parse(text, nullptr, false);
    if (answer.is_discarded()) answer = {{"fault", "an unreadable answer"}};
    if (WIFSIGNALED(status)) {
        answer["fault"] = fmt::format("died of signal {}", WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0 && !answer.contains("fault")) {
        answer["fault"] =
            fmt::format("exit code {}: a leak or a sanitizer's report", WEXITSTATUS(status));
    } else if (text.empty()) {
        answer["fault"] = "no answer";
    }
    return answer;
}

}  // namespace

int RunChildren(std::vector<std::pair<std::string, ChildGame>> games, int jobs) {
    int faults = 0;
    std::vector<Child> running;
    std::size_t next = 0;
    const auto finishOne = [&] {
        Child child = std::move(running.front());
        running.erase(running.begin());
        const Reply answer = Collect(child);
        const bool failed = answer.contains("fault") && !answer["fault"].get<std::string>().empty();
        faults += failed ? 1 : 0;
        fmt::print("{} {}: {}\n", failed ? "FAULT" : "ok   ", child.name, answer.dump());
        std::fflush(stdout);
    };
    while (next < games.size() || !running.empty()) {
        if (next < games.size() && static_cast<int>(running.size()) < jobs) {
            running.push_back(Spawn(games[next].first, games[next].second));
            ++next;
            continue;
        }
        finishOne();
    }
    return faults;
}

Reply RunChild(const ChildGame& game) {
    Child child = Spawn("", game);
    return Collect(child);
}

}  // namespace plume
