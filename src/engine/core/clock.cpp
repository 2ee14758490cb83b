/*
 * Reads the machine's clocks, and works out the wall time of a stepped one.
 */
#include "engine/core/clock.h"

namespace plume {

std::chrono::nanoseconds SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now() - m_start;
}

std::int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SteppedClock::UnixMilliseconds() const {
    // The total is cut to milliseconds, not each step: three frames add 50, not 48.
    return m_wallAtStart + std::chrono::duration_cast<std::chrono::milliseconds>(m_elapsed).count();
}

}  // namespace plume
