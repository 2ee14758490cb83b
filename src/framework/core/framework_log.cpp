/*
 * Carries messages to the engine along two paths. `LOG` hands its lines to `Logger::Record`, with
 * a call stack if asked, and its assertions and exception reports end in `LOG::Error`. `Log` calls
 * `WriteLog` directly and drops its text unless `GameFlags::isDebug` is set.
 */
#include "framework/core/framework_log.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/game_flags.h"

namespace plume {

namespace {

std::string CurrentCallStack() {
    return CallStack::Capture().ToString();
}

// Rethrows the exception being handled in order to learn its type; with none being handled,
// `throw;` would end the program.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown kind";
    }
}

}  // namespace

void LOG::Info(std::string_view message, bool dumpCallstack) {
    Logger::Record(Severity::Message, std::string(message), dumpCallstack);
}

void LOG::Warn(std::string_view message, bool dumpCallstack) {
    Logger::Record(Severity::Warning, std::string(message), dumpCallstack);
}

void LOG::Error(std::string_view message, bool dumpCallstack) {
    Logger::Record(Severity::Error, std::string(message), dumpCallstack);
}

void LOG::Error(const std::exception& error, bool dumpCallstack) {
    Error(error.what(), dumpCallstack);
}

void LOG::ErrorOfCurrentException(bool dumpCallstack) {
    Error(DescribeCurrentException(), dumpCallstack);
}

void LOG::Assert(bool condition, std::string_view format, std::span<const std::string> parameters) {
    if (condition) return;
    // Building the detail may throw, so that exception is logged in its place, followed by a bare
    // line that still records the failed assertion.
    try {
        std::string detail;
        if (format.empty()) {
            const std::array stack{CurrentCallStack()};
            detail = FillPlaceholders(" no assert detail, stacktrace is :{0}", stack);
        } else if (!parameters.empty()) {
            // The format "{0} of {1}" with "3" and "5" logs "Assert failed! 3 of 5".
            detail = FillPlaceholders(format, parameters);
        } else {
            // Without parameters the format is taken as it stands, so braces in it stay.
            detail = format;
        }
        Error("Assert failed! " + detail);
    } catch (...) {
        ErrorOfCurrentException();
        Error("Assert failed!");
    }
}

void LOG::Assert(bool condition) {
    if (condition) return;
    try {
        const std::array stack{CurrentCallStack()};
        Error(FillPlaceholders("Assert failed! , stacktrace is :{0}", stack));
    } catch (...) {
        ErrorOfCurrentException();
    }
}

void Log::Info(std::string_view text) {
    if (GameFlags::isDebug) WriteLog(Severity::Message, std::string(text));
}

void Log::Error(std::string_view text) {
    if (GameFlags::isDebug) WriteLog(Severity::Error, std::string(text));
}

}  // namespace plume
