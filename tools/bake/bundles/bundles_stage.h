#pragma once

#include <cstdint>
#include <string_view>

#include "bake/stage.h"

namespace plume::bake {

/// Packs the bundles that "bundles.json" describes, and the configuration that lists them, into
/// "ab/veskAndroid/ui/" of the data, where the app's own folder serves them and from where they
/// are copied to a bundle server. Each bundle holds template files under their asset names and
/// is stored under `BundleHashName` of its name; the configuration is the bundle "e0868074".
void BakeBundles(const StageFolders& folders);

/// The name under which a bundle is stored: 8 hex digits of the CRC-32 of its file name.
std::string BundleHashName(std::string_view filename);

}  // namespace plume::bake
