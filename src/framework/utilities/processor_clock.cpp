/*
 * Reads the clock of cpu0 from the Linux cpufreq files. The current, maximum and minimum getters
 * differ only in the path they pass to GetCpuClock, which reads the file again on each call, so
 * nothing is cached.
 */
#include "framework/utilities/processor_clock.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace plume::Utility {

namespace {

constexpr int kKilohertzPerMegahertz = 1000;

}  // namespace

int GetCpuClock(std::string_view path) {
    const std::optional<std::string> content = getFileContent(path);
    if (!content) return 0;
    // The kernel ends the value with a line break, which is trimmed before parsing.
    const std::optional<int> kilohertz = ParseInt(Trim(*content));
    // The fraction is dropped: 1804800 kHz gives 1804.
    return kilohertz ? *kilohertz / kKilohertzPerMegahertz : 0;
}

int GetCpuCurrentClock() {
    return GetCpuClock("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq");
}

int GetCpuMaxClock() {
    return GetCpuClock("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
}

int GetCpuMinClock() {
    return GetCpuClock("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_min_freq");
}

std::optional<std::string> getFileContent(std::string_view path) {
    std::optional<std::string> content = ReadWholeFile(std::filesystem::path(std::string(path)));
    // On a system without these files, each query logs one error and its clock comes out as 0.
    if (!content) WriteLog(Severity::Error, "Could not read " + std::string(path));
    return content;
}

}  // namespace plume::Utility
