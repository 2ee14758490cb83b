#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class SpriteImage;

/// A bar that shows a value from 0 to 1: through its image's fill amount with `FillFlag`, or
/// else by stretching the image from the left across the bar, inside the paddings.
class ProgressBar : public Component {
public:
    static constexpr std::string_view kTypeName = "ProgressBar";

    Ref<SpriteImage> ProgressBarImage;
    /// Canvas units kept free across and along the bar.
    float HorizontalPadding = 1;
    float VerticalPadding = 1;
    bool FillFlag = false;

    float Value() const { return m_fValue; }
    /// Clamped to 0 .. 1, and shown at once.
    void Value(float value);

    void Describe(Fields& fields) override;

private:
    void Redraw();

    float m_fValue = 0;
};

}  // namespace plume
