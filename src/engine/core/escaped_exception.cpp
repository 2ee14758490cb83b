/*
 * Counts the exception being handled, then logs its text.
 */
#include <exception>
#include <string>

#include "engine/core/failure.h"
#include "engine/core/log.h"

namespace plume {

namespace {

std::string DescribeCurrentException() {
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would call
        // `std::terminate`.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace

void ReportEscapedException(std::string_view where) {
    CountEscapedException();
    LogError("{}: {}", where, DescribeCurrentException());
}

}  // namespace plume
