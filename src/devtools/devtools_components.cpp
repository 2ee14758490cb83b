/*
 * Registers the developer tools' components by name and supplies the maker of the developer
 * tables.
 */
#include "devtools/devtools_components.h"

#include <memory>
#include <string>

#include "engine/scene/component_registry.h"
#include "devtools/compression/lz4_demo.h"
#include "devtools/debug/log_console.h"
#include "devtools/debug/ui_debug.h"
#include "devtools/debug/ui_test.h"
#include "devtools/dump/ui_dump_res.h"
#include "devtools/forms/demo_stage.h"
#include "devtools/forms/host_report_form.h"
#include "devtools/forms/maine.h"
#include "devtools/forms/service_select_form.h"
#include "devtools/harness/http_test.h"
#include "devtools/tables/xlsx_data.h"

namespace plume {

namespace {

// `T` must have a static `kTypeName`; that text is the name it is registered under, so two types
// must not share one.
template <class T>
void Add(ComponentRegistry& registry) {
    registry.Add<T>(std::string(T::kTypeName));
}

}  // namespace

void RegisterDevtoolsComponents(ComponentRegistry& registry) {
    // The lambda captures nothing, and each call makes a new `XlsxData` that the caller owns.
    DeveloperTables::SetMaker([] { return std::make_unique<XlsxData>(); });
    Add<Lz4Demo>(registry);
    Add<Framework::UIDebug>(registry);
    Add<UITest>(registry);
    Add<UIWindowMgr>(registry);
    Add<LogConsoleWindow>(registry);
    Add<HttpTest>(registry);
    Add<UIDumpRes>(registry);
    Add<UIDumpAB>(registry);
    Add<ServiceSelectForm>(registry);
    Add<Maine>(registry);
    Add<HostReportForm>(registry);
    Add<DemoStage>(registry);
}

}  // namespace plume
