#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace plume {

/// The framework's way into the engine's logger: every line is kept among the recent ones, heard
/// by the log's listeners and passed on to the engine's log. Any thread may call it.
class LOG {
public:
    /// `dumpCallstack` keeps the calls that led here with the line.
    static void Info(std::string_view message, bool dumpCallstack = true);
    static void Warn(std::string_view message, bool dumpCallstack = true);
    static void Error(std::string_view message, bool dumpCallstack = true);
    /// Logs the exception's text.
    static void Error(const std::exception& error, bool dumpCallstack = true);
    /// Logs the exception that is being handled; call it only inside a catch block.
    static void ErrorOfCurrentException(bool dumpCallstack = true);

    /// A failed assertion logs an error and the caller goes on; it never throws. The format's
    /// "{0}", "{1}" and so on take the parameters; an empty format logs the call stack instead.
    static void Assert(bool condition, std::string_view format,
                       std::span<const std::string> parameters = {});
    template <class... Parameters>
    requires(sizeof...(Parameters) > 0) static void Assert(bool condition, std::string_view format,
                                                           const Parameters&... parameters) {
        if (condition) return;
        const std::string texts[] = {fmt::format("{}", parameters)...};
        Assert(condition, format, std::span<const std::string>(texts));
    }
    static void Assert(bool condition);
};

/// The game's own log, which writes plain lines to the engine's log, and only in debug builds
/// (`GameFlags::isDebug`). Main thread only.
class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
};

}  // namespace plume
