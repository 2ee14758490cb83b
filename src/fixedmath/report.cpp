#include "fixedmath/report.h"

#include "engine/core/log.h"

namespace plume::GameLogic::detail {

void ReportError(std::string text) {
    WriteLog(Severity::Error, std::move(text));
}

void ReportWarning(std::string text) {
    WriteLog(Severity::Warning, std::move(text));
}

void ReportInfo(std::string text) {
    WriteLog(Severity::Message, std::move(text));
}

}  // namespace plume::GameLogic::detail
