/*
 * Shows log lines as rows of a scrolling list and keeps a count for each severity. A line passes
 * from the logger's listener through `Hear` into `m_pending`, which `m_pendingMutex` guards;
 * `Tick` takes the whole batch, and `Add` files each line in `m_entries`, drops the oldest beyond
 * the limit and adds a row. Switching a severity, clearing or enabling the window only sets
 * `m_dirty`, and the next `Tick` builds the rows anew from `m_entries`. `UIWindowMgr` holds the
 * window's node and shows or hides it by id.
 */
#include "devtools/debug/log_console.h"

#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/utilities/scene_utility.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_component.h"
#include "ui/forms/ui_manager.h"

namespace plume {

namespace {

// Indexed by severity, like `kColours`, `kPrefixes`, `m_shown` and `m_counts`, so the order must
// stay that of the enum's values.
constexpr std::array<std::string_view, 3> kNames{"Messages", "Warnings", "Errors"};
/// Dark brown on the cream panel, amber and red: they read apart without their colour too, as
/// warnings and errors carry their word at the start.
constexpr std::array<Color, 3> kColours{Color{0.35F, 0.23F, 0.11F, 1}, Color{0.70F, 0.42F, 0, 1},
                                        Color{0.78F, 0.16F, 0.16F, 1}};
constexpr std::array<std::string_view, 3> kPrefixes{"", "Warning: ", "Error: "};

/// How near the bottom, as a part of the scrolling range, counts as at the bottom.
constexpr float kBottom = 0.001F;

std::size_t IndexOf(Severity severity) {
    return static_cast<std::size_t>(severity);
}

// `localtime_r` fills the caller's own struct, so threads that log at the same time do not share a
// buffer here.
std::string LocalTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

// A warning "low memory" at five past nine becomes "09:05:00 Warning: low memory"; a plain message
// has no word between time and text.
LogConsoleWindow::Entry EntryOf(const LogLine& line) {
    return {line.severity, fmt::format("{} {}{}", LocalTime(line.time),
                                       kPrefixes[IndexOf(line.severity)], line.text)};
}

}  // namespace

void LogConsoleWindow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("scroll", scroll);
    fields.Add("content", content);
    fields.Add("rowTemplate", rowTemplate);
    fields.Add("showMessages", showMessages);
    fields.Add("showWarnings", showWarnings);
    fields.Add("showErrors", showErrors);
    fields.Add("clearButton", clearButton);
    fields.Add("closeButton", closeButton);
}

void LogConsoleWindow::Created() {
    if (rowTemplate) Utility::SetActiveEx(rowTemplate, false);
    // Hear first, then take what was kept, so that no line falls between the two.
    m_listener = std::make_unique<Logger::Listener>([this](const LogLine& line) { Hear(line); });
    std::vector<Entry> earlier;
    for (const LogLine& line : Logger::Recent()) earlier.push_back(EntryOf(line));
    {
        const std::lock_guard lock(m_pendingMutex);
        // Lines heard meanwhile go behind the kept ones, so that `Tick` files them oldest first.
        earlier.insert(earlier.end(), std::make_move_iterator(m_pending.begin()),
                       std::make_move_iterator(m_pending.end()));
        m_pending = std::move(earlier);
    }
    const auto toggle = [this](const Ref<Button>& button, Severity severity) {
        if (button) button->onClick.Add({this, [this, severity] { Toggle(severity); }});
    };
    toggle(showMessages, Severity::Message);
    toggle(showWarnings, Severity::Warning);
    toggle(showErrors, Severity::Error);
    if (clearButton) clearButton->onClick.Add({this, &LogConsoleWindow::Clear});
    if (closeButton) {
        closeButton->onClick.Add({this, [this] {
                                      if (UIWindowMgr* windows = UIWindowMgr::Instance())
                                          windows->HideWindow(UIWindowMgr::kConsoleWindow);
                                  }});
    }
}

void LogConsoleWindow::Enabled() {
    m_dirty = true;
}

void LogConsoleWindow::Destroyed() {
    // The listener's callback holds a bare `this`, so it must go before the window does.
    m_listener.reset();
}

void LogConsoleWindow::Hear(const LogLine& line) {
    // The text is formatted before the lock is taken, which keeps the wait short for other threads
    // and for `Tick`.
    Entry entry = EntryOf(line);
    const std::lock_guard lock(m_pendingMutex);
    // While the window is hidden nothing takes the lines, and only the latest are ever shown.
    if (m_pending.size() >= kLinesShown) m_pending.erase(m_pending.begin());
    m_pending.push_back(std::move(entry));
}

void LogConsoleWindow::Tick() {
    std::vector<Entry> arrived;
    {
        const std::lock_guard lock(m_pendingMutex);
        // The swap empties the queue in one step, so rows are built without holding the lock.
        arrived.swap(m_pending);
    }
    for (Entry& entry : arrived) Add(std::move(entry));
    // Comes after the adding: while the flag is set `Add` makes no rows, and this one rebuild
    // covers the new lines too.
    if (m_dirty) Rebuild();
    // The entries have been moved from, but the vector keeps its length and still tells whether
    // lines came.
    if (!arrived.empty()) ShowCounts();
    if (!scroll) return;
    // A drag lets the view stay where the reader takes it; back at the bottom, it follows again.
    if (scroll->IsDragging()) {
        m_followNewest = false;
    } else if (scroll->VerticalNormalizedPosition() <= kBottom) {
        m_followNewest = true;
    }
    // The content grows at the layout after this, so the view catches up a frame later.
    if (m_followNewest) scroll->SetVerticalNormalizedPosition(0);
}

