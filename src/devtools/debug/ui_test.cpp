/*
 * Fills the test menu from a table and carries out what its buttons ask for. `Created` copies the
 * template once for each entry of `kTests` and binds the copy's click to that entry's operation.
 * Most operations just hand a form's name to `DeveloperBundles`. The Google SDK form takes a
 * longer path of callbacks: configuration first, then an asynchronous load, then opening. The
 * asset from that load is held in `m_retained` until `Destroyed` lets it go.
 */
#include "devtools/debug/ui_test.h"

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "framework/utilities/scene_utility.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_task.h"
#include "resources/assets/ui_resources.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "ui/forms/ui_utility.h"
#include "devtools/debug/log_console.h"
#include "devtools/forms/developer_bundles.h"

namespace plume {

// The array's size is fixed here and in the header, so a new entry needs both changed. With fewer
// entries than the size, the rest would hold a null operation, and their buttons would call
// through it.
const std::array<UITest::Test, 8> UITest::kTests{{
    {{"显示日志控制台"}, &UITest::ShowWindowConsole},
    {{"资源检测"}, &UITest::AbResCheck},
    {{"Google SDK"}, &UITest::GoogleSDK},
    {{"资源包检测"}, &UITest::AbBundleCheck},
    {{"服务器选择"}, &UITest::ServiceSelect},
    {{"加载测试"}, &UITest::LoadCheck},
    {{"HTTP 测试"}, &UITest::HttpCheck},
    {{"角色演示"}, &UITest::RoleDemo},
}};

void UITest::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("btnClose", btnClose);
    fields.Add("prefabButton", prefabButton);
}

void UITest::Created() {
    if (btnClose) btnClose->onClick.Add({this, &UITest::CloseForm});
    // Without a template the menu has its close button and nothing else.
    if (!prefabButton) return;
    Utility::SetActiveEx(prefabButton, false);
    for (const Test& test : kTests) {
        const Ref<Node> copy = CUIComponent::DuplicateGO(*prefabButton);
        copy->SetName(std::string(test.attribute.name));
        Utility::SetActiveEx(copy, true);
        if (const Ref<Label> caption = copy->GetComponentInChildren<Label>())
            caption->SetText(test.attribute.name);
        if (const Ref<Button> button = copy->GetComponent<Button>()) {
            // Copied out so that the handler holds the member pointer by value and does not refer
            // to the loop's variable.
            const auto operation = test.operation;
            button->onClick.Add({this, [this, operation] { (this->*operation)(); }});
        }
    }
}

void UITest::Destroyed() {
    // Gives back the one hold taken in `OnGoogleSdkLoaded`, under the same referencer, `this`.
    if (m_retained) m_retained->Release(AB::ReferencerOf(this));
    m_retained = nullptr;
}

void UITest::CloseForm() {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

void UITest::ShowWindowConsole() {
    UIWindowMgr* windows = UIWindowMgr::Instance();
    // When the console is already shown, the method ends here and the menu stays open; the menu
    // closes only after a window has been popped up.
    if (windows && windows->IsVisible(UIWindowMgr::kConsoleWindow)) return;
    if (!windows) {
        LOG::Error("UIWindowMgr is not found!!!");
        return;
    }
    windows->PopUpWindow(UIWindowMgr::kConsoleWindow);
    // The menu has done its work, and would stand over the console.
    CloseForm();
}

void UITest::AbResCheck() {
    DeveloperBundles::OpenForm(CUIID::Canvas_Dump_Res);
}

void UITest::AbBundleCheck() {
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_Dump_AB);
}

void UITest::ServiceSelect() {
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_ServiceSelect);
}

void UITest::LoadCheck() {
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_Maine);
}

void UITest::HttpCheck() {
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_HttpTest);
}

void UITest::RoleDemo() {
    DeveloperBundles::OpenForm(DeveloperForms::Canvas_Demo);
}

void UITest::GoogleSDK() {
    // The form lives in the app's debug bundle, which the configuration names.
    DeveloperBundles::WithConfiguration({this, &UITest::LoadGoogleSdk});
}

void UITest::LoadGoogleSdk() {
    // The result comes back through `OnGoogleSdkLoaded`, which opens the form; nothing is opened
    // here.
    AB::ABSystem::ui().bundle.LoadAsync("UITest", AB::enResType::ePrefab, CUIID::Canvas_GoogleSDK,
                                        {this, &UITest::OnGoogleSdkLoaded}, true);
}

void UITest::OnGoogleSdkLoaded(AB::CAsset* asset) {
    // With no asset there is nothing to hold, and the form is not opened.
    if (!asset) return;
    // The button can be clicked again and bring a second load. Only the first asset is retained,
    // which keeps `Retain` and the single `Release` in `Destroyed` in balance; the form is still
    // asked for each time.
    if (!m_retained) {
        asset->Retain(AB::ReferencerOf(this));
        m_retained = asset;
    }
    if (CUIManager* forms = CUIManager::Instance())
        forms->OpenForm(CUIID::Canvas_GoogleSDK, false, false, false);
}

}  // namespace plume
