// Loaded before a program's own libraries, this notes when the program first shows a frame: it
// stands in front of SDL's buffer swap. The launcher puts its own clock reading, in nanoseconds
// of the system's real-time clock, in FIRST_FRAME_LAUNCHED; the probe prints the milliseconds
// from then to the end of the first swap on standard error as "first frame: MS ms". With
// FIRST_FRAME_EXIT set, the program ends there, for a profile of its start alone.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);

long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

bool g_shown = false;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (g_shown) return;
    g_shown = true;
    if (const char* launched = std::getenv("FIRST_FRAME_LAUNCHED")) {
        const double milliseconds =
            static_cast<double>(NowNanoseconds() - std::atoll(launched)) / 1e6;
        std::fprintf(stderr, "first frame: %.1f ms\n", milliseconds);
    }
    if (std::getenv("FIRST_FRAME_EXIT")) std::_Exit(0);
}
