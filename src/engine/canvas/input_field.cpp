/*
 * Edits a line of text and shows it through a label, a placeholder and a caret graphic. The caret
 * and the anchor are byte offsets into the text; the selection lies between them and is empty when
 * they are equal. While focused, `Tick` hands input events to `TakeInput`, which inserts, erases
 * or moves the caret, and `ShowText` then brings the graphics up to date. Focus is tied to the
 * event system's selected node, and losing that ends the edit.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic_painter.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/screen_rect.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace plume {

namespace {

bool IsHidden(ContentType type) {
    return type == ContentType::Password || type == ContentType::Pin;
}

// `NextCharacter` moves `at` past one whole character, so a character of several bytes counts
// once.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        NextCharacter(text, at);
        ++count;
    }
    return count;
}

/// The byte at which the character of this index starts.
std::size_t ByteOfCharacter(std::string_view text, std::size_t index) {
    // An index past the last character gives the size of the text.
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i) NextCharacter(text, at);
    return at;
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

void TextCaret::Show(bool caretVisible, std::size_t caretByte, std::size_t selectionBegin,
                     std::size_t selectionEnd) {
    // A focused field calls this every frame, so the early return is what spares the canvas a
    // redraw while nothing changes.
    if (caretVisible == m_caretVisible && caretByte == m_caret &&
        selectionBegin == m_selectionBegin && selectionEnd == m_selectionEnd) {
        return;
    }
    m_caretVisible = caretVisible;
    m_caret = caretByte;
    m_selectionBegin = selectionBegin;
    m_selectionEnd = selectionEnd;
    SetDirty();
}

void TextCaret::Paint(GraphicPainter& painter) {
    // The caret shares the label's node and takes its positions from the label's layout, so
    // without a label there is nothing to draw.
    const Ref<Label> label = GetNode().GetComponent<Label>();
    if (!label) return;
    const Rect rect = GetNode().LocalRect();
    const std::shared_ptr<const TextLayout> layout = label->CurrentLayout();
    const Color color = label->GetColor() * Tint();
    const auto lineBox = [&](std::uint16_t line) {
        const std::size_t index = std::min<std::size_t>(line, layout->lines.size() - 1);
        return layout->lines[index].rect;
    };
    for (const PlacedGlyph& glyph : layout->glyphs) {
        // The selection is half open: the glyph at its begin is painted and the one at its end is
        // not, so equal ends paint nothing.
        if (glyph.sourceOffset < m_selectionBegin || glyph.sourceOffset >= m_selectionEnd) continue;
        const Rect line = lineBox(glyph.line);
        // Each box is as wide as the glyph's advance and as high as its line, so the boxes of
        // neighbouring glyphs join into one bar.
        painter.AddRect({rect.min + Vec2(glyph.origin.x, line.min.y), {glyph.advance, line.size.y}},
                        {}, selectionColor * Tint());
    }
    if (!m_caretVisible) return;
    Vec2 at{0};
    Rect line = lineBox(0);
    at.x = line.min.x;
    bool placed = false;
    for (const PlacedGlyph& glyph : layout->glyphs) {
        // The caret stands at the left edge of the first glyph at or after its byte. If there is
        // none it goes to the right edge of the last glyph, and without glyphs it stays at the
        // start of the first line.
        if (glyph.sourceOffset >= m_caret) {
            line = lineBox(glyph.line);
            at.x = glyph.origin.x;
            placed = true;
            break;
        }
    }
    if (!placed && !layout->glyphs.empty()) {
        const PlacedGlyph& last = layout->glyphs.back();
        line = lineBox(last.line);
        at.x = last.origin.x + last.advance;
    }
    // Half the width is taken off so that the caret is centred on the gap between two glyphs.
    painter.AddRect(
        {rect.min + Vec2(at.x - caretWidth * 0.5F, line.min.y), {caretWidth, line.size.y}}, {},
        color);
}

void InputField::SetText(std::string_view text) {
    const std::string previous = std::move(m_text);
    m_text.clear();
    // `Filter` reads the present text and selection, so both are emptied first. The new text then
    // has the whole character limit to itself and may begin with a minus.
    m_caret = m_anchor = 0;
    m_text = Filter(text);
    m_caret = m_anchor = m_text.size();
    // Compared after filtering, so listeners hear nothing if the kept text equals the old one.
    if (m_text != previous) Changed();
    ShowText();
}

void InputField::Focus() {
    if (m_focused || !IsInteractable()) return;
    m_focused = true;
    m_blinkTime = 0;
    // `Tick` ends the edit once another node is selected, so focus without this selection would
    // last no longer than the next tick.
    EventSystem::Instance().SetSelected(GetNode());
    ShowText();
}

void InputField::Unfocus() {
    if (!m_focused) return;
    // Cleared before the calls below, so that a call back into `Unfocus` from one of them returns
    // at once.
    m_focused = false;
    m_composition.clear();
    Input::Instance().textInputArea.reset();
    // The selection is given up only if it is still this node's; another node may have taken it
    // already, which is one way to get here.
    if (EventSystem* system = EventSystem::Existing();
        system && system->Selected().Get() == &GetNode()) {
        system->SetSelected(nullptr);
    }
    ShowText();
    // Sent however the edit ends: by Enter, Escape, loss of the selection or disabling. The text
    // stays as typed in each case.
    onEndEdit(m_text);
}

void InputField::Select(std::size_t anchor, std::size_t caret) {
    // Offsets are limited to the text's size but not moved to the start of a character, so callers
    // pass offsets that already lie on one.
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
    ShowText();
}

// Returns the part of the typed text that may replace the selection, and changes nothing itself.
// Callers must run it before they delete the selection.
std::string InputField::Filter(std::string_view typed) const {
    const std::size_t selected = CountCharacters(std::string_view(m_text).substr(
        std::min(m_caret, m_anchor), std::max(m_caret, m_anchor) - std::min(m_caret, m_anchor)));
    std::size_t room = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : SIZE_MAX;
    // Selected characters are about to go, so they free their room: with a limit of 5 and 2 of 4
    // characters selected, 2 are present and 3 more fit. A limit of 0 or less means no limit.
    const std::size_t present = CountCharacters(m_text) - selected;
    room = room > present ? room - present : 0;
    const std::size_t insertAt = std::min(m_caret, m_anchor);
    const std::string_view before = std::string_view(m_text).substr(0, insertAt);
    const std::string_view after = std::string_view(m_text).substr(std::max(m_caret, m_anchor));
    // Looked for outside the selection only, so a selected point or at sign can be typed over with
    // a new one.
    bool hasPoint =
        before.find('.') != std::string_view::npos || after.find('.') != std::string_view::npos;
    bool hasAt =
        before.find('@') != std::string_view::npos || after.find('@') != std::string_view::npos;
    std::string kept;
    for (std::size_t at = 0; at < typed.size() && room > 0;) {
        const char32_t c = NextCharacter(typed, at);
        // Line breaks, tabs and other control characters are dropped for every content type and
        // use up none of the room.
        if (c == U'\n' || c == U'\r' || c == kReplacementCharacter || c < 0x20) continue;
        // A minus is taken only at the very start of the field, as the first character kept.
        const bool first = insertAt == 0 && kept.empty();
        bool accept = true;
        switch (contentType) {
            case ContentType::Standard:
            case ContentType::Password:
                break;
            case ContentType::IntegerNumber:
                accept = IsDigit(c) || (c == U'-' && first);
                break;
            case ContentType::DecimalNumber:
                accept = IsDigit(c) || (c == U'-' && first) || (c == U'.' && !hasPoint);
                // Remembers a point from this same input too: "1.2.3" put into an empty field is
                // kept as "1.23".
                hasPoint = hasPoint || c == U'.';
                break;
            case ContentType::Pin:
                accept = IsDigit(c);
                break;
            case ContentType::Alphanumeric:
                accept = IsDigit(c) || IsAsciiLetter(c);
                break;
            case ContentType::Name:
                accept = c != U'\t';
                break;
            case ContentType::EmailAddress:
                accept = IsDigit(c) || IsAsciiLetter(c) ||
                         std::u32string_view(U".!#$%&'*+-/=?^_`{|}~").find(c) !=
                             std::u32string_view::npos ||
                         (c == U'@' && !hasAt);
                hasAt = hasAt || c == U'@';
                break;
        }
        if (!accept) continue;
        AppendCharacter(kept, c);
        --room;
    }
    return kept;
}

void InputField::DeleteSelection() {
    const std::size_t begin = std::min(m_caret, m_anchor);
    const std::size_t end = std::max(m_caret, m_anchor);
    m_text.erase(begin, end - begin);
    m_caret = m_anchor = begin;
}

void InputField::Insert(std::string_view typed) {
    const std::string kept = Filter(typed);
    // Input that is refused entirely leaves the selection alone, so a letter typed into a number
    // field deletes nothing.
    if (kept.empty()) return;
    // Leaves the caret at the start of the removed range, which is where the kept text goes.
    DeleteSelection();
    m_text.insert(m_caret, kept);
    m_caret += kept.size();
    m_anchor = m_caret;
    Changed();
}

void InputField::Erase(bool forward) {
    if (m_caret != m_anchor) {
        DeleteSelection();
        Changed();
        return;
    }
    // Goes through character indices so that a whole character is removed, however many bytes it
    // has. For a one-byte and then a two-byte character with the caret at byte 3, the index is 2,
    // character 1 starts at byte 1, and backspace erases bytes 1 and 2.
    const std::size_t index = CountCharacters(std::string_view(m_text).substr(0, m_caret));
    if (forward) {
        if (m_caret >= m_text.size()) return;
        const std::size_t end = ByteOfCharacter(m_text, index + 1);
        m_text.erase(m_caret, end - m_caret);
    } else {
        if (m_caret == 0) return;
        const std::size_t begin = ByteOfCharacter(m_text, index - 1);
        m_text.erase(begin, m_caret - begin);
        m_caret = begin;
    }
    m_anchor = m_caret;
    Changed();
}

void InputField::MoveCaret(int codePoints, bool select) {
    const auto index =
        static_cast<long>(CountCharacters(std::string_view(m_text).substr(0, m_caret)));
    const long total = static_cast<long>(CountCharacters(m_text));
    // The clamp is what lets Home and End pass a step of a million characters and stop at either
    // end.
    const long wanted = std::clamp(index + codePoints, 0L, total);
    m_caret = ByteOfCharacter(m_text, static_cast<std::size_t>(wanted));
    // Without `select` the anchor follows, which drops the selection. The step is counted from the
    // caret, not from the selection's edge.
    if (!select) m_anchor = m_caret;
    m_blinkTime = 0;
}

void InputField::Changed() {
    // Shown before the listeners are told, so that they find the label already up to date.
    ShowText();
    onValueChanged(m_text);
}

void InputField::ShowText() {
    std::string shown;
    std::size_t caret = m_caret;
    std::size_t begin = std::min(m_caret, m_anchor);
    std::size_t end = std::max(m_caret, m_anchor);
    if (IsHidden(contentType)) {
        // Each star is one byte, so the number of characters before a byte of the real text is its
        // offset in the shown text.
        const auto stars = [&](std::size_t byte) {
            return CountCharacters(std::string_view(m_text).substr(0, byte));
        };
        caret = stars(caret);
        begin = stars(begin);
        end = stars(end);
        shown.assign(CountCharacters(m_text), '*');
    } else {
        shown = m_text;
    }
    if (!m_composition.empty()) {
        // Unfinished input is put into the shown text only. The stored text, the filter and the
        // listeners do not see it until it is committed.
        shown.insert(caret, m_composition);
        caret += m_composition.size();
    }
    if (Label* label = textComponent.Get()) label->SetText(shown);
    // `shown` includes unfinished input, so the placeholder goes as soon as composing starts.
    if (Label* hint = placeholder.Get()) hint->SetEnabled(shown.empty());
    if (TextCaret* graphic = m_caretGraphic.Get()) {
        // The caret is lit for the first half of each period: with a rate of 1, from 0 to 0.5.
        // Setting the blink time to 0 therefore shows it at once.
        const bool blinkOn = std::fmod(m_blinkTime, caretBlinkRate) < caretBlinkRate * 0.5F;
        const std::size_t composedBegin = caret - m_composition.size();
        // The unfinished text of the input method is shown selected, as the system shows it.
        graphic->Show(m_focused && blinkOn && begin == end, caret,
                      m_composition.empty() ? begin : composedBegin,
                      m_composition.empty() ? end : caret);
    }
}

std::size_t InputField::ByteAt(Vec2 screen) const {
    const Label* label = textComponent.Get();
    // Without a label, or if the point cannot be taken into its space, the end of the text is the
    // answer.
    if (!label) return m_text.size();
    const std::optional<Vec2> local = ScreenRect::ToLocal(label->GetNode(), screen);
    if (!local) return m_text.size();
    const Vec2 inBox = *local - label->GetNode().LocalRect().min;
    const std::shared_ptr<const TextLayout> layout = label->CurrentLayout();
    std::size_t shownByte = label->Text().size();
    for (const PlacedGlyph& glyph : layout->glyphs) {
        // The middle of a glyph decides: with its origin at 10 and an advance of 8, x 13 falls
        // before it and x 15 goes on to the next. Right of all middles the end of the shown text
        // remains.
        if (inBox.x < glyph.origin.x + glyph.advance * 0.5F) {
            shownByte = glyph.sourceOffset;
            break;
        }
    }
    // In starred text the shown byte is a character index, which is turned back into a byte of the
    // real text.
    if (IsHidden(contentType)) return ByteOfCharacter(m_text, shownByte);
    // Unfinished input can make the shown text longer than the stored one, hence the limit.
    return std::min(shownByte, m_text.size());
}

void InputField::TakeInput() {
    for (const InputEvent& event : Input::Instance().Events()) {
        // Tested for each event, because a key or a listener may end the edit midway; the frame's
        // remaining events are then left alone.
        if (!m_focused) return;
        if (const auto* text = std::get_if<TextInput>(&event)) {
            if (text->composing) {
                m_composition = text->text;
                ShowText();
            } else {
                // Cleared before `Insert`, which may show the text itself, so that the composed
                // and the committed text do not appear together.
                m_composition.clear();
                Insert(text->text);
                // `Insert` returns early when the filter keeps nothing, and the finished
                // composition must still leave the label.
                ShowText();
            }
        } else if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
            m_blinkTime = 0;
            switch (key->key) {
                case Key::Backspace:
                    Erase(false);
                    break;
                case Key::Delete:
                    Erase(true);
                    break;
                case Key::Left:
                    MoveCaret(-1, false);
                    break;
                case Key::Right:
                    MoveCaret(1, false);
                    break;
                case Key::Home:
                    MoveCaret(-1000000, false);
                    break;
                case Key::End:
                    MoveCaret(1000000, false);
                    break;
                case Key::Enter:
                case Key::Escape:
                    Unfocus();
                    break;
                default:
                    break;
            }
        }
    }
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    Focus();
    // Caret and anchor start together at the press. `OnDrag` then moves the caret alone, so the
    // text between them becomes the selection.
    m_caret = m_anchor = ByteAt(event.position);
    m_blinkTime = 0;
    ShowText();
}

void InputField::OnDrag(PointerEventData& event) {
    if (!m_focused || event.button != PointerButton::Left) return;
    m_caret = ByteAt(event.position);
    ShowText();
}

void InputField::OnPointerClick(PointerEventData& event) {
    // A second quick click selects the whole text.
    if (event.clickCount >= 2 && m_focused) Select(0, m_text.size());
}

void InputField::Created() {
    Selectable::Created();
    if (Label* label = textComponent.Get()) {
        Node& node = label->GetNode();
        m_caretGraphic = node.GetComponent<TextCaret>();
        // A caret graphic already on the label's node is used again instead of adding a second
        // one.
        if (!m_caretGraphic) m_caretGraphic = node.AddComponent<TextCaret>();
        // The caret must not take the pointer from the graphics around it.
        m_caretGraphic->SetRaycastTarget(false);
    }
    // Text that was set before creation passes the filter like typed text, but `onValueChanged` is
    // not sent for it.
    const std::string initial = std::move(m_text);
    m_text.clear();
    m_caret = m_anchor = 0;
    m_text = Filter(initial);
    m_caret = m_anchor = m_text.size();
    ShowText();
}

void InputField::Disabled() {
    Selectable::Disabled();
    Unfocus();
}

void InputField::Tick() {
    Selectable::Tick();
    if (!m_focused) return;
    const EventSystem* system = EventSystem::Existing();
    if (!system || system->Selected().Get() != &GetNode()) {
        Unfocus();
        return;
    }
    TakeInput();
    // `TakeInput` may have ended the edit. Going on would set the text input area again just after
    // `Unfocus` cleared it.
    if (!m_focused) return;
    m_blinkTime += Time::DeltaTime();
    // Set anew each frame, so that it follows the field when its node moves.
    Input::Instance().textInputArea = ScreenRect::Bounds(GetNode());
    // Needed even without input, since the blinking advances with time and caret moves by key are
    // first shown here.
    ShowText();
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("textComponent", textComponent);
    fields.Add("placeholder", placeholder);
    fields.AddEnum("contentType", contentType,
                   {"Standard", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
                    "EmailAddress", "Password", "Pin"});
    fields.Add("characterLimit", characterLimit);
    fields.Add("caretBlinkRate", caretBlinkRate);
}

}  // namespace plume
