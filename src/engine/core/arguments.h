#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plume {

/// Walks a program's command-line arguments in order, for its loop over options: `Next` takes an
/// option and `Value` the word after it. Mistakes throw `DataError` with a message fit to show.
class ArgumentReader {
public:
    /// The arguments without the program's name.
    explicit ArgumentReader(std::span<const char* const> arguments) : m_arguments(arguments) {}

    /// The next argument; none after the last.
    std::optional<std::string_view> Next();
    /// The word after the argument last taken; throws if the arguments end first.
    std::string_view Value();
    /// `Value` split at its first `=` into a key, which may not be empty, and a value.
    std::pair<std::string, std::string> Assignment();

private:
    std::span<const char* const> m_arguments;
    std::size_t m_next = 0;
    std::string_view m_option;
};

}  // namespace plume
