#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/java/java_proxy.h"
#include "platform/android/java_callbacks.h"

namespace plume::Framework {

/// The phone's utility library: permissions, the back key, pause notices, restarts, the
/// overlay permission, the gallery, the splash screen, the phone's state, dialogs and the
/// files of the app's package. The first use of any operation registers the game's three
/// notifications with Java (`Init`). Each call goes through `AndroidHelper`, so what fails in
/// Java reaches the caller. Main thread, except for the notifications.
class AndroidUtils {
public:
    static constexpr std::string_view kJavaClass = "com.game.gamelib.utils.AndroidUtils";

    static constexpr std::string_view READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr std::string_view CAMERA = "android.permission.CAMERA";

    struct AndroidKeyCode {
        /// Android's back key.
        static constexpr int KEYCODE_BACK = 4;
    };

    /// Registers the permission results, the key notices and the pause notices with Java,
    /// once a run; later calls do nothing.
    static void Init();
    static bool IsInitialised() { return bInit; }

    /// Copies a file or folder of the app's package to `dst`.
    static void CopyAssets(std::string_view src, std::string_view dst);
    /// The same, and then Java runs `callback` on its own thread.
    static void CopyAssetsSync(std::string_view src, std::string_view dst,
                               std::shared_ptr<JavaRunnable> callback);
    /// Restarts the app.
    static void Reboot();
    /// Restarts the app after so many milliseconds.
    static void Reboot2(int delayMS);
    /// Asks the player to let the app draw over other apps.
    static void RequestFloatViewPermission();
    /// `PackageManager::PERMISSION_GRANTED` or `PERMISSION_DENIED`.
    static int CheckSelfPermission(std::string_view strPermissions);
    /// Asks nothing of Java: announces `CEventID::ON_ANDROID_PERMISSION_REQ` on the event
    /// router with (reqPerCode, strPermissions, 0), for whoever asks the player.
    static void RequestPermissions(int reqPerCode, std::string_view strPermissions);
    /// Adds the picture file to the phone's gallery; Java then calls `callback` on its own
    /// thread with the path of the picture in the gallery, or "" when it could not be saved.
    static void SaveImageToGallery(std::string_view fileName, std::string_view description,
                                   std::function<void(std::string)> callback);
    /// Takes the launch screen away.
    static void CloseSplash();
    /// The phone's state, as Java reports it.
    static std::string ReadtPhoneState();
    /// Always false: the game hears of pauses through the notices instead.
    static bool isAppActivityPause() { return false; }
    /// Shows a dialog with one button; Java calls `onOkClick` on its own thread once the
    /// player has pressed it.
    static void ShowDialog(std::string_view strTitle, std::string_view strMsg,
                           std::string_view positiveButtonTitle,
                           std::shared_ptr<JAction::Zero> onOkClick);

    // What Java calls, on any of its threads. Each reaches the game through a timer of 0 ms,
    // whose handler runs on the main thread at the next frame.

    /// Logs the result of a permission request.
    static void OnRequestPermissionsResult(int requestCode, std::string permissions,
                                           int grantResults);
    /// Answers whether the game takes the key: it takes the back key, which then does nothing,
    /// and leaves every other.
    static bool OnAddKeyDownNotify(int code);
    /// Logs the pause; coming back to the foreground tells the framework too.
    static void OnApplicationPause(bool pauseStatus);

private:
    static inline bool bInit = false;
};

}  // namespace plume::Framework
