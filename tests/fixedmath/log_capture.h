/*
 * Puts a recording sink in place of the engine's log output for as long as an object lives, then
 * restores the sink it found, so that tests can query the recorded lines by severity and text.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace plume::GameLogic {

/// Collects what the engine's log is given while it lives.
class LogCapture {
public:
    LogCapture()
        : m_previous(SetLogOutput([this](const LogLine& line) { m_lines.push_back(line); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Overlapping captures must end in reverse order, or a dead one's sink is put back.
    ~LogCapture() { SetLogOutput(m_previous); }

    const std::vector<LogLine>& Lines() const { return m_lines; }

    std::vector<std::string> Texts(Severity severity) const {
        std::vector<std::string> texts;
        for (const LogLine& line : m_lines) {
            if (line.severity == severity) texts.push_back(line.text);
        }
        return texts;
    }

    int Count(Severity severity, std::string_view text) const {
        return static_cast<int>(std::count_if(
            m_lines.begin(), m_lines.end(),
            [&](const LogLine& l) { return l.severity == severity && l.text == text; }));
    }

private:
    // Must stay ahead of m_previous, whose initialiser installs the sink that appends here.
    std::vector<LogLine> m_lines;
    LogSink m_previous;
};

}  // namespace plume::GameLogic
