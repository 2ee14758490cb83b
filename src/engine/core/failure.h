#pragma once

#include <stdexcept>
#include <string_view>

namespace plume {

/// A caller broke a rule of the code: a bug, never something to handle.
class ContractError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Data from a file, the network or the command line is not what it should be. The message names
/// the place, and is fit to show as it is.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `ContractError` with the broken rule.
[[noreturn]] void BreakContract(std::string_view rule);

/// States a rule that the caller must keep. It is checked in every build.
inline void Expect(bool holds, std::string_view rule) {
    if (!holds) BreakContract(rule);
}

/// Notes that an exception got as far as a catch-all. Tests demand that none ever does.
void CountEscapedException();
int EscapedExceptionCount();

/// Logs and counts the exception being handled. Call it only inside a catch block.
void ReportEscapedException(std::string_view where);

/// Runs the work; an exception that leaves it is reported, and the caller goes on.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportEscapedException(where);
    }
}

}  // namespace plume
