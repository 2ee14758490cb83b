#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/settings/quality_settings.h"

/// Guesses a quality tier from the name of the graphics chip and the device's model.
namespace plume::DetectRenderQuality {

/// The chip's tier, which a known model may then override.
enGameRenderQuality check_Android(std::string_view gpuName, std::string_view deviceModel,
                                  int memoryMegabytes);
/// Low below 1500 MB of memory; otherwise by the chip family of the name's first piece.
enGameRenderQuality checkGPU_Android(std::string_view gpuName, int memoryMegabytes);
// Each looks at the pieces after the first.
enGameRenderQuality checkGPU_Adreno(std::span<const std::string> tokens);
enGameRenderQuality checkGPU_PowerVR(std::span<const std::string> tokens);
enGameRenderQuality checkGPU_Mali(std::span<const std::string> tokens);
enGameRenderQuality checkGPU_Tegra(std::span<const std::string> tokens);
/// Overrides the tier for a few known models.
void checkDevice_Android(std::string_view deviceModel, enGameRenderQuality& q);

/// The decimal integer, with an optional sign; none counts as 0. False, with 0, for anything
/// else.
bool TryGetInt(int& val, std::optional<std::string_view> str);

}  // namespace plume::DetectRenderQuality
