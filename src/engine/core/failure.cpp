/*
 * Throws for broken contracts and keeps one process-wide count of escaped exceptions.
 */
#include "engine/core/failure.h"

#include <atomic>
#include <string>

namespace plume {

namespace {

std::atomic<int> g_escapedExceptions{0};

}  // namespace

void BreakContract(std::string_view rule) {
    throw ContractError(std::string(rule));
}

void CountEscapedException() {
    // Relaxed order is enough, as the count guards no other data.
    g_escapedExceptions.fetch_add(1, std::memory_order_relaxed);
}

int EscapedExceptionCount() {
    return g_escapedExceptions.load(std::memory_order_relaxed);
}

}  // namespace plume
