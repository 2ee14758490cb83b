/*
 * Vets a link as text, then starts the desktop's opener as a child process. A refused link starts
 * no process, and a started child is left to a detached thread that collects its exit status.
 */
#include "host/browser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

extern char** environ;

namespace plume {

bool IsBrowsableLink(const std::string& url) {
    const std::string lower = ToLowerAscii(url);
    const bool web = lower.starts_with("https://") || lower.starts_with("http://");
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes of UTF-8 text can be negative where char is signed, would
        // compare below the space and be refused.
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7F';
    });
    return web && plain && url.find("://") + 3 < url.size();
}

bool OpenInBrowser(const std::string& url) {
    if (!IsBrowsableLink(url)) {
        LogWarning("the link {} was not opened: only web addresses go to the browser", url);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        LogWarning("the link {} was not opened: xdg-open cannot start ({})", url,
                   std::strerror(failure));
        return false;
    }
    // The opener may wait for the browser; it is reaped aside, so that it leaves no zombie.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace plume
