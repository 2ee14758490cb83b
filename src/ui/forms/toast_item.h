#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// One toast: a message that pops up, stays for its time, fades away in a second and destroys
/// itself. The animator on its node plays the coming in while its flag "show" is true and the
/// going out once it is false. Clearing it or its form does not cut its schedule short.
class ToastItem final : public Component {
public:
    static constexpr std::string_view kTypeName = "ToastItem";

    /// Where a toast first stands in its content, in canvas units.
    static constexpr Vec2 kFirstPlace{0, 80};
    /// How long it takes to fade away once its time is up, in seconds.
    static constexpr float kHidingSeconds = 1;

    struct AToast {
        std::string msg;
        /// Seconds before it hides.
        float time = 0;
    };

    /// The node whose label shows the message.
    Ref<Node> messageTransform;

    void ShowMessage(std::string msg, float time);
    void Show(const AToast& aToast);
    void SetMessage(std::string_view msg);
    /// Starts the fading; the toast goes one second later.
    void Hide();
    void CompleteHiding();

    /// Whether it is appearing or standing, rather than hiding.
    bool IsShowing() const { return m_show; }

    void Describe(Fields& fields) override;

protected:
    void Started() override;

private:
    /// Sets the animator's "show", which plays the appearing or the hiding.
    void SetShow(bool show);

    bool m_show = false;
};

}  // namespace plume
