#pragma once

#include <chrono>
#include <cstdint>

namespace plume {

/// Where time comes from. The engine is handed one clock, and nothing else reads the machine's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the clock was made. It never goes back.
    virtual std::chrono::nanoseconds Elapsed() const = 0;
    /// The wall clock, which may jump either way.
    virtual std::int64_t UnixMilliseconds() const = 0;
};

/// The machine's own time.
class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Elapsed() const override;
    std::int64_t UnixMilliseconds() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to, for runs that must repeat.
class SteppedClock final : public Clock {
public:
    /// A sixtieth of a second.
    static constexpr std::chrono::nanoseconds kFrame{16'666'667};
    /// Noon UTC on Wednesday, 15 January 2025.
    static constexpr std::int64_t kDefaultStart = 1'736'942'400'000;

    explicit SteppedClock(std::int64_t unixMilliseconds = kDefaultStart)
        : m_wallAtStart(unixMilliseconds) {}

    void Advance(std::chrono::nanoseconds step = kFrame) { m_elapsed += step; }
    /// Moves the wall clock alone, as a phone's sleep or a change of its date does.
    void ShiftWallClock(std::chrono::milliseconds shift) { m_wallAtStart += shift.count(); }

    std::chrono::nanoseconds Elapsed() const override { return m_elapsed; }
    std::int64_t UnixMilliseconds() const override;

private:
    std::int64_t m_wallAtStart;
    std::chrono::nanoseconds m_elapsed{0};
};

}  // namespace plume
