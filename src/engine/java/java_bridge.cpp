#include "engine/java/java_bridge.h"

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/java/java_message_target.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace plume {

JavaBridge::JavaBridge() = default;
JavaBridge::~JavaBridge() = default;

void JavaBridge::RegisterMethod(std::string className, std::string methodName, JavaMethod method) {
    Expect(static_cast<bool>(method), "a registered Java method can be called");
    const std::lock_guard lock(m_mutex);
    m_classes[std::move(className)].insert_or_assign(std::move(methodName), std::move(method));
}

bool JavaBridge::HasClass(std::string_view className) const {
    const std::lock_guard lock(m_mutex);
    return m_classes.find(className) != m_classes.end();
}

bool JavaBridge::HasMethod(std::string_view className, std::string_view methodName) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_classes.find(className);
    return found != m_classes.end() && found->second.find(methodName) != found->second.end();
}

std::optional<JavaValue> JavaBridge::Invoke(std::string_view className, std::string_view methodName,
                                            std::span<const JavaValue> arguments) const {
    JavaMethod method;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_classes.find(className);
        if (found != m_classes.end()) {
            const auto entry = found->second.find(methodName);
            if (entry != found->second.end()) method = entry->second;
        }
    }
    if (!method) {
        LogWarning("no Java method {}.{} is registered", className, methodName);
        return std::nullopt;
    }
    // Outside the lock, so that the method may use the bridge itself.
    try {
        return method(arguments);
    } catch (const detail::JavaSignatureError& mismatch) {
        LogError("Java {}.{} was called wrongly: {}", className, methodName, mismatch.what());
        return std::nullopt;
    }
}

void JavaBridge::SendMessage(std::string nodeName, std::string method, std::string text) {
    const std::lock_guard lock(m_mutex);
    m_messages.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

void JavaBridge::BeginFrame() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(m_mutex);
        messages.swap(m_messages);
    }
    for (const Message& message : messages) Deliver(message);
}

void JavaBridge::Deliver(const Message& message) {
    const Scene* scene = Scene::Existing();
    const Ref<Node> node = scene ? scene->FindByName(message.nodeName) : Ref<Node>();
    if (!node) {
        LogWarning("the message {} found no active node named {}", message.method,
                   message.nodeName);
        return;
    }
    bool taken = false;
    for (const Ref<JavaMessageTarget>& target : node->GetComponents<JavaMessageTarget>()) {
        // A target may destroy what follows it; the handle then reads as empty.
        if (!target) continue;
        Guarded("a Java message",
                [&] { taken = target->ReceiveJavaMessage(message.method, message.text) || taken; });
    }
    if (!taken) {
        LogWarning("node {} has no method {} for a message", message.nodeName, message.method);
    }
}

}  // namespace plume
