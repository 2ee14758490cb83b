#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;

/// A panel's opening, before its first frame: the centre pops up from nothing to 1.1 in 0.3 s
/// and settles at 1 in 0.1 s; then the top bar slides in from the left and the bottom bar from
/// below, each overshooting and settling, in 0.35 s. The whole takes 0.75 s.
class UIOpenAnim final : public Component {
public:
    static constexpr std::string_view kTypeName = "UIOpenAnim";

    /// Where the bars wait, hidden, until the centre is up; in the anchored space of the panel.
    static constexpr Vec2 kTopStart{-300, -76};
    static constexpr Vec2 kBottomStart{0, -800};
    /// The top bar's anchored x, past its place and then at rest.
    static constexpr float kTopOvershootX = 185;
    static constexpr float kTopRestX = 162;
    /// The bottom bar's anchored y, likewise.
    static constexpr float kBottomOvershootY = -508;
    static constexpr float kBottomRestY = -524;

    Ref<Node> Top;
    Ref<Node> Center;
    Ref<Node> Dwon;

    /// Pops the centre up, then brings in the bars.
    void CenterShow();

    void Describe(Fields& fields) override;

protected:
    void Started() override;

private:
    void SettleCenter();
    void ShowBars();
};

}  // namespace plume
