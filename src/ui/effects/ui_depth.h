#pragma once

#include <string_view>

#include "ui/forms/ui_component.h"

namespace plume {

/// Puts its node a fixed step above its form: through a canvas of its own that overrides the
/// order (`isUI`), or by ordering every renderer and effect on and below it. The form passes its
/// order on whenever it is re-ordered, so the step holds.
class UIDepth final : public CUIComponent {
public:
    static constexpr std::string_view kTypeName = "UIDepth";

    /// Steps above the form's order.
    int order = 1;
    /// The form's order as last learned.
    int addSortingOrder = 0;
    /// Order an own canvas, added when missing, rather than renderers.
    bool isUI = false;
    /// Apply the order before the first frame.
    bool autoSetOrder = false;

    void SetSortingOrder(int sortingOrder) override;
    /// Learns the form and its order if it has none, then applies `GetSortingOrder`.
    void ResetOrder();
    void Init();
    int GetSortingOrder() const { return order + addSortingOrder; }

    void Describe(Fields& fields) override;

protected:
    void Started() override;
};

}  // namespace plume
