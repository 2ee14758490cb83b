#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Node;

/// The level-failed popup, on the root of "UIForm/Canvas_Fail": home, or the level again. Only the
/// slot row's failure opens it, which the game's own flow leaves to the continue screens.
class FailCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "FailCtrl";

    void OnOpen() override;
    void OnClose() override;

    /// Builds the level again and restarts its clock, without taking a life; from level 3 on
    /// an interstitial follows.
    void Success();

    void PlayBtnOnclicke(PointerEventData& event);
    void RestatrBtnOnclicke(PointerEventData& event);

    /// Home.
    Ref<Node> PlayBtn;
    /// The level again.
    Ref<Node> RestatrBtn;

private:
    void Find();
    void AddListener();
    void RemoveListener();
    void Show();

    bool m_leaving = false;
};

/// A popup with one button that builds the level again and closes both continue screens, on the
/// root of "UIForm/Canvas_FailToStay". Nothing in the game's flow opens it.
class FailToStayCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "FailToStayCtrl";

    void OnOpen() override;
    void OnClose() override;

    /// As `FailCtrl::Success`.
    void Success();

    void CloseBtnOn(PointerEventData& event);

    Ref<Node> CloseBtn;

private:
    bool m_leaving = false;
};

}  // namespace plume
