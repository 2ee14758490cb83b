#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Label;

/// Puts the text of a language table id into a label of a template, before its first frame. An
/// id that the table lacks in the player's language leaves the template's own text.
class LocalizationTextTool final : public Component {
public:
    static constexpr std::string_view kTypeName = "LocalizationTextTool";

    /// 0 for none.
    int id = 0;
    /// The label to fill; the one on the same node if not set.
    Ref<Label> text;

    void Describe(Fields& fields) override;

protected:
    void Started() override;
};

}  // namespace plume
