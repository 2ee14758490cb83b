/*
 * Passes messages from Java to one-shot listeners, each filed under a notice number. Immediate and
 * delayed messages both end in `Response`, which removes the listener and then calls it. A single
 * instance survives scene changes.
 */
#include "platform/android/messenger.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace plume {

void Messenger::Created() {
    // A second messenger destroys its own node and leaves the first in place.
    if (instance) {
        GetNode().Destroy();
        return;
    }
    instance = Ref<Messenger>(this);
    Scene::Instance().KeepAcrossScenes(GetNode());
}

void Messenger::Destroyed() {
    // The test keeps a duplicate's end from clearing the real instance.
    if (instance.Get() == this) instance = nullptr;
}

bool Messenger::AddListener(int notice, Callback cb) {
    // A notice already waited for keeps its first callback, and the answer is false.
    return callback.try_emplace(notice, std::move(cb)).second;
}

void Messenger::Response(const std::string& msg) {
    // "7:a:b" gives notice 7 the text "a:b"; a message with no colon, number or listener is
    // dropped.
    const std::size_t colon = msg.find(':');
    if (colon == std::string::npos) return;
    const std::optional<int> notice = ParseInt(std::string_view(msg).substr(0, colon));
    if (!notice) return;
    const auto found = callback.find(*notice);
    if (found == callback.end()) return;
    // Taken out first, so that the callback may wait for the same notice again.
    const Callback cb = std::move(found->second);
    callback.erase(found);
    cb(msg.substr(colon + 1));
}

void Messenger::ResponseAsync(const std::string& msg) {
    StartRoutine(DeliverLater(msg));
}

// Takes the message by value, because a reference could dangle once the coroutine is suspended.
Routine Messenger::DeliverLater(std::string msg) {
    float waited = 0;
    while (waited < kAsyncDelaySeconds) {
        waited = std::min(waited + Time::DeltaTime(), kAsyncDelaySeconds);
        co_await Wait::NextFrame();
    }
    Response(msg);
}

bool Messenger::ReceiveJavaMessage(std::string_view method, const std::string& text) {
    if (method == "Response") {
        Response(text);
    } else if (method == "ResponseAsync") {
        ResponseAsync(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace plume
