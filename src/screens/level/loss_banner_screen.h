#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "gameplay/board/loss_banner.h"

namespace plume {

class Node;

/// The banner that announces a lost level, on the root of "UIForm/Canvas_BannersUI": a full row
/// or time up, judged by the slot row. It holds the level, drops its title in, and after
/// `kShowMilliseconds` closes itself and opens the continue screen of the loss. A level that is
/// won while the time-up title shows is not lost: the banner then only closes and lets go of the
/// level. Main thread only.
class BannersUICtrl final : public BaseUIForm, public LossBanner {
public:
    static constexpr std::string_view kTypeName = "BannersUICtrl";

    /// Milliseconds that a title shows before its continue screen opens.
    static constexpr int kShowMilliseconds = 2300;
    /// Where the titles wait, in canvas units above their place, and how long one takes to drop.
    static constexpr Vec2 kTitleAway{0, 1400};
    static constexpr float kDropSeconds = 0.45F;

    void OnOpen() override;
    void OnClose() override;

    /// `type` is not used: a full row shows its title whatever the caller thought. `callback`
    /// runs only on the time-up branch, right before the time-up screen opens.
    void ShowTitleType(int type, Action callback) override;

    Ref<Node> Boxtitle;
    Ref<Node> Timetitle;

private:
    void DropIn(const Ref<Node>& title);
    void OnBoxFullTimer(int sequence);
    void OnTimeUpTimer(int sequence);

    Action m_callback;
    int m_timer = 0;
};

}  // namespace plume
