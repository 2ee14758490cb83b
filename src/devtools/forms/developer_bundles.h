#pragma once

#include <string_view>

#include "engine/core/delegate.h"

namespace plume {

/// The developer forms of the app's debug bundle, beside the resource dump panel's
/// `CUIID::Canvas_Dump_Res`.
struct DeveloperForms {
    static constexpr std::string_view Canvas_Dump_AB =
        "assets/gamecore/bundle/debug/UI/Canvas_Dump_AB.prefab";
    static constexpr std::string_view Canvas_ServiceSelect =
        "assets/gamecore/bundle/debug/UI/Canvas_ServiceSelect.prefab";
    static constexpr std::string_view Canvas_Maine =
        "assets/gamecore/bundle/debug/UI/Canvas_Maine.prefab";
    static constexpr std::string_view Canvas_HttpTest =
        "assets/gamecore/bundle/debug/UI/Canvas_HttpTest.prefab";
    static constexpr std::string_view Canvas_Demo =
        "assets/gamecore/bundle/debug/UI/Canvas_Demo.prefab";
};

/// Opens the developer forms that ship in the app's own bundles. The first call loads the
/// bundle configuration from the app's folder, reading bundles as files from then on; a form
/// asked for meanwhile opens once it has loaded. A configuration or a form that is missing is
/// logged, and nothing opens.
namespace DeveloperBundles {

void OpenForm(std::string_view path);
/// Runs `then` once the configuration has loaded: at once if it has, never if it fails.
void WithConfiguration(Action then);

}  // namespace DeveloperBundles

}  // namespace plume
