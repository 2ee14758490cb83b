/*
 * Captures the screen into a JPEG in the gallery's folder through a routine spread over two
 * frames. CaptureScreenshot settles the file name and starts CutImage, which draws, waits,
 * encodes, writes and then calls ScanFile. A failure that CutImage catches goes only to the log,
 * because the caller has already been told true. AddWatermark stands apart from that path and
 * works on whatever image it is given.
 */
#include "platform/android/screenshot_manager.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "framework/core/framework_log.h"
#include "framework/shell/game_utility.h"
#include "platform/android/android_helper.h"

namespace plume {

namespace {

constexpr int kWatermarkRightMargin = 10;
constexpr int kWatermarkBottomMargin = 8;

/// A file's own name, which cannot lead out of the camera folder.
bool IsPlainFileName(std::string_view name) {
    // CutImage joins the name with the path operator "/", where "../a.jpg" would climb out and an
    // absolute "/a.jpg" would replace the folder altogether.
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, std::uint8_t alpha) {
    // Adding 127 before the division rounds to the nearest value: 200 towards 100 at alpha 128
    // gives 38200, so 150, where plain division would give 149.
    const int mixed = from * (255 - alpha) + to * alpha;
    return static_cast<std::uint8_t>((mixed + 127) / 255);
}

}  // namespace

bool ScreenShotManager::CaptureScreenshot(std::string_view name) {
    if (!name.empty() && !IsPlainFileName(name)) {
        LOG::Error(fmt::format("a screenshot is not saved as {}: a file name is needed", name),
                   true);
        return false;
    }
    std::string fileName = name.empty() ? "Screenshot_" + GetCurTime() + ".jpg" : std::string(name);
    LOG::Info("图片保存地址" + fileName, true);
    StartRoutine(CutImage(std::move(fileName)));
    return true;
}

std::string ScreenShotManager::GetCurTime() {
    const std::time_t now = static_cast<std::time_t>(Time::UnixMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeText(local);
}

std::string ScreenShotManager::TimeText(const std::tm& time) {
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and 3.
    return fmt::format("{}{}{}{}{}{}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

Image ScreenShotManager::AddWatermark(Image background, const Image& watermark) {
    // On a 100 by 50 background a 20 by 10 watermark takes columns 70 to 89 and rows 32 to 41.
    const int x0 = background.size.x - (watermark.size.x + kWatermarkRightMargin);
    // Rows run from the top, the margin from the bottom.
    const int bottom = background.size.y - 1 - kWatermarkBottomMargin;
    for (int j = 0; j < watermark.size.y; ++j) {
        const int y = bottom - j;
        const int from = watermark.size.y - 1 - j;
        if (y < 0 || y >= background.size.y) continue;
        for (int i = 0; i < watermark.size.x; ++i) {
            const int x = x0 + i;
            if (x < 0 || x >= background.size.x) continue;
            // Four bytes a pixel. The range checks come first, since a negative coordinate would
            // wrap in the unsigned index.
            const std::size_t to = (static_cast<std::size_t>(y) * background.size.x + x) * 4;
            const std::size_t at = (static_cast<std::size_t>(from) * watermark.size.x + i) * 4;
            const std::uint8_t alpha = watermark.pixels[at + 3];
            for (std::size_t channel = 0; channel < 4; ++channel) {
                background.pixels[to + channel] =
                    Blend(background.pixels[to + channel], watermark.pixels[at + channel], alpha);
            }
        }
    }
    return background;
}

void ScreenShotManager::ScanFile(const JavaStrings& path, const JavaStrings& mimeType) {
    auto activity = AndroidHelper::CallStaticMethod<std::shared_ptr<JavaObject>>(kPlayerClass,
                                                                                 "currentActivity");
    AndroidHelper::CallStaticMethod(kPhotoScanner, "ToScanner", std::move(activity), path,
                                    mimeType);
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine ScreenShotManager::CutImage(std::string name) {
    co_await Wait::EndOfFrame();
    Image screen;
    try {
        screen = Renderer::Instance().DrawScreen();
    } catch (const DataError& error) {
        LOG::Error(fmt::format("the screen could not be captured: {}", error.what()), true);
        co_return;
    }
    co_await Wait::NextFrame();

    const std::string& writable = GameUtility::WritablePath();
    // "/storage/emulated/0/Android/data/x/files" is cut to "/storage/emulated/0/", which gives
    // "/storage/emulated/0/DCIM/Camera".
    const std::size_t android = writable.find("Android");
    if (android == std::string::npos) {
        LOG::Error("the screenshot is dropped: no gallery holds " + writable, true);
        co_return;
    }
    const std::filesystem::path folder =
        std::filesystem::path(writable.substr(0, android)) / "DCIM" / "Camera";
    const std::filesystem::path file = folder / name;
    try {
        std::filesystem::create_directories(folder);
        WriteWholeFile(file, EncodeJpeg(screen));
    } catch (const std::exception& error) {
        LOG::Error(
            fmt::format("the screenshot {} could not be saved: {}", file.string(), error.what()),
            true);
        co_return;
    }
    // Reached only once the file is written, so the scanner is not sent to a missing one.
    ScanFile({file.string()}, {"image/jpeg"});
}

}  // namespace plume
