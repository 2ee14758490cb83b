#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"
#include "screens/social/game_switches.h"

namespace plume {

class Node;
class SpriteImage;
struct PointerEventData;

/// The settings popup: the switches of sound effects, music and vibration, the links to the
/// privacy policy and the terms of use, and a close button. Every button clicks first, with the
/// switches as they were, so turning sound effects on clicks silently. It sits on the root of
/// "UIForm/Canvas_SettingForm".
class SettingFormCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "SettingFormCtrl";

    /// Finds the nodes, listens to the six buttons and shows the switches.
    void OnOpen() override;
    void OnClose() override;

    /// Shows each switch's icon for its stored state.
    void Show();

private:
    void SoundBtnOnclicke(PointerEventData& event);
    void MusicBtnOnclicke(PointerEventData& event);
    void DongBtnOnclicke(PointerEventData& event);
    void PrivacyBtnOnclicke(PointerEventData& event);
    void UseBtnOnclicke(PointerEventData& event);
    void CloseBtnOnclicke(PointerEventData& event);
    /// The six buttons with their handlers, to add and remove alike.
    template <class Visit>
    void ForEachButton(Visit visit);

    Ref<SpriteImage> m_sound;
    Ref<SpriteImage> m_music;
    Ref<SpriteImage> m_dong;
    Ref<Node> m_close;
    Ref<Node> m_privacy;
    Ref<Node> m_use;
};

}  // namespace plume
