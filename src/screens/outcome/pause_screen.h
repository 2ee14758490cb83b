#pragma once

#include <string_view>

#include "engine/canvas/pointer_event.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Node;
class SpriteImage;

/// The pause popup over a level, on the root of "UIForm/Canvas_Puse". The in-level screen's pause
/// button opens it; while it is up the level's clock stands still, and every way of closing it
/// lets the clock run again. It resumes, restarts the level for free, or goes home for a life,
/// and holds the switches of sound, music and vibration and the links of the two documents.
class PuseCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "PuseCtrl";

    void OnOpen() override;
    /// Lets the clock run again and clears the flags that the pause button set.
    void OnClose() override;

    /// Shows each switch as its stored setting is: 0 on, anything else off.
    void Show();
    /// Takes a life unless lives are unlimited.
    void DeductStrength();

    void CloseBtnOnclicke(PointerEventData& event);
    void RestartBtnOnclicke(PointerEventData& event);
    void HomeBtnOnclicke(PointerEventData& event);
    void SoundBtnOnclicke(PointerEventData& event);
    void MusicBtnOnclicke(PointerEventData& event);
    void DongBtnOnclicke(PointerEventData& event);
    void PrivacyBtnOnclicke(PointerEventData& event);
    void UseBtnOnclicke(PointerEventData& event);

    Ref<Node> Close;
    Ref<Node> Restart;
    Ref<Node> Home;
    Ref<SpriteImage> SoundBtn;
    Ref<SpriteImage> MusicBtn;
    Ref<SpriteImage> DongBtn;
    Ref<Node> PrivacyBtn;
    Ref<Node> UseBtn;

private:
    void Find();
    void AddListenner();
    void RemoveListenner();
    void MainShow();
    /// Whether this is the popup's first way out: a second tap of the same frame is dropped.
    bool Leave();

    bool m_leaving = false;
};

}  // namespace plume
