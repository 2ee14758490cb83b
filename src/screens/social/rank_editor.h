#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class InputField;
class Label;
class Node;
struct PointerEventData;

/// The name editor, the small popup in which the player picks the name that the ranking shows.
/// A name is kept only once the ranking service has taken it: then it is stored as the player's
/// name, whether or not the popup is still open, and the ranking page of the open main menu asks
/// for a fresh list. It sits on the root of "UIForm/Canvas_RankEditor".
///
/// A name is at most `kMaxNameUnits` UTF-16 units long; an edit that would make it longer is
/// undone. While a rename is out, further saves are ignored.
class RankEditorCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "RankEditorCtrl";

    /// The longest name, in UTF-16 units.
    static constexpr std::size_t kMaxNameUnits = 12;
    /// The explanation, with the default name for its "{0}".
    static constexpr int kExplanationText = 262;
    /// The toast after a rename that did not go through.
    static constexpr int kNotSavedText = 1420;
    /// Seconds that toast stays.
    static constexpr float kToastSeconds = 2;
    /// Seconds of one turn of the waiting spinner.
    static constexpr float kSpinnerTurnSeconds = 1;

    /// Finds the nodes, shows the save button disabled and listens to the field and buttons.
    void OnOpen() override;
    /// Stops listening. A reply still out stores its name and touches the popup no more.
    void OnClose() override;

    /// Clears the pending state and the field, and fills in the explanation.
    void Show();
    /// The length rule, on every change of the field.
    void InputFieldChange(const std::string& text);

    /// The last text that passed the length rule.
    std::string nickName;
    /// A rename is out.
    bool hadSave = false;

private:
    void CloseOn(PointerEventData& event);
    void SaveBtnOn(PointerEventData& event);
    /// Shows the save button pressable or not.
    void ShowSaveEnabled(bool enabled);
    /// Shows the label, or the spinner while a rename is out.
    void ShowWaiting(bool waiting);
    /// The rename's outcome, while the popup is open.
    void Saved();
    void NotSaved();

    Ref<Label> m_defaultText;
    Ref<InputField> m_inputField;
    Ref<Label> m_inputText;
    Ref<Node> m_close;
    Ref<Node> m_saveBtn;
    Ref<Node> m_saveOn;
    Ref<Node> m_saveOff;
    Ref<Node> m_load;
    Ref<Node> m_saveText;
    bool m_open = false;
};

}  // namespace plume
