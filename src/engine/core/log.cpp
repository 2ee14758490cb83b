#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "engine/core/failure.h"

namespace plume {

namespace {

/// The deepest call stack that is kept.
constexpr int kMostFrames = 48;

void WriteToStandardError(const LogLine& line) {
    if (line.severity == Severity::Message) return;
    std::string text =
        fmt::format("{}: {}\n", line.severity == Severity::Error ? "error" : "warning", line.text);
    if (line.severity == Severity::Error && !line.callStack.Empty()) {
        text += line.callStack.ToString();
    }
    // One write a line, so that the lines of two threads do not mix.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

/// Where the engine's log goes. The sink is swapped whole, so that a writer on another thread
/// keeps the one that it took.
class Output {
public:
    std::shared_ptr<const LogSink> Current() {
        std::lock_guard lock(m_mutex);
        return m_sink;
    }

    LogSink Replace(LogSink sink) {
        auto replacement = std::make_shared<const LogSink>(std::move(sink));
        std::lock_guard lock(m_mutex);
        const std::shared_ptr<const LogSink> previous = std::exchange(m_sink, replacement);
        return *previous;
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<const LogSink> m_sink = std::make_shared<const LogSink>(WriteToStandardError);
};

Output& TheOutput() {
    static Output s_output;
    return s_output;
}

void SendToOutput(const LogLine& line) {
    if (const std::shared_ptr<const LogSink> sink = TheOutput().Current(); sink && *sink) {
        (*sink)(line);
    }
}

/// The kept lines and the listeners. One lock serves both, so that every listener hears the lines
/// in the order in which they are kept, one at a time. It is recursive because a listener may
/// write to the log, or add or remove a listener, on its own thread.
class Recorder {
public:
    void Keep(const LogLine& line) {
        std::lock_guard lock(m_mutex);
        if (m_lines.size() == Logger::kLinesKept) m_lines.pop_front();
        m_lines.push_back(line);
        // A listener's own lines are kept, but handing them to the listeners again could go on
        // for ever.
        if (s_hearing) return;
        s_hearing = true;
        const std::size_t count = m_listeners.size();
        for (std::size_t i = 0; i < count && i < m_listeners.size(); ++i) {
            if (const LogSink* sink = m_listeners[i]) {
                try {
                    (*sink)(line);
                } catch (...) {
                    // A broken listener must not break the writer, and telling the log of it
                    // would come back here.
                    CountEscapedException();
                }
            }
        }
        s_hearing = false;
        Compact();
    }

    std::vector<LogLine> Lines() {
        std::lock_guard lock(m_mutex);
        return {m_lines.begin(), m_lines.end()};
    }

    void Add(const LogSink& sink) {
        std::lock_guard lock(m_mutex);
        m_listeners.push_back(&sink);
    }

    void Remove(const LogSink& sink) {
        std::lock_guard lock(m_mutex);
        std::replace(m_listeners.begin(), m_listeners.end(), &sink,
                     static_cast<const LogSink*>(nullptr));
        if (!s_hearing) Compact();
    }

private:
    void Compact() { std::erase(m_listeners, nullptr); }

    std::recursive_mutex m_mutex;
    std::deque<LogLine> m_lines;
    std::vector<const LogSink*> m_listeners;
    static thread_local bool s_hearing;
};

thread_local bool Recorder::s_hearing = false;

Recorder& TheRecorder() {
    static Recorder s_recorder;
    return s_recorder;
}

std::atomic<bool> g_started{false};
std::atomic<bool> g_forwarding{true};

LogLine MakeLine(Severity severity, std::string text, bool withCallStack) {
    LogLine line;
    line.severity = severity;
    line.text = std::move(text);
    line.time = std::chrono::system_clock::now();
    if (withCallStack) line.callStack = CallStack::Capture();
    return line;
}

/// The function and module of the code at an address, as far as they are known.
std::string NameOf(void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0) return fmt::format("{}", address);
    const std::string module = info.dli_fname ? info.dli_fname : "?";
    const std::string_view moduleName = std::string_view(module).substr(
        module.find_last_of('/') == std::string::npos ? 0 : module.find_last_of('/') + 1);
    if (!info.dli_sname) return fmt::format("{} in {}", address, moduleName);

    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    const char* name = status == 0 && demangled ? demangled.get() : info.dli_sname;
    const auto offset =
        static_cast<const char*>(address) - static_cast<const char*>(info.dli_saddr);
    return fmt::format("{} + {:#x} in {}", name, offset, moduleName);
}

}  // namespace

// Not inlined, so that its return address is in its caller.
[[gnu::noinline]] CallStack CallStack::Capture() {
    std::array<void*, kMostFrames + 2> frames{};
    const int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    // The stack starts at the caller. Before it lie this function and, in some builds, a wrapper
    // of `backtrace` itself.
    void* const caller = __builtin_return_address(0);
    const auto end = frames.begin() + count;
    auto first = std::find(frames.begin(), end, caller);
    if (first == end) first = frames.begin() + std::min(count, 1);
    CallStack stack;
    stack.m_frames.assign(first, std::min(end, first + kMostFrames));
    return stack;
}

std::string CallStack::ToString() const {
    std::string text;
    for (void* frame : m_frames) {
        // A return address lies just after its call; one byte back names the calling line.
        text += "    at ";
        text += NameOf(static_cast<char*>(frame) - 1);
        text += '\n';
    }
    return text;
}

void WriteLog(Severity severity, std::string text) {
    const LogLine line = MakeLine(severity, std::move(text), false);
    SendToOutput(line);
    if (g_started.load(std::memory_order_acquire)) TheRecorder().Keep(line);
}

LogSink SetLogOutput(LogSink output) {
    return TheOutput().Replace(std::move(output));
}

namespace Logger {

void Start() {
    g_started.store(true, std::memory_order_release);
}

void Record(Severity severity, std::string text, bool withCallStack) {
    const LogLine line = MakeLine(severity, std::move(text), withCallStack);
    // Straight to the output, not through `WriteLog`, or a started logger would keep it twice.
    if (g_forwarding.load(std::memory_order_relaxed)) SendToOutput(line);
    TheRecorder().Keep(line);
}

void SetForwarding(bool on) {
    g_forwarding.store(on, std::memory_order_relaxed);
}

std::vector<LogLine> Recent() {
    return TheRecorder().Lines();
}

Listener::Listener(LogSink sink) : m_sink(std::move(sink)) {
    TheRecorder().Add(m_sink);
}

Listener::~Listener() {
    TheRecorder().Remove(m_sink);
}

}  // namespace Logger

}  // namespace plume
