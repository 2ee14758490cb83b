#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace plume {

/// A class that goes by a name in messages and keys declares it:
///
///     static constexpr std::string_view kTypeName = "CTimerManager";
///
/// The name is part of what callers see, so it is written down rather than asked of the
/// compiler, whose spelling differs from one compiler to the next.
template <class T>
concept NamedType = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <class T>
struct TypeNameOf;

template <NamedType T>
struct TypeNameOf<T> {
    static constexpr std::string_view kValue = T::kTypeName;
};

// The few plain types that serve as arguments of named callbacks.
template <>
struct TypeNameOf<bool> {
    static constexpr std::string_view kValue = "bool";
};
template <>
struct TypeNameOf<int> {
    static constexpr std::string_view kValue = "int";
};
template <>
struct TypeNameOf<std::uint32_t> {
    static constexpr std::string_view kValue = "uint";
};
template <>
struct TypeNameOf<std::int64_t> {
    static constexpr std::string_view kValue = "long";
};
template <>
struct TypeNameOf<float> {
    static constexpr std::string_view kValue = "float";
};
template <>
struct TypeNameOf<double> {
    static constexpr std::string_view kValue = "double";
};
template <>
struct TypeNameOf<std::string> {
    static constexpr std::string_view kValue = "string";
};

/// The declared name of `T`.
template <class T>
constexpr std::string_view TypeName() {
    return TypeNameOf<std::remove_cvref_t<T>>::kValue;
}

}  // namespace plume
