#pragma once

#include <array>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Button;
class Label;
class Node;
class ScrollRect;

/// The on-device log console's window: the latest lines of the log, oldest at the top, each
/// coloured by its severity, in a view that scrolls and follows the newest line while it is at
/// the bottom. The three counters switch their severity's lines on and off; "Clear" forgets the
/// lines shown so far. Lines may come from any thread; they appear at the next frame.
class LogConsoleWindow final : public Component {
public:
    static constexpr std::string_view kTypeName = "LogConsoleWindow";
    /// As many lines as the log keeps.
    static constexpr std::size_t kLinesShown = Logger::kLinesKept;

    /// The scrolling list and the hidden row that each line is copied from.
    Ref<ScrollRect> scroll;
    Ref<Node> content;
    Ref<Node> rowTemplate;
    /// The counters of messages, warnings and errors, which are also their switches.
    Ref<Button> showMessages;
    Ref<Button> showWarnings;
    Ref<Button> showErrors;
    Ref<Button> clearButton;
    Ref<Button> closeButton;

    struct Entry {
        Severity severity = Severity::Message;
        std::string text;
    };
    /// The lines kept, oldest first, and whether each severity is shown.
    const std::deque<Entry>& Entries() const { return m_entries; }
    bool IsShown(Severity severity) const { return m_shown[static_cast<std::size_t>(severity)]; }
    void SetShown(Severity severity, bool shown);
    /// Forgets every line so far.
    void Clear();
    /// The rows shown now, oldest first.
    int RowCount() const;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Enabled() override;
    void Tick() override;
    void Destroyed() override;

private:
    void Hear(const LogLine& line);
    void Add(Entry entry);
    void AddRow(const Entry& entry);
    void Rebuild();
    void ShowCounts();
    void Toggle(Severity severity);

    std::deque<Entry> m_entries;
    std::array<bool, 3> m_shown{true, true, true};
    std::array<int, 3> m_counts{};
    bool m_dirty = true;
    bool m_followNewest = true;

    std::mutex m_pendingMutex;
    std::vector<Entry> m_pending;
    std::unique_ptr<Logger::Listener> m_listener;
};

/// The log console's windows, on the form "Canvas_Log", which stays loaded for the run and
/// records the log from the moment it is loaded; its windows start hidden.
class UIWindowMgr final : public Component {
public:
    static constexpr std::string_view kTypeName = "UIWindowMgr";
    /// The console window's id.
    static constexpr int kConsoleWindow = 2;

    Ref<Node> consoleWindow;

    /// Loads the console's form, if it is not loaded.
    static void Load();
    /// The manager of the loaded console; null when none is loaded.
    static UIWindowMgr* Instance() { return s_instance.Get(); }

    bool IsVisible(int windowId) const;
    void PopUpWindow(int windowId);
    void HideWindow(int windowId);

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    Ref<Node> Window(int windowId) const;

    static inline Ref<UIWindowMgr> s_instance;
};

}  // namespace plume
