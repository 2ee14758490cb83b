/*
 * Forwards the game's requests to static Java methods and brings Java's notifications back to the
 * main thread. The operations run `Init` first, directly or through `CallUtils`, so the three
 * handlers are registered before a request goes out. Those handlers run on Java's threads and
 * leave their work to `OnMainThread`. `RequestPermissions` differs from the other requests: after
 * `Init` it only raises an event inside the game.
 */
#include "platform/android/android_utils.h"

#include <utility>

#include <fmt/core.h>

#include "framework/core/framework_log.h"
#include "framework/events/event_names.h"
#include "framework/events/event_router.h"
#include "framework/shell/game_framework.h"
#include "framework/timers/timer_manager.h"
#include "platform/android/android_helper.h"

namespace plume::Framework {

namespace {

using Notice = std::function<void()>;

// `Result` comes first so that a caller can name it alone, as in `CallUtils<int>`, while the
// argument types are deduced.
template <class Result = void, class... Arguments>
Result CallUtils(std::string_view method, Arguments&&... arguments) {
    AndroidUtils::Init();
    return AndroidHelper::CallStaticMethod<Result>(AndroidUtils::kJavaClass, method,
                                                   std::forward<Arguments>(arguments)...);
}

/// Brings a notice from Java's thread to the main thread, at the next frame.
void OnMainThread(Notice notice) {
    // Without a timer manager there is no main-thread queue to use, and the notice is dropped.
    CTimerManager* timers = CTimerManager::Instance();
    if (!timers) return;
    timers->AddTimer(0, 1, {kNoOwner, [notice = std::move(notice)](int) { notice(); }});
}

}  // namespace

void AndroidUtils::Init() {
    if (bInit) return;
    // Set before the registrations, so an `Init` reached while they run returns at once.
    bInit = true;
    // Calls `AndroidHelper` directly, since `CallUtils` would come back to `Init`. Each listener's
    // type arguments must match the parameters of the handler it wraps.
    const auto call = [](std::string_view method, auto listener) {
        AndroidHelper::CallStaticMethod(kJavaClass, method, std::move(listener));
    };
    call("AddRequestPermissionsResult",
         std::make_shared<JAction::Three<int, std::string, int>>(&OnRequestPermissionsResult));
    call("AddKeyDownNotify", std::make_shared<JFunc::One<bool, int>>(&OnAddKeyDownNotify));
    call("OnApplicationPause", std::make_shared<JAction::One<bool>>(&OnApplicationPause));
}

void AndroidUtils::CopyAssets(std::string_view src, std::string_view dst) {
    // `CallUtils` names `kJavaClass`, but this method belongs to the file utilities, so `Init` is
    // called by hand.
    Init();
    AndroidHelper::CallStaticMethod(AndroidHelper::kFileUtils, "CopyAssets", src, dst);
}

void AndroidUtils::CopyAssetsSync(std::string_view src, std::string_view dst,
                                  std::shared_ptr<JavaRunnable> callback) {
    Init();
    AndroidHelper::CallStaticMethod(AndroidHelper::kFileUtils, "CopyAssetsSync", src, dst,
                                    std::move(callback));
}

void AndroidUtils::Reboot() {
    CallUtils("Reboot");
}

void AndroidUtils::Reboot2(int delayMS) {
    CallUtils("Reboot2", delayMS);
}

void AndroidUtils::RequestFloatViewPermission() {
    CallUtils("RequestFloatViewPermission");
}

int AndroidUtils::CheckSelfPermission(std::string_view strPermissions) {
    // In the editor the answer is 0, the default of `int`, which is Android's value for a granted
    // permission.
    return CallUtils<int>("CheckSelfPermission", strPermissions);
}

void AndroidUtils::RequestPermissions(int reqPerCode, std::string_view strPermissions) {
    Init();
    // With no router, the request is not announced and the caller is not told. Receivers must
    // expect an int, a `std::string` and an int; the text is passed as an owned string, not as a
    // view of the caller's buffer.
    if (EventRouter* router = EventRouter::Instance()) {
        router->BroadCastEvent(CEventID::ON_ANDROID_PERMISSION_REQ, reqPerCode,
                               std::string(strPermissions), 0);
    }
}

void AndroidUtils::SaveImageToGallery(std::string_view fileName, std::string_view description,
                                      std::function<void(std::string)> callback) {
    // An empty `callback` does no harm: the wrapper tests it before calling.
    CallUtils("SaveImageToGallery", fileName, description,
              std::make_shared<JAction::One<std::string>>(std::move(callback)));
}

void AndroidUtils::CloseSplash() {
    CallUtils("CloseSplash");
}

std::string AndroidUtils::ReadtPhoneState() {
    return CallUtils<std::string>("ReadtPhoneState");
}

void AndroidUtils::ShowDialog(std::string_view strTitle, std::string_view strMsg,
                              std::string_view positiveButtonTitle,
                              std::shared_ptr<JAction::Zero> onOkClick) {
    CallUtils("ShowDialog", strTitle, strMsg, positiveButtonTitle, std::move(onOkClick));
}

void AndroidUtils::OnRequestPermissionsResult(int requestCode, std::string permissions,
                                              int grantResults) {
    // The line is formatted here, on Java's thread, so the closure owns its text and refers to
    // none of the arguments.
    OnMainThread(
        [line = fmt::format("requestCode = {} permissions = {} grantResults ={}", requestCode,
                            permissions, grantResults)] { LOG::Error(line, true); });
}

bool AndroidUtils::OnAddKeyDownNotify(int code) {
    // Other keys return before anything is logged or queued.
    if (code != AndroidKeyCode::KEYCODE_BACK) return false;
    LOG::Error("拦截android返回键", true);
    // The back key means nothing in the game; taking it keeps Android from closing the app.
    OnMainThread([] {});
    // Java gets this answer at once, without waiting for the main thread.
    return true;
}

void AndroidUtils::OnApplicationPause(bool pauseStatus) {
    // A pause is logged and ends there; a return (false) is logged and then passed on. The
    // framework is looked up when the timer fires, not when Java calls, and may be null by then.
    OnMainThread([pauseStatus] {
        LOG::Error(fmt::format("进入后台:{}", pauseStatus ? "True" : "False"), true);
        if (pauseStatus) return;
        if (GameFramework* framework = GameFramework::Instance()) {
            framework->OnAndroidApplicationWillEnterForeground("");
        }
    });
}

}  // namespace plume::Framework
