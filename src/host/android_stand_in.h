#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_control.h"
#include "host/host_thread.h"

namespace plume {

class JavaBridge;
class JavaProxy;

/// The Java names of the phone's utility library and of the engine's app class.
namespace AndroidNames {

inline constexpr std::string_view kUtils = "com.game.gamelib.utils.AndroidUtils";
inline constexpr std::string_view kFileUtils = "com.game.gamelib.io.FileUtils";
inline constexpr std::string_view kPhotoScanner = "com.game.gamelib.Scanner.PhotoScanner";
/// Its static "currentActivity" is the app's activity.
inline constexpr std::string_view kPlayer = "com.plume.engine.GamePlayer";
inline constexpr std::string_view kActivity = "android.app.Activity";
inline constexpr std::string_view kAction0 = "com.game.gamelib.event.IAction$Zero";
inline constexpr std::string_view kAction1 = "com.game.gamelib.event.IAction$One";
inline constexpr std::string_view kAction3 = "com.game.gamelib.event.IAction$Three";
inline constexpr std::string_view kFunc1 = "com.game.gamelib.event.IFunc$One";
inline constexpr std::string_view kRunnable = "java.lang.Runnable";
/// The folder of the player's folder that stands for the phone's gallery.
inline constexpr std::string_view kPicturesFolder = "Pictures";

}  // namespace AndroidNames

/// The desktop's stand-in for the phone's utility library. The app's package is the program's
/// data folder, which is only read; files are copied into the player's folder and nowhere
/// else; the gallery is the folder "Pictures" of the player's folder; every permission is
/// granted, since a desktop asks none; the phone's state is the app's information from the
/// settings; and a dialog is pressed at once. The listeners that the game hands over are
/// called on a thread of the stand-in's own, as a phone calls them, and the desktop's Escape
/// key is the phone's back key.
class AndroidStandIn {
public:
    /// `phoneState` is what "ReadtPhoneState" answers.
    AndroidStandIn(std::filesystem::path playerFolder, std::filesystem::path packageFolder,
                   HostControl& control, std::string phoneState);
    AndroidStandIn(const AndroidStandIn&) = delete;
    AndroidStandIn& operator=(const AndroidStandIn&) = delete;
    ~AndroidStandIn();

    /// Registers the library's classes, and starts listening for the back key. Once the
    /// running engine ends, the stand-in's thread has ended too.
    void Register(JavaBridge& bridge);

    // What the phone tells the game, through the listeners that the game registered; each
    // call is answered on the stand-in's thread.

    /// Whether the game took the key; false when it registered no key listener. Waits for
    /// the answer.
    bool PressKey(int keyCode);
    void SendPause(bool paused);
    void SendPermissionsResult(int requestCode, std::string permissions, int grantResults);

    /// Waits until the stand-in's thread has answered everything asked of it so far.
    void WaitIdle() { m_thread.WaitIdle(); }
    /// Stops the stand-in's thread; nothing is answered any more.
    void Stop() { m_thread.Stop(); }

    /// What a restart does: by default the program starts itself again in place of this run.
    void SetRestart(std::function<void()> restart) { m_restart = std::move(restart); }

    std::filesystem::path PicturesFolder() const {
        return m_playerFolder / AndroidNames::kPicturesFolder;
    }

private:
    void RegisterUtils(JavaBridge& bridge);
    void RegisterFiles(JavaBridge& bridge);
    void Record(std::string method, std::vector<HostArgument> arguments);
    /// Where the player's folder holds `path`; throws if it would lie outside.
    std::filesystem::path InPlayerFolder(std::string_view path) const;
    /// Where the package holds `path`; throws if it would lie outside.
    std::filesystem::path InPackage(std::string_view path) const;
    std::string SaveToGallery(const std::string& fileName);

    std::filesystem::path m_playerFolder;
    std::filesystem::path m_packageFolder;
    HostControl& m_control;
    std::string m_phoneState;
    std::function<void()> m_restart;

    std::mutex m_listenersMutex;
    std::shared_ptr<JavaProxy> m_permissionsListener;
    std::shared_ptr<JavaProxy> m_keyListener;
    std::shared_ptr<JavaProxy> m_pauseListener;

    /// Last, so that it ends before what its jobs use.
    HostThread m_thread;
};

}  // namespace plume