void LogConsoleWindow::Add(Entry entry) {
    // Counts cover the lines kept, switched off or not, so each rise here is matched by a fall
    // when the line is dropped.
    ++m_counts[IndexOf(entry.severity)];
    m_entries.push_back(std::move(entry));
    if (m_entries.size() > kLinesShown) {
        const Entry& oldest = m_entries.front();
        --m_counts[IndexOf(oldest.severity)];
        // A line of a switched-off severity has no row, so removing one for it would take away
        // another line's. With a rebuild due, the rows are left to that.
        if (IsShown(oldest.severity) && content && !m_dirty) {
            for (const Ref<Node>& row : content->Children()) {
                // Destroyed rows can still be among the children; the first live one belongs to
                // the oldest shown line.
                if (row->IsDoomed()) continue;
                row->Destroy();
                break;
            }
        }
        m_entries.pop_front();
    }
    if (!m_dirty) AddRow(m_entries.back());
}

void LogConsoleWindow::AddRow(const Entry& entry) {
    // A switched-off line gets no row but stays in `m_entries`, from which a rebuild brings it
    // back.
    if (!content || !rowTemplate || !IsShown(entry.severity)) return;
    const Ref<Node> row = CUIComponent::DuplicateGO(*rowTemplate);
    row->SetParent(content);
    // The template was made inactive in `Created`, so the copy has to be switched on.
    Utility::SetActiveEx(row, true);
    if (const Ref<Label> label = row->GetComponentInChildren<Label>()) {
        label->SetText(entry.text);
        label->SetColor(kColours[IndexOf(entry.severity)]);
    }
}

int LogConsoleWindow::RowCount() const {
    if (!content) return 0;
    int alive = 0;
    for (const Ref<Node>& child : content->Children()) alive += child->IsDoomed() ? 0 : 1;
    return alive;
}

void LogConsoleWindow::Rebuild() {
    // Cleared first, as the rows made below match `m_entries` again and later lines can be added
    // singly.
    m_dirty = false;
    if (content) {
        for (const Ref<Node>& child : content->Children()) child->Destroy();
    }
    for (const Entry& entry : m_entries) AddRow(entry);
    ShowCounts();
}

void LogConsoleWindow::ShowCounts() {
    const std::array<Ref<Button>, 3> buttons{showMessages, showWarnings, showErrors};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        const Ref<Label> label = buttons[i]->GetNode().GetComponentInChildren<Label>();
        if (!label) continue;
        // Twelve warnings kept read "12 Warnings", even while their rows are switched off.
        label->SetText(fmt::format("{} {}", m_counts[i], kNames[i]));
        // A switched-off severity's counter is dimmed.
        label->SetColor(m_shown[i] ? kWhite : Color{1, 1, 1, 0.45F});
    }
}

void LogConsoleWindow::SetShown(Severity severity, bool shown) {
    // An unchanged switch returns early and so costs no rebuild.
    if (m_shown[IndexOf(severity)] == shown) return;
    m_shown[IndexOf(severity)] = shown;
    m_dirty = true;
}

void LogConsoleWindow::Toggle(Severity severity) {
    SetShown(severity, !IsShown(severity));
}

// The rows go at the next rebuild. Lines still waiting in `m_pending` are not touched and appear
// after the clearing.
void LogConsoleWindow::Clear() {
    m_entries.clear();
    m_counts = {};
    m_dirty = true;
}

void UIWindowMgr::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("consoleWindow", consoleWindow);
}

void UIWindowMgr::Load() {
    if (CUIManager* forms = CUIManager::Instance())
        forms->OpenForm(UIFormName::Canvas_Log, false, false, false);
}

void UIWindowMgr::Created() {
    s_instance = this;
    // The console listens from the start, hidden.
    if (consoleWindow) {
        consoleWindow->SetActive(true);
        consoleWindow->SetActive(false);
    }
}

void UIWindowMgr::Destroyed() {
    // Only the current instance clears the pointer, so a manager created later stays registered
    // when an earlier one is destroyed.
    if (s_instance.Get() == this) s_instance = nullptr;
}

// Any other id gives a null node, for which `IsVisible` is false and showing or hiding does
// nothing.
Ref<Node> UIWindowMgr::Window(int windowId) const {
    return windowId == kConsoleWindow ? consoleWindow : Ref<Node>();
}

bool UIWindowMgr::IsVisible(int windowId) const {
    const Ref<Node> window = Window(windowId);
    return window && window->IsActive();
}

void UIWindowMgr::PopUpWindow(int windowId) {
    if (const Ref<Node> window = Window(windowId)) Utility::SetActiveEx(window, true);
}

void UIWindowMgr::HideWindow(int windowId) {
    if (const Ref<Node> window = Window(windowId)) Utility::SetActiveEx(window, false);
}

}  // namespace plume
