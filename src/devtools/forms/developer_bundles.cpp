#include "devtools/forms/developer_bundles.h"

#include <string>
#include <vector>

#include "framework/core/framework_log.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/bundle_config.h"
#include "resources/assets/ui_resources.h"
#include "ui/forms/ui_manager.h"

namespace plume::DeveloperBundles {

namespace {

/// What waits for the configuration to load.
std::vector<Action>& Waiting() {
    static std::vector<Action> waiting;
    return waiting;
}
bool s_loading = false;

void OpenNow(std::string_view path) {
    if (CUIManager* forms = CUIManager::Instance()) forms->OpenForm(path, false, false, false);
}

void OnConfig(bool taken) {
    s_loading = false;
    std::vector<Action> waiting = std::move(Waiting());
    Waiting().clear();
    if (!taken) {
        LOG::Error("开发者资源包配置加载失败", false);
        return;
    }
    for (const Action& then : waiting) then();
}

}  // namespace

void OpenForm(std::string_view path) {
    WithConfiguration({kNoOwner, [form = std::string(path)] { OpenNow(form); }});
}

void WithConfiguration(Action then) {
    AB::AbUISystem& ui = AB::ABSystem::ui();
    if (ui.bundle.resConfig) {
        then();
        return;
    }
    Waiting().push_back(std::move(then));
    if (s_loading) return;
    s_loading = true;
    // The developer forms ship with the app, so they are read from its folder whatever server
    // the resource mode names.
    AB::AbUtility::OverrideUri(AB::AbUtility::abReadonlyPath());
    AB::AbUtility::loadType = AB::enLoadType::eFile;
    ui.LoadBundleConfig({kNoOwner, &OnConfig});
}

}  // namespace plume::DeveloperBundles
