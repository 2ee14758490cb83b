#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/ui_component.h"

namespace plume {

class Label;

/// A form widget that shows the text of a key of `CTextManager` in the label beside it. While no
/// table is loaded, which is always so in the game, the label keeps the text of its template.
class CUILocalization final : public CUIComponent {
public:
    static constexpr std::string_view kTypeName = "CUILocalization";

    /// Registers, finds the label and shows the key's text.
    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;

    /// Shows the key's text, when there are a label, a key and a table.
    void SetDisplay();
    void SetKey(std::string_view key);
    const std::string& Key() const { return m_key; }

    void Describe(Fields& fields) override;

protected:
    void Destroyed() override;

private:
    std::string m_key;
    Ref<Label> m_text;
};

}  // namespace plume
