#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "engine/java/java_value.h"
#include "engine/render/image.h"
#include "engine/scene/routine.h"
#include "framework/core/component_singleton.h"

namespace plume {

/// Saves what the screen shows as a JPEG in the phone's camera folder, and has the phone's
/// media scanner index it so that the gallery shows it. The camera folder lies on the storage
/// that holds the app's writable folder: the part of `GameUtility::WritablePath()` before its
/// first "Android", then "DCIM/Camera". Main thread only.
class ScreenShotManager final : public CMonoSingleton<ScreenShotManager> {
public:
    static constexpr std::string_view kTypeName = "ScreenShotManager";
    /// The engine's Java class of the running app, whose static "currentActivity" is the
    /// phone's activity.
    static constexpr std::string_view kPlayerClass = "com.plume.engine.GamePlayer";
    static constexpr std::string_view kPhotoScanner = "com.game.gamelib.Scanner.PhotoScanner";

    /// Captures the screen at the end of this frame and saves it in the next one, as `name`,
    /// or as "Screenshot_" + `GetCurTime()` + ".jpg" when `name` is empty. A name is a file's
    /// name only: one with a separator, or that is "." or "..", is refused and answers false.
    bool CaptureScreenshot(std::string_view name);

    /// The local time now: year, month, day, hour, minute and second joined without
    /// separators or padding, so 2024-03-05 09:07:02 reads "202435972".
    static std::string GetCurTime();
    static std::string TimeText(const std::tm& time);

    /// `background` with `watermark` blended in by the watermark's alpha, 10 pixels from its
    /// right edge and 8 from its bottom; what falls outside is left out.
    static Image AddWatermark(Image background, const Image& watermark);

    /// Asks the phone's media scanner to index the files, each of its MIME type.
    static void ScanFile(const JavaStrings& path, const JavaStrings& mimeType);

private:
    Routine CutImage(std::string name);
};

}  // namespace plume
