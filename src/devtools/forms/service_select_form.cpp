#include "devtools/forms/service_select_form.h"

#include <array>
#include <utility>

#include "engine/canvas/input_field.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/node.h"
#include "framework/shell/game_utility.h"
#include "platform/data/game_data_manager.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "ui/input/ui_event_listener.h"

namespace plume {

namespace {

template <class T>
Ref<T> Widget(const Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

/// The value of the first toggle that is on, if any.
template <std::size_t N>
std::optional<std::int32_t> FirstOn(
    const std::array<std::pair<Ref<Toggle>, std::int32_t>, N>& choices) {
    for (const auto& [toggle, value] : choices) {
        if (toggle && toggle->IsOn()) return value;
    }
    return std::nullopt;
}

}  // namespace

void ServiceSelectForm::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    FrameTrans = root.Find("Canvas/Frame");
    BtnOK = root.Find("Canvas/Frame/BtnOK");
    BtnClose = root.Find("Canvas/Frame/Close");
    SerDebug = Widget<Toggle>(root, "Canvas/Frame/ServiceContainer/Developing");
    SerPellamDebug = Widget<Toggle>(root, "Canvas/Frame/ServiceContainer/PellamDeveloping");
    SerTest = Widget<Toggle>(root, "Canvas/Frame/ServiceContainer/Debug");
    SerRelease = Widget<Toggle>(root, "Canvas/Frame/ServiceContainer/Release");
    ResLocal = Widget<Toggle>(root, "Canvas/Frame/ResouceContainer/LocalRes");
    ResDebug = Widget<Toggle>(root, "Canvas/Frame/ResouceContainer/DevelopRes");
    ResPellamDebug = Widget<Toggle>(root, "Canvas/Frame/ResouceContainer/PellamDevelopRes");
    ResTest = Widget<Toggle>(root, "Canvas/Frame/ResouceContainer/DebugRes");
    ResRelease = Widget<Toggle>(root, "Canvas/Frame/ResouceContainer/ReleaseRes");
    IdInput = Widget<InputField>(root, "Canvas/Frame/IdInputField");
    TokenInput = Widget<InputField>(root, "Canvas/Frame/TokenInputField");
    if (BtnOK) UIEventListener::AddOnClickListener(*BtnOK, {this, &ServiceSelectForm::OnOkClick});
    if (BtnClose) {
        UIEventListener::AddOnClickListener(*BtnClose,
                                            {this, &ServiceSelectForm::CloseBtnOnclicke});
    }
    if (GameUtility::IpadAspectRatio() && FrameTrans) FrameTrans->SetLocalScale(Vec3(kTabletScale));
}

void ServiceSelectForm::OnClose() {
    BaseUIForm::OnClose();
    if (BtnOK)
        UIEventListener::RemoveOnClickListener(*BtnOK, {this, &ServiceSelectForm::OnOkClick});
    if (BtnClose) {
        UIEventListener::RemoveOnClickListener(*BtnClose,
                                               {this, &ServiceSelectForm::CloseBtnOnclicke});
    }
}

void ServiceSelectForm::CloseBtnOnclicke(PointerEventData& /*event*/) {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

void ServiceSelectForm::OnOkClick(PointerEventData& /*event*/) {
    GameDataMgr* data = GameDataMgr::Instance();
    if (!data) return;
    const std::array<std::pair<Ref<Toggle>, std::int32_t>, 4> servers{
        {{SerDebug, 1}, {SerPellamDebug, 2}, {SerTest, 3}, {SerRelease, 4}}};
    const std::array<std::pair<Ref<Toggle>, std::int32_t>, 5> sources{
        {{ResLocal, 0}, {ResDebug, 1}, {ResPellamDebug, 2}, {ResTest, 3}, {ResRelease, 4}}};
    if (const auto server = FirstOn(servers)) data->ServiceType = *server;
    if (const auto source = FirstOn(sources)) data->ResourceType = *source;
}

std::string ServiceSelectForm::ReplaceSpaceTxt(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c != '\r' && c != '\n' && c != ' ') out += c;
    }
    return out;
}

}  // namespace plume
