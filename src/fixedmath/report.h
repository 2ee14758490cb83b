#pragma once

#include <string>

namespace plume::GameLogic::detail {

/// The library's messages, with the call stack where the framework's log keeps one.
void ReportError(std::string text);
void ReportWarning(std::string text);
void ReportInfo(std::string text);

}  // namespace plume::GameLogic::detail
