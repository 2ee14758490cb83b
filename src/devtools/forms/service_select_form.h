#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Button;
class InputField;
class Node;
class Toggle;
struct PointerEventData;

/// Chooses the server kind and the resource source of the run: on OK, the first server toggle
/// that is on sets `GameDataMgr::ServiceType` (1 to 4), the first resource toggle that is on sets
/// `GameDataMgr::ResourceType` (0 to 4); with none on, a value stays. Nothing is stored, and the
/// form stays open until its red button closes it.
class ServiceSelectForm final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "ServiceSelectForm";
    /// The frame's scale on a tablet-shaped screen.
    static constexpr float kTabletScale = 0.7F;

    void OnOpen() override;
    void OnClose() override;
    void OnOkClick(PointerEventData& event);
    void CloseBtnOnclicke(PointerEventData& event);

    void SetCallBack(Action vCallBack) { mCallBack = std::move(vCallBack); }
    void DoResult(std::string_view /*value*/) {}
    /// The text without its spaces and line breaks.
    static std::string ReplaceSpaceTxt(std::string_view value);

    Ref<Node> FrameTrans;
    Ref<Node> BtnOK;
    Ref<Node> BtnClose;
    Ref<Toggle> SerDebug;
    Ref<Toggle> SerPellamDebug;
    Ref<Toggle> SerTest;
    Ref<Toggle> SerRelease;
    Ref<Toggle> ResLocal;
    Ref<Toggle> ResDebug;
    Ref<Toggle> ResPellamDebug;
    Ref<Toggle> ResTest;
    Ref<Toggle> ResRelease;
    Ref<InputField> IdInput;
    Ref<InputField> TokenInput;

private:
    Action mCallBack;
};

}  // namespace plume
