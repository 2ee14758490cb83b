#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"

namespace plume {

class Label;

/// What an input field accepts.
enum class ContentType {
    Standard,
    /// Digits, with a minus sign first.
    IntegerNumber,
    /// Digits, one point, a minus sign first.
    DecimalNumber,
    /// Letters and digits of the Latin alphabet.
    Alphanumeric,
    /// Any letters, digits and spaces; no line breaks.
    Name,
    /// What an e-mail address may hold.
    EmailAddress,
    /// Anything, shown as asterisks.
    Password,
    /// Digits, shown as asterisks.
    Pin,
};

/// The caret and selection of an input field, drawn over its text. The field adds it beside
/// its text label and keeps it up to date.
class TextCaret final : public Graphic {
public:
    /// Where to draw: the caret as a thin bar, the selection as boxes behind the glyphs.
    void Show(bool caretVisible, std::size_t caretByte, std::size_t selectionBegin,
              std::size_t selectionEnd);
    Color selectionColor{0.66F, 0.81F, 1, 0.75F};
    /// Canvas units.
    float caretWidth = 3;

    void Paint(GraphicPainter& painter) override;

private:
    bool m_caretVisible = false;
    std::size_t m_caret = 0;
    std::size_t m_selectionBegin = 0;
    std::size_t m_selectionEnd = 0;
};

/// A single line of text that the player types, with a caret, a selection and the input
/// method's unfinished text shown marked in place. A press focuses it and puts the caret there,
/// a drag selects, a double click selects all; while focused it
/// takes the keyboard and text input and tells the window where it is through
/// `Input::textInputArea`. Enter or a click elsewhere ends the editing.
class InputField final : public Selectable, public PointerClickHandler, public DragHandler {
public:
    /// The label that shows the text, and the one shown while the text is empty.
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    ContentType contentType = ContentType::Standard;
    /// The most characters (code points) it holds; 0 for no limit.
    int characterLimit = 0;
    /// Seconds a blink of the caret takes, on and off.
    float caretBlinkRate = 1.06F;

    /// Called with the text after every change that the player makes or `SetText` makes.
    Signal<const std::string&> onValueChanged;
    /// Called with the text when editing ends.
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return m_text; }
    /// Replaces the text, cut to what the content type and limit allow.
    void SetText(std::string_view text);

    bool IsFocused() const { return m_focused; }
    void Focus();
    /// Ends the editing; the unfinished text of the input method is dropped.
    void Unfocus();

    /// Byte offsets into `Text()`: the caret, and the other end of the selection.
    std::size_t CaretPosition() const { return m_caret; }
    std::size_t SelectionAnchor() const { return m_anchor; }
    void Select(std::size_t anchor, std::size_t caret);
    /// The input method's text that is still being composed.
    const std::string& Composition() const { return m_composition; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Disabled() override;
    void Tick() override;

private:
    void TakeInput();
    void Insert(std::string_view typed);
    void DeleteSelection();
    void Erase(bool forward);
    void MoveCaret(int codePoints, bool select);
    /// Keeps only what the content type allows at the caret, within the limit.
    std::string Filter(std::string_view typed) const;
    void ShowText();
    void Changed();
    std::size_t ByteAt(Vec2 screen) const;

    std::string m_text;
    std::string m_composition;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    bool m_focused = false;
    float m_blinkTime = 0;
    Ref<TextCaret> m_caretGraphic;
};

}  // namespace plume
