#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// The flight of a booster just unlocked, on the root of "Effect/UnlockItemEffect": the icon
/// ("content", with its picture "content/icon") pops up in the middle of the screen over a veil
/// ("Mask") that fades, shrinks onto the booster's button, which bounces, and then the stock is
/// added and the effect goes. It covers its parent, the in-level screen's effect layer, and goes
/// with it: a screen that closes first gets no call.
class UnlockItemEffectCtrl final : public Component {
public:
    static constexpr std::string_view kTypeName = "UnlockItemEffectCtrl";

    /// Seconds from `Init`: the pop, the veil's fade, the flight, the sound, the button's bounce
    /// and the landing.
    static constexpr float kPopSeconds = 0.3F;
    static constexpr float kFadeEnd = 0.8F;
    static constexpr float kFlightEnd = 1.2F;
    static constexpr float kBounceAt = 1.1F;
    static constexpr float kBounceSeconds = 0.2F;
    static constexpr float kLandingAt = 1.3F;
    /// The icon's scale as it lands on the button.
    static constexpr float kLandedScale = 0.275F;

    /// Flies onto `target`, the icon of the booster's button; `callBack` runs as it lands.
    void Init(Ref<Node> target, Action callBack);

    Action Call;

protected:
    void Created() override;

private:
    void Land();
};

}  // namespace plume
