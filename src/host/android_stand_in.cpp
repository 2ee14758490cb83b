#include "host/android_stand_in.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/desktop_host.h"
#include "host/process_restart.h"

namespace plume {

namespace {

/// Android's back key.
constexpr int kBackKey = 4;
/// Android's answer of a granted permission.
constexpr int kPermissionGranted = 0;

/// The Escape key stands for the back key, and the stand-in's thread ends with the engine.
class AndroidKeyPump final : public Service<AndroidKeyPump> {
public:
    ~AndroidKeyPump() override {
        if (m_standIn) m_standIn->Stop();
    }
    void Attach(AndroidStandIn& standIn) { m_standIn = &standIn; }
    void BeforeTick() override {
        if (!m_standIn) return;
        for (const InputEvent& event : Input::Instance().Events()) {
            const auto* key = std::get_if<KeyInput>(&event);
            if (key && key->key == Key::Escape && key->down && !key->repeat) {
                m_standIn->PressKey(kBackKey);
            }
        }
    }

private:
    AndroidStandIn* m_standIn = nullptr;
};

/// The phone's app activity, which the game only hands back.
std::shared_ptr<JavaObject> TheActivity() {
    static const auto activity = std::make_shared<JavaObject>(std::string(AndroidNames::kActivity));
    return activity;
}

/// A path that stays inside its folder: relative, without "..".
std::filesystem::path Inside(const std::filesystem::path& folder, std::string_view path,
                             std::string_view what) {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error(fmt::format("{} lies outside {}", path, what));
    }
    return folder / relative;
}

/// The first name of the folder that no file has yet: "shot.jpg", "shot (2).jpg"...
std::filesystem::path FreeName(const std::filesystem::path& folder,
                               const std::filesystem::path& name) {
    std::filesystem::path candidate = folder / name;
    for (int number = 2; std::filesystem::exists(candidate); ++number) {
        candidate = folder / fmt::format("{} ({}){}", name.stem().string(), number,
                                         name.extension().string());
    }
    return candidate;
}

}  // namespace

AndroidStandIn::AndroidStandIn(std::filesystem::path playerFolder,
                               std::filesystem::path packageFolder, HostControl& control,
                               std::string phoneState)
    : m_playerFolder(std::move(playerFolder)),
      m_packageFolder(std::move(packageFolder)),
      m_control(control),
      m_phoneState(std::move(phoneState)),
      m_restart(&RestartProgram) {}

AndroidStandIn::~AndroidStandIn() {
    m_thread.Stop();
}

void AndroidStandIn::Register(JavaBridge& bridge) {
    RegisterUtils(bridge);
    RegisterFiles(bridge);
    AndroidKeyPump::Instance().Attach(*this);
}

void AndroidStandIn::Record(std::string method, std::vector<HostArgument> arguments) {
    m_control.Record({std::move(method), std::move(arguments)});
}

std::filesystem::path AndroidStandIn::InPlayerFolder(std::string_view path) const {
    const std::filesystem::path given(path);
    if (!given.is_absolute()) return Inside(m_playerFolder, path, "the player's folder");
    // The game passes its own writable folder joined with a name.
    const std::filesystem::path relative =
        given.lexically_normal().lexically_relative(m_playerFolder.lexically_normal());
    return Inside(m_playerFolder, relative.string(), "the player's folder");
}

std::filesystem::path AndroidStandIn::InPackage(std::string_view path) const {
    return Inside(m_packageFolder, path, "the app's package");
}

bool AndroidStandIn::PressKey(int keyCode) {
    std::shared_ptr<JavaProxy> listener;
    {
        const std::lock_guard lock(m_listenersMutex);
        listener = m_keyListener;
    }
    if (!listener) return false;
    auto taken = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = taken->get_future();
    m_thread.Post([listener, keyCode, taken = std::move(taken)] {
        try {
            taken->set_value(listener->Call<bool>("Invoke", keyCode));
        } catch (...) {
            taken->set_exception(std::current_exception());
        }
    });
    // A stopped thread drops the job, and with it the promise, which then reports a break.
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return false;
    }
}

void AndroidStandIn::SendPause(bool paused) {
    std::shared_ptr<JavaProxy> listener;
    {
        const std::lock_guard lock(m_listenersMutex);
        listener = m_pauseListener;
    }
    if (listener) m_thread.Post([listener, paused] { listener->Call("Invoke", paused); });
}

void AndroidStandIn::SendPermissionsResult(int requestCode, std::string permissions,
                                           int grantResults) {
    std::shared_ptr<JavaProxy> listener;
    {
        const std::lock_guard lock(m_listenersMutex);
        listener = m_permissionsListener;
    }
    if (!listener) return;
    m_thread.Post([listener, requestCode, permissions = std::move(permissions), grantResults] {
        listener->Call("Invoke", requestCode, permissions, grantResults);
    });
}

