#include "devtools/debug/debug_forms.h"

#include "ui/forms/form_names.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "devtools/compression/lz4_demo.h"
#include "devtools/debug/log_console.h"
#include "devtools/debug/ui_debug.h"

namespace plume::DebugForms {

void OpenLogConsole() {
    UIWindowMgr::Load();
}

void OpenDebugOverlay() {
    Framework::UIDebug::Open();
    // The developer's LZ4 command, if the settings name one, runs beside the overlay.
    if (CUIManager* forms = CUIManager::Instance()) {
        if (CUIForm* overlay = forms->GetForm(UIFormName::Canvas_Debug)) {
            if (!overlay->GetNode().GetComponent<Lz4Demo>())
                RunDeveloperCommand(overlay->GetNode());
        }
    }
}

}  // namespace plume::DebugForms
