#pragma once

#include <string_view>

namespace plume::GameLogic::detail {

/// The library's messages, through the framework's log and with the call stack.
void ReportError(std::string_view text);
void ReportWarning(std::string_view text);
void ReportInfo(std::string_view text);

}  // namespace plume::GameLogic::detail