void AndroidStandIn::RegisterUtils(JavaBridge& bridge) {
    const std::string utils(AndroidNames::kUtils);
    const auto keep = [this, &bridge, &utils](const char* method, std::string_view javaInterface,
                                              std::shared_ptr<JavaProxy> AndroidStandIn::*slot) {
        bridge.Register(utils, method,
                        [this, method, javaInterface, slot](std::shared_ptr<JavaProxy> listener) {
                            ExpectListener(listener, javaInterface);
                            Record(method, {ListenerArgument(listener)});
                            const std::lock_guard lock(m_listenersMutex);
                            this->*slot = std::move(listener);
                        });
    };
    keep("AddRequestPermissionsResult", AndroidNames::kAction3,
         &AndroidStandIn::m_permissionsListener);
    keep("AddKeyDownNotify", AndroidNames::kFunc1, &AndroidStandIn::m_keyListener);
    keep("OnApplicationPause", AndroidNames::kAction1, &AndroidStandIn::m_pauseListener);

    bridge.Register(utils, "Reboot", [this] {
        Record("Reboot", {});
        m_control.Schedule(Time::GameTime(), [this] { m_restart(); });
    });
    bridge.Register(utils, "Reboot2", [this](std::int32_t delayMS) {
        Record("Reboot2", {std::int64_t{delayMS}});
        const double delaySeconds = std::max(delayMS, 0) / 1000.0;
        m_control.Schedule(Time::GameTime() + delaySeconds, [this] { m_restart(); });
    });
    bridge.Register(utils, "RequestFloatViewPermission", [this] {
        Record("RequestFloatViewPermission", {});
        LogInfo("host: a desktop window may be drawn over others without asking");
    });
    bridge.Register(utils, "CheckSelfPermission", [this](std::string permission) {
        Record("CheckSelfPermission", {permission});
        return kPermissionGranted;
    });
    bridge.Register(
        utils, "SaveImageToGallery",
        [this](std::string fileName, std::string description, std::shared_ptr<JavaProxy> listener) {
            ExpectListener(listener, AndroidNames::kAction1);
            Record("SaveImageToGallery", {fileName, description, ListenerArgument(listener)});
            m_thread.Post([this, fileName = std::move(fileName), listener] {
                listener->Call("Invoke", SaveToGallery(fileName));
            });
        });
    bridge.Register(utils, "CloseSplash", [this] { Record("CloseSplash", {}); });
    bridge.Register(utils, "ReadtPhoneState", [this] {
        Record("ReadtPhoneState", {});
        return m_phoneState;
    });
    bridge.Register(utils, "ShowDialog",
                    [this](std::string title, std::string message, std::string button,
                           std::shared_ptr<JavaProxy> listener) {
                        ExpectListener(listener, AndroidNames::kAction0);
                        Record("ShowDialog", {title, message, button, ListenerArgument(listener)});
                        LogInfo("host: the dialog \"{}\" says \"{}\"; its button \"{}\" is pressed",
                                title, message, button);
                        m_thread.Post([listener] { listener->Call("Invoke"); });
                    });

    bridge.Register(std::string(AndroidNames::kPlayer), "currentActivity",
                    [] { return TheActivity(); });
}

std::string AndroidStandIn::SaveToGallery(const std::string& fileName) {
    try {
        const std::filesystem::path source = InPlayerFolder(fileName);
        const std::filesystem::path folder = PicturesFolder();
        std::filesystem::create_directories(folder);
        const std::filesystem::path saved = FreeName(folder, source.filename());
        std::filesystem::copy_file(source, saved);
        LogInfo("host: the picture {} is in the gallery as {}", fileName, saved.string());
        return saved.string();
    } catch (const std::exception& error) {
        LogError("host: the picture {} could not be saved to the gallery: {}", fileName,
                 error.what());
        return {};
    }
}

void AndroidStandIn::RegisterFiles(JavaBridge& bridge) {
    const std::string files(AndroidNames::kFileUtils);
    bridge.Register(files, "ReadAssetFileBytes", [this](std::string path) {
        Record("ReadAssetFileBytes", {path});
        const std::optional<std::string> bytes = ReadWholeFile(InPackage(path));
        if (!bytes) throw std::runtime_error(fmt::format("the package holds no file {}", path));
        return JavaBytes(bytes->begin(), bytes->end());
    });
    const auto copy = [this](const std::string& src, const std::string& dst) {
        const std::filesystem::path from = InPackage(src);
        const std::filesystem::path to = InPlayerFolder(dst);
        if (!std::filesystem::exists(from)) {
            throw std::runtime_error(fmt::format("the package holds no {}", src));
        }
        if (to.has_parent_path()) std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    };
    bridge.Register(files, "CopyAssets", [this, copy](std::string src, std::string dst) {
        Record("CopyAssets", {src, dst});
        copy(src, dst);
    });
    bridge.Register(
        files, "CopyAssetsSync",
        [this, copy](std::string src, std::string dst, std::shared_ptr<JavaProxy> callback) {
            ExpectListener(callback, AndroidNames::kRunnable);
            Record("CopyAssetsSync", {src, dst, ListenerArgument(callback)});
            m_thread.Post([copy, src = std::move(src), dst = std::move(dst), callback] {
                try {
                    copy(src, dst);
                } catch (const std::exception& error) {
                    LogError("host: {} could not be copied to {}: {}", src, dst, error.what());
                }
                // The caller waits for the end of the copy, whether it worked or not.
                callback->Call("run");
            });
        });

    bridge.Register(
        std::string(AndroidNames::kPhotoScanner), "ToScanner",
        [this](std::shared_ptr<JavaObject> activity, JavaStrings paths, JavaStrings mimeTypes) {
            if (!activity || paths.size() != mimeTypes.size()) {
                throw detail::JavaSignatureError(
                    "the scanner takes the activity and a type for every file");
            }
            for (std::size_t i = 0; i < paths.size(); ++i) {
                Record("ToScanner", {paths[i], mimeTypes[i]});
                LogInfo("host: the gallery shows {} ({})", paths[i], mimeTypes[i]);
            }
        });
}

}  // namespace plume
