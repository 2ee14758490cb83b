/*
 * Hands out a program's arguments by moving one index forward, and remembers the option last taken
 * for its error messages.
 */
#include "engine/core/arguments.h"

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace plume {

std::optional<std::string_view> ArgumentReader::Next() {
    if (m_next >= m_arguments.size()) return std::nullopt;
    m_option = m_arguments[m_next++];
    return m_option;
}

std::string_view ArgumentReader::Value() {
    if (m_next >= m_arguments.size()) {
        throw DataError(fmt::format("the option {} needs a value", m_option));
    }
    return m_arguments[m_next++];
}

std::pair<std::string, std::string> ArgumentReader::Assignment() {
    const std::string_view assignment = Value();
    // Only the first `=` splits: "path=a=b" gives "path" and "a=b". "path=" has an empty value,
    // while "=b" throws.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw DataError(fmt::format("{} takes KEY=VALUE, not {}", m_option, assignment));
    }
    return {std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1))};
}

}  // namespace plume
