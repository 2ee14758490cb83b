/*
 * Logs a reply whose content does not decrypt, under the request's name.
 */
#include "platform/ranking/reply_decoder.h"

#include "framework/core/framework_log.h"

namespace plume {

void ReceiveAnalysis::LogUndecodable(std::string_view netName) {
    Log::Error(std::string(netName).append(": the content does not decrypt"));
}

}  // namespace plume
