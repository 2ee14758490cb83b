#pragma once

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/service.h"
#include "engine/java/java_method.h"
#include "engine/java/java_proxy.h"
#include "engine/java/java_value.h"

namespace plume {

/// The engine's door to the phone's Java side. On a phone it would reach the Java classes
/// themselves; here a host layer registers, under the Java names, the static methods that stand
/// in for them:
///
///     bridge.Register("com.example.Device", "isTablet", [] { return false; });
///     bool tablet = bridge.CallStatic<bool>("com.example.Device", "isTablet");
///
/// The other way, the host calls the game's listeners (`JavaProxy`) and sends messages to named
/// nodes, which arrive on the main thread.
class JavaBridge final : public Service<JavaBridge> {
public:
    JavaBridge();
    ~JavaBridge() override;

    // The host's side.

    /// Registers a static method, replacing one of the same names. The callable takes plain C++
    /// types (see `MakeJavaMethod`); a static field is a method without arguments. Any thread.
    template <class Callable>
    void Register(std::string className, std::string methodName, Callable method) {
        RegisterMethod(std::move(className), std::move(methodName),
                       MakeJavaMethod(std::move(method)));
    }

    /// Queues a message for the first active node of that name, whose `JavaMessageTarget`
    /// components, enabled or not, get it at the start of the next frame. One that nobody takes
    /// is logged. Any thread.
    void SendMessage(std::string nodeName, std::string method, std::string text);

    // The game's side.

    bool HasClass(std::string_view className) const;
    bool HasMethod(std::string_view className, std::string_view methodName) const;

    /// Calls a static method. A class or method that nobody registered, or arguments that it
    /// does not take, are logged and answer none; what the method itself throws reaches the
    /// caller. Any thread; the method runs on the caller's.
    std::optional<JavaValue> Invoke(std::string_view className, std::string_view methodName,
                                    std::span<const JavaValue> arguments) const;

    /// The same with C++ arguments (see `ToJava`) and result. A failed call, or a result of
    /// another type, which is logged too, answers `Result()`.
    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view className, std::string_view methodName,
                      Arguments&&... arguments) const {
        const std::array<JavaValue, sizeof...(Arguments)> values{
            ToJava(std::forward<Arguments>(arguments))...};
        return detail::JavaResultAs<Result>(Invoke(className, methodName, values), className,
                                            methodName);
    }

    /// Delivers the messages that have come, in the order in which they came.
    void BeginFrame() override;

private:
    struct Message {
        std::string nodeName;
        std::string method;
        std::string text;
    };
    using Methods = std::map<std::string, JavaMethod, std::less<>>;

    void RegisterMethod(std::string className, std::string methodName, JavaMethod method);
    void Deliver(const Message& message);

    mutable std::mutex m_mutex;
    std::map<std::string, Methods, std::less<>> m_classes;
    std::vector<Message> m_messages;
};

/// A Java class by its full name, as the game holds it.
class JavaClass {
public:
    explicit JavaClass(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// Whether the host has registered any method of it.
    bool Exists() const { return JavaBridge::Instance().HasClass(m_name); }

    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view method, Arguments&&... arguments) const {
        return JavaBridge::Instance().CallStatic<Result>(m_name, method,
                                                         std::forward<Arguments>(arguments)...);
    }

private:
    std::string m_name;
};

}  // namespace plume
