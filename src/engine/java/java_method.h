#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "engine/java/java_value.h"

namespace plume {

/// A method as the bridge calls it: the arguments in Java's order, and the result, or `JavaNull`
/// for none. It throws `detail::JavaSignatureError` for arguments that it does not take.
using JavaMethod = std::function<JavaValue(std::span<const JavaValue>)>;

namespace detail {

template <class Callable>
struct Signature : Signature<decltype(&Callable::operator())> {};
template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
    using ResultType = Result;
    using ParameterTypes = std::tuple<std::remove_cvref_t<Parameters>...>;
};
template <class Class, class Result, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (*)(Parameters...)> {};
template <class Class, class Result, class... Parameters>
struct Signature<Result (Class::*)(Parameters...)> : Signature<Result (*)(Parameters...)> {};

template <class Parameter>
Parameter ArgumentAs(std::span<const JavaValue> arguments, std::size_t index) {
    std::optional<Parameter> argument = FromJava<Parameter>(arguments[index]);
    if (!argument) {
        throw JavaSignatureError(fmt::format("argument {} is {}, where {} is taken", index + 1,
                                             JavaTypeName(arguments[index]),
                                             JavaTypeNameOf<Parameter>()));
    }
    return std::move(*argument);
}

template <class Callable, class Result, class... Parameters, std::size_t... Indices>
JavaValue CallTyped(Callable& callable, std::span<const JavaValue> arguments,
                    std::tuple<Parameters...>*, std::index_sequence<Indices...>) {
    if (arguments.size() != sizeof...(Parameters)) {
        throw JavaSignatureError(fmt::format("{} arguments were given, where {} are taken",
                                             arguments.size(), sizeof...(Parameters)));
    }
    // Braces convert the arguments in order, so the first mismatch is the one reported.
    std::tuple<Parameters...> converted{ArgumentAs<Parameters>(arguments, Indices)...};
    if constexpr (std::is_void_v<Result>) {
        std::apply(callable, std::move(converted));
        return JavaNull{};
    } else {
        return ToJava(std::apply(callable, std::move(converted)));
    }
}

/// Logs that a call answered a value of another type than its caller expects.
void ReportJavaResultMismatch(std::string_view owner, std::string_view method,
                              const JavaValue& result, std::string_view expected);

template <class Result>
Result JavaResultAs(const std::optional<JavaValue>& result, std::string_view owner,
                    std::string_view method) {
    if constexpr (std::is_void_v<Result>) {
        return;
    } else {
        if (!result) return Result();
        std::optional<Result> typed = FromJava<Result>(*result);
        if (typed) return std::move(*typed);
        ReportJavaResultMismatch(owner, method, *result, JavaTypeNameOf<Result>());
        return Result();
    }
}

}  // namespace detail

/// Wraps a function of plain C++ types, such as `[](bool fromAd, int rewards) {...}`, as a
/// `JavaMethod` that converts the arguments with `FromJava` and the result with `ToJava`. A
/// callable that already is one is taken as it is.
template <class Callable>
JavaMethod MakeJavaMethod(Callable callable) {
    if constexpr (std::is_invocable_r_v<JavaValue, Callable&, std::span<const JavaValue>>) {
        return JavaMethod(std::move(callable));
    } else {
        using Traits = detail::Signature<std::decay_t<Callable>>;
        using Parameters = typename Traits::ParameterTypes;
        return [callable = std::move(callable)](std::span<const JavaValue> arguments) mutable {
            return detail::CallTyped<Callable, typename Traits::ResultType>(
                callable, arguments, static_cast<Parameters*>(nullptr),
                std::make_index_sequence<std::tuple_size_v<Parameters>>());
        };
    }
}

}  // namespace plume
