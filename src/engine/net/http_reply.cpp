/*
 * Gives each failure a fixed phrase for logs; the returned views point at string literals, so they
 * stay valid for the whole run.
 */
#include "engine/net/http_reply.h"

namespace plume {

std::string_view NameOf(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None:
            return "none";
        case HttpFailure::Invalid:
            return "invalid request";
        case HttpFailure::Unreachable:
            return "unreachable";
        case HttpFailure::Insecure:
            return "insecure";
        case HttpFailure::TimedOut:
            return "timed out";
        case HttpFailure::Status:
            return "failing status";
        case HttpFailure::TooLarge:
            return "too large";
        case HttpFailure::Cancelled:
            return "cancelled";
        case HttpFailure::Network:
            return "network";
    }
    // Reached by a value outside the enumeration, such as one cast from a bad number.
    return "unknown";
}

}  // namespace plume
