#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace plume {

/// The text that an event carries, whether it was sent as a string, a view or a literal; none
/// for any other payload.
inline std::optional<std::string> TextOf(const std::any& data) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* view = std::any_cast<std::string_view>(&data)) return std::string(*view);
    if (const auto* literal = std::any_cast<const char*>(&data)) return std::string(*literal);
    return std::nullopt;
}

}  // namespace plume
