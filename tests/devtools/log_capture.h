#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace plume::test {

/// The lines logged while it lives, those written straight to the engine's log included.
class LogCapture {
public:
    LogCapture()
        : m_started((Logger::Start(), true)), m_listener([this](const LogLine& line) {
              const std::lock_guard lock(m_mutex);
              m_lines.push_back(line);
          }) {}

    std::vector<LogLine> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    /// Whether a line of that severity holds the text.
    bool Has(Severity severity, std::string_view text) const {
        const std::vector<LogLine> lines = Lines();
        return std::ranges::any_of(lines, [&](const LogLine& line) {
            return line.severity == severity && line.text.find(text) != std::string::npos;
        });
    }

private:
    bool m_started;
    mutable std::mutex m_mutex;
    std::vector<LogLine> m_lines;
    Logger::Listener m_listener;
};

}  // namespace plume::test
