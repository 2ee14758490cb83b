#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/java/java_message_target.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace plume {

/// Hands Java's answers to the game: Java sends the message "Response" (or "ResponseAsync",
/// which waits half a second first) to the node of this component with the text
/// "<notice>:<payload>", and the callback that waits for that notice runs once with the
/// payload. One lives per run and keeps its node across scenes; a later one destroys its node.
/// Main thread only.
class Messenger final : public Component, public JavaMessageTarget {
public:
    static constexpr std::string_view kTypeName = "Messenger";
    /// How long `ResponseAsync` holds a message back, in seconds of game time.
    static constexpr float kAsyncDelaySeconds = 0.5F;

    using Callback = Delegate<void(const std::string& payload)>;

    /// The registered one, or null.
    static Messenger* Instance() { return instance.Get(); }

    /// Keeps `cb` until the message for `notice` comes; false, keeping the first, when one
    /// already waits for it.
    bool AddListener(int notice, Callback cb);

    /// Runs and forgets the callback of the message's notice with the text after the first
    /// ":". A text without ":", or whose notice is no decimal number, or that nobody waits
    /// for, is dropped.
    void Response(const std::string& msg);
    /// The same, between half a second and one frame later.
    void ResponseAsync(const std::string& msg);

    bool ReceiveJavaMessage(std::string_view method, const std::string& text) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    Routine DeliverLater(std::string msg);

    static inline Ref<Messenger> instance;
    std::map<int, Callback> callback;
};

}  // namespace plume
