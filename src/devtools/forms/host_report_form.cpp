#include "devtools/forms/host_report_form.h"

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "platform/host/ads_bridge.h"
#include "platform/host/analytics_bridge.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "ui/input/ui_event_listener.h"
#include "ui/text/localization_manager.h"

namespace plume {

void HostReportForm::OnOpen() {
    BaseUIForm::OnOpen();
    const Node& root = GetNode();
    const Ref<Node> report = root.Find("Canvas/Frame/Report");
    ReportText = report ? report->GetComponent<Label>() : Ref<Label>();
    BtnClose = root.Find("Canvas/Frame/Close");
    if (ReportText) ReportText->SetText(Report());
    if (BtnClose)
        UIEventListener::AddOnClickListener(*BtnClose, {this, &HostReportForm::CloseBtnOnclicke});
}

void HostReportForm::OnClose() {
    BaseUIForm::OnClose();
    if (BtnClose)
        UIEventListener::RemoveOnClickListener(*BtnClose,
                                               {this, &HostReportForm::CloseBtnOnclicke});
}

std::string HostReportForm::Report() {
    return fmt::format(
        "appVersion: {}\nappRawVersion: {}\nappVersionName: {}\nisDebug: {}\nmobileId: {}\n"
        "isRemoveAdsUser: {}\nnetTimeStamp: {}\nlanguage: {}",
        DirarOdidIze::AppVersion(), DirarOdidIze::AppRawVersion(), DirarOdidIze::AppVersionName(),
        DirarOdidIze::IsDebug(), DirarOdidIze::MobileId(), RadirAza::IsRemoveAdsUser(),
        RadirAza::GetNetTimeStamp(),
        LocalizationManager::NameOf(LocalizationManager::Instance().CurrentLanguage()));
}

void HostReportForm::CloseBtnOnclicke(PointerEventData& /*event*/) {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

}  // namespace plume
