#include "engine/java/java_proxy.h"

#include <algorithm>

#include "engine/core/log.h"

namespace plume {

bool JavaProxy::Implements(std::string_view method) const {
    return std::any_of(m_methods.begin(), m_methods.end(),
                       [method](const auto& entry) { return entry.first == method; });
}

std::optional<JavaValue> JavaProxy::Invoke(std::string_view method,
                                           std::span<const JavaValue> arguments) const {
    const auto found = std::find_if(m_methods.begin(), m_methods.end(),
                                    [method](const auto& entry) { return entry.first == method; });
    if (found == m_methods.end()) {
        LogError("the listener of {} has no method {}", m_interface, method);
        return std::nullopt;
    }
    try {
        return found->second(arguments);
    } catch (const detail::JavaSignatureError& mismatch) {
        LogError("the listener {}.{} was called wrongly: {}", m_interface, method, mismatch.what());
        return std::nullopt;
    }
}

void JavaProxy::ImplementMethod(std::string method, JavaMethod implementation) {
    const auto found = std::find_if(m_methods.begin(), m_methods.end(),
                                    [&method](const auto& entry) { return entry.first == method; });
    if (found != m_methods.end()) {
        found->second = std::move(implementation);
    } else {
        m_methods.emplace_back(std::move(method), std::move(implementation));
    }
}

JavaRunnable::JavaRunnable(std::function<void()> run) : JavaProxy("java.lang.Runnable") {
    Implement("run", [run = std::move(run)] {
        if (run) run();
    });
}

}  // namespace plume
