/*
 * Start-up stores the two folder paths, the mode flags and the main thread's id in static members,
 * which the getters read from then on. The rest are stateless helpers, apart from the screen
 * tests. Those share one cached ratio and one flag, so the flag holds the answer of whichever test
 * ran last. The thread count is worked out by a function of plain numbers, and the shorter
 * overload feeds it the device's values.
 */
#include "framework/shell/game_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "framework/core/device.h"
#include "framework/core/framework_log.h"

namespace plume {

namespace {

// Ends the folder in "/" so that callers can append a file name directly: "data" gives "data/",
// "data/" stays as it is, and an empty path gives "/".
std::string FolderText(const std::filesystem::path& folder) {
    std::string text = folder.generic_string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace

void GameUtility::OnGameStartUp(const std::filesystem::path& readonlyFolder,
                                const std::filesystem::path& writableFolder) {
    Init(readonlyFolder, writableFolder);
}

void GameUtility::Init(const std::filesystem::path& readonlyFolder,
                       const std::filesystem::path& writableFolder) {
    s_readonlyPath = FolderText(readonlyFolder);
    s_isDebugMode = true;
    s_isEditorMode = false;
    // This overload throws when the folder cannot be made. The writable path, the thread id and
    // the log start are then not reached.
    std::filesystem::create_directories(writableFolder);
    s_writablePath = FolderText(writableFolder);
    s_mainThreadId = std::this_thread::get_id();
    Logger::Start();
}

std::string GameUtility::GetPath(std::string_view path) {
    std::error_code error;
    // A failure goes into `error` and no further, so the returned path is no proof that the folder
    // exists.
    std::filesystem::create_directories(std::filesystem::path(path), error);
    return std::string(path);
}

std::string GameUtility::NormalizerDir(std::string_view dir) {
    std::string normal;
    for (const char c : dir) {
        const bool separator = c == '/' || c == '\\';
        if (!separator) {
            // Looking at the last character written, not the last one read, folds mixed runs too:
            // "a\\/b//" gives "a/b/".
            normal += c;
        } else if (normal.empty() || normal.back() != '/') {
            normal += '/';
        }
    }
    return normal;
}

float GameUtility::AspectRatio() {
    // A negative value means not measured yet. Later changes of the screen's size do not alter the
    // kept ratio.
    if (s_aspectRatio < 0) {
        s_aspectRatio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        LOG::Info(fmt::format("--AspectRatio-->{}", s_aspectRatio));
    }
    return s_aspectRatio;
}

bool GameUtility::IpadAspectRatio() {
    // The float is widened before the comparison. A 1200 x 2000 screen gives the float nearest
    // 0.6, which lies slightly above the double 0.6, so it passes.
    s_ipadAspectRatio = static_cast<double>(AspectRatio()) > 0.6;
    return s_ipadAspectRatio;
}

bool GameUtility::IsLongScreen() {
    s_ipadAspectRatio = static_cast<double>(AspectRatio()) < 0.53;
    return s_ipadAspectRatio;
}

std::string GameUtility::FormatBytes(float size) {
    static constexpr std::array<std::string_view, 6> kUnits{"B", "KB", "MB", "GB", "TB", "PB"};
    constexpr float kStep = 1024;
    float amount = std::fabs(size);
    std::size_t unit = 0;
    // The second condition keeps `unit` inside the table, so huge sizes stay in PB. The unit is
    // chosen before rounding: 1048575 prints as "1024.00KB".
    while (amount >= kStep && unit + 1 < kUnits.size()) {
        amount *= 1 / kStep;
        ++unit;
    }
    return fmt::format("{}{:.2f}{}", size < 0 ? "-" : "", amount, kUnits[unit]);
}

void GameUtility::_SetActive(Node* node, bool bActive) {
    if (node && node->IsActiveSelf() != bActive) node->SetActive(bActive);
}

int GameUtility::CalculateThreadCount(enThreadCount count) {
    return CalculateThreadCount(count, Device::ProcessorCount(), Device::MemoryMegabytes());
}

int GameUtility::CalculateThreadCount(enThreadCount count, int processors, int memoryMegabytes) {
    if (count != enThreadCount::AutomaticLowLoad && count != enThreadCount::AutomaticHighLoad) {
        return static_cast<int>(count);
    }
    const int cores = std::max(1, processors);
    int memory = memoryMegabytes;
    if (memory <= 0) {
        LOG::Error(
            "Machine reporting that is has <= 0 bytes of RAM. This is definitely not true, "
            "assuming 1 GiB");
        // The assumed value falls under the limits for small memory below, so at most two threads
        // result.
        memory = 1024;
    }
    if (cores < 2 || memory <= 512) return 0;
    if (count == enThreadCount::AutomaticHighLoad)
        return memory <= 1024 ? std::min(cores, 2) : cores;
    // With 4096 MB, 16 processors give 6 threads here and 16 under high load; with 1024 MB both
    // give 2.
    int threads = std::max(1, cores / 2);
    if (memory <= 1024) threads = std::min(threads, 2);
    return std::min(threads, 6);
}

std::shared_ptr<Texture> GameUtility::Snapshoot(const Camera& camera, int w, int h) {
    Image picture = Renderer::Instance().DrawCamera(camera, IVec2(w, h));
    return std::make_shared<Texture>(picture.size, PixelFormat::Rgba8, std::move(picture.pixels));
}

}  // namespace plume
