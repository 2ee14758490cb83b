#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/java/java_method.h"
#include "engine/java/java_value.h"

namespace plume {

/// A game-side object that implements a Java interface, so that it can be passed to the host
/// as a listener: the host calls its methods by name. A subclass names the interface and
/// implements its methods in its constructor:
///
///     class CloseListener : public JavaProxy {
///     public:
///         CloseListener() : JavaProxy("com.example.CloseListener") {
///             Implement("closed", [this](bool byUser) { Close(byUser); });
///         }
///     };
///
/// The host holds it through a `std::shared_ptr` for as long as it may call it. Methods run on
/// the thread on which the host calls them; work for the main thread must be handed over.
class JavaProxy : public Object {
public:
    explicit JavaProxy(std::string javaInterface) : m_interface(std::move(javaInterface)) {}

    /// The full Java name of the interface, such as "java.lang.Runnable".
    const std::string& Interface() const { return m_interface; }

    bool Implements(std::string_view method) const;

    /// The host's side of a call. A method that the proxy lacks, or arguments that it does not
    /// take, are logged and answer none; what the method itself throws reaches the caller.
    std::optional<JavaValue> Invoke(std::string_view method,
                                    std::span<const JavaValue> arguments) const;

    /// The same with C++ arguments and result; a failed call answers `Result()`.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) const;

protected:
    /// Only from the constructor, since the host may call from any thread. A second method of
    /// the same name replaces the first: Java's overloads are not told apart.
    template <class Callable>
    void Implement(std::string method, Callable callable) {
        ImplementMethod(std::move(method), MakeJavaMethod(std::move(callable)));
    }

private:
    void ImplementMethod(std::string method, JavaMethod implementation);

    std::string m_interface;
    std::vector<std::pair<std::string, JavaMethod>> m_methods;
};

/// The proxy of "java.lang.Runnable", whose one method "run" runs the action.
class JavaRunnable final : public JavaProxy {
public:
    explicit JavaRunnable(std::function<void()> run);
};

template <class Result, class... Arguments>
Result JavaProxy::Call(std::string_view method, Arguments&&... arguments) const {
    const std::array<JavaValue, sizeof...(Arguments)> values{
        ToJava(std::forward<Arguments>(arguments))...};
    return detail::JavaResultAs<Result>(Invoke(method, values), m_interface, method);
}

}  // namespace plume
