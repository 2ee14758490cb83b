/*
 * Passes each text to `LOG` at the matching severity, leaving `dumpCallstack` at its default of
 * true.
 */
#include "fixedmath/report.h"

#include "framework/core/framework_log.h"

namespace plume::GameLogic::detail {

void ReportError(std::string_view text) {
    LOG::Error(text);
}

void ReportWarning(std::string_view text) {
    LOG::Warn(text);
}

void ReportInfo(std::string_view text) {
    LOG::Info(text);
}

}  // namespace plume::GameLogic::detail
