#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The processor's clock as the system files tell it.
namespace plume::Utility {

/// The whole number in the file, taken as kilohertz, in megahertz; 0 if there is none.
int GetCpuClock(std::string_view path);
int GetCpuCurrentClock();
int GetCpuMaxClock();
int GetCpuMinClock();

/// The file's whole text; a failure is logged and gives none.
std::optional<std::string> getFileContent(std::string_view path);

/// Phones vibrate; this machine does not.
inline void VibrateHelper() {}

}  // namespace plume::Utility
