#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/effects/screen_orientation.h"

namespace plume {

class Node;

/// Keeps a panel clear of a display notch: when the host says that the screen has one, the
/// panel's edge on the notch's side is pulled in by 60 screen pixels, and follows the phone as it
/// turns. The host is asked once, when the component is created.
class NotchAdaptation final : public Component {
public:
    static constexpr std::string_view kTypeName = "NotchAdaptation";
    static constexpr std::string_view kHelperClass =
        "com.qandreso.notchscreenfit.NotchScreenHelper";
    /// How far the edge moves in, in screen pixels.
    static constexpr float kNotchInset = 60;

    Ref<Node> panelRectTransform;
    /// Fits for the portrait orientations; false for the landscape ones.
    bool isPortrait = true;

    bool hasNotch() const { return m_hasNotch; }
    /// Asks the host. A call that fails, or answers nothing, counts as no notch.
    void CheckNotchScreen();
    /// Moves the panel's anchors for the orientation now, from those it was authored with.
    void FitNotchScreen();

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Tick() override;

private:
    bool m_hasNotch = false;
    Vec2 originalAnchorMin{0};
    Vec2 originalAnchorMax{1};
    ScreenOrientation curOrientation = ScreenOrientation::Portrait;
};

}  // namespace plume
