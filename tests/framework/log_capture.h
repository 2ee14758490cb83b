#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace plume {

/// Keeps the texts of the lines that the log records while it lives.
class LogCapture {
public:
    LogCapture()
        : m_listener([this](const LogLine& line) {
              const std::lock_guard lock(m_lock);
              m_lines.push_back(line.text);
          }) {
        Logger::Start();
    }

    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_lock);
        return m_lines;
    }

    /// How many lines hold the text.
    int Count(std::string_view text) const {
        const std::lock_guard lock(m_lock);
        return static_cast<int>(
            std::count_if(m_lines.begin(), m_lines.end(),
                          [&](const auto& line) { return line.find(text) != std::string::npos; }));
    }

    void Clear() {
        const std::lock_guard lock(m_lock);
        m_lines.clear();
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
    Logger::Listener m_listener;
};

}  // namespace plume
