#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace plume {

enum class Severity { Message, Warning, Error };

/// The calls that led to a point. Taking one is cheap; naming its calls is not.
class CallStack {
public:
    static CallStack Capture();

    bool Empty() const { return m_frames.empty(); }
    /// One call a line, innermost first.
    std::string ToString() const;

private:
    std::vector<void*> m_frames;
};

struct LogLine {
    Severity severity = Severity::Message;
    std::string text;
    std::chrono::system_clock::time_point time;
    CallStack callStack;
};

using LogSink = std::function<void(const LogLine&)>;

/// Writes a line to the engine's log. Everything in this header may be called from any thread.
void WriteLog(Severity severity, std::string text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Message, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Chooses where the engine's log goes, and returns the place it went before. At first, warnings
/// and errors go to the standard error stream and messages nowhere.
LogSink SetLogOutput(LogSink output);

/// Remembers the latest lines and tells listeners of each new one.
namespace Logger {

inline constexpr std::size_t kLinesKept = 500;

/// From now on the lines written straight to the engine's log are recorded too.
void Start();

/// Records a line and, while forwarding is on, passes it to the engine's log.
void Record(Severity severity, std::string text, bool withCallStack);
/// Forwarding is on at first.
void SetForwarding(bool on);

/// The lines kept, oldest first.
std::vector<LogLine> Recent();

/// Hears every recorded line for as long as it lives: on the thread that wrote the line, and one
/// line at a time. What the sink itself writes to the log is recorded but not heard.
class Listener {
public:
    explicit Listener(LogSink sink);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    LogSink m_sink;
};

}  // namespace Logger

}  // namespace plume
