#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/java/java_proxy.h"

// The utility library's callback interfaces, implemented on the game's side: an action of up
// to three arguments (`JAction`) or a function of up to three arguments and a result
// (`JFunc`). Java calls the one method "Invoke", which runs the callback on the thread on which
// Java calls it and answers its result; work for the main thread must be handed over by the
// callback itself. Hand them to Java as `std::shared_ptr`:
//
//     auto onKey = std::make_shared<JFunc::One<bool, int>>([](int code) { return code == 4; });
//
// A callback that is empty does nothing and answers the result type's default.

namespace plume {

namespace detail {

/// The one method of every callback interface.
inline constexpr std::string_view kInvoke = "Invoke";

template <class Result, class... Arguments>
class JavaCallback : public JavaProxy {
public:
    using Callback = std::function<Result(Arguments...)>;

    JavaCallback(std::string_view javaInterface, Callback callback)
        : JavaProxy(std::string(javaInterface)), m_callback(std::move(callback)) {
        Implement(std::string(kInvoke),
                  [this](Arguments... arguments) { return Invoke(std::move(arguments)...); });
    }

    Result Invoke(Arguments... arguments) const {
        if (!m_callback) return Result();
        return m_callback(std::move(arguments)...);
    }

private:
    Callback m_callback;
};

}  // namespace detail

namespace JAction {

/// "com.game.gamelib.event.IAction$Zero": an action without arguments.
class Zero final : public detail::JavaCallback<void> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IAction$Zero";
    explicit Zero(Callback callback) : JavaCallback(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IAction$One": an action of one argument.
template <class T>
class One final : public detail::JavaCallback<void, T> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IAction$One";
    explicit One(typename One::Callback callback)
        : detail::JavaCallback<void, T>(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IAction$Two": an action of two arguments.
template <class T1, class T2>
class Two final : public detail::JavaCallback<void, T1, T2> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IAction$Two";
    explicit Two(typename Two::Callback callback)
        : detail::JavaCallback<void, T1, T2>(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IAction$Three": an action of three arguments.
template <class T1, class T2, class T3>
class Three final : public detail::JavaCallback<void, T1, T2, T3> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IAction$Three";
    explicit Three(typename Three::Callback callback)
        : detail::JavaCallback<void, T1, T2, T3>(kInterface, std::move(callback)) {}
};

}  // namespace JAction

namespace JFunc {

/// "com.game.gamelib.event.IFunc$Zero": a function of no arguments to `R`.
template <class R>
class Zero final : public detail::JavaCallback<R> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IFunc$Zero";
    explicit Zero(typename Zero::Callback callback)
        : detail::JavaCallback<R>(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IFunc$One": a function of one argument to `R`.
template <class R, class T>
class One final : public detail::JavaCallback<R, T> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IFunc$One";
    explicit One(typename One::Callback callback)
        : detail::JavaCallback<R, T>(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IFunc$Two": a function of two arguments to `R`.
template <class R, class T1, class T2>
class Two final : public detail::JavaCallback<R, T1, T2> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IFunc$Two";
    explicit Two(typename Two::Callback callback)
        : detail::JavaCallback<R, T1, T2>(kInterface, std::move(callback)) {}
};

/// "com.game.gamelib.event.IFunc$Three": a function of three arguments to `R`.
template <class R, class T1, class T2, class T3>
class Three final : public detail::JavaCallback<R, T1, T2, T3> {
public:
    static constexpr std::string_view kInterface = "com.game.gamelib.event.IFunc$Three";
    explicit Three(typename Three::Callback callback)
        : detail::JavaCallback<R, T1, T2, T3>(kInterface, std::move(callback)) {}
};

}  // namespace JFunc

}  // namespace plume
