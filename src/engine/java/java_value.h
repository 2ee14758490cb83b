#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace plume {

class JavaProxy;

/// An object of the host's that the game only hands back to it, such as the phone's activity.
/// The host derives its own.
class JavaObject {
public:
    explicit JavaObject(std::string className) : m_className(std::move(className)) {}
    virtual ~JavaObject() = default;

    const std::string& ClassName() const { return m_className; }

private:
    std::string m_className;
};

/// Java's null: a text, array, listener or object that is not there.
struct JavaNull {
    friend bool operator==(JavaNull, JavaNull) = default;
};

using JavaBytes = std::vector<std::uint8_t>;
using JavaStrings = std::vector<std::string>;

/// One argument or result of a call across the bridge, as Java has it: boolean, int, long,
/// float, String, byte[], String[], a listener that the game implements, or an object of the
/// host's.
using JavaValue =
    std::variant<JavaNull, bool, std::int32_t, std::int64_t, float, std::string, JavaBytes,
                 JavaStrings, std::shared_ptr<JavaProxy>, std::shared_ptr<JavaObject>>;

/// Java's name of the value's type, for messages: "int", "String", an interface's name...
std::string JavaTypeName(const JavaValue& value);

namespace detail {

template <class T>
inline constexpr bool kIsProxy = false;
template <std::derived_from<JavaProxy> P>
inline constexpr bool kIsProxy<std::shared_ptr<P>> = true;

template <class T>
inline constexpr bool kIsObject = false;
template <std::derived_from<JavaObject> O>
inline constexpr bool kIsObject<std::shared_ptr<O>> = true;

template <class T>
struct IsOptionalText : std::false_type {};
template <>
struct IsOptionalText<std::optional<std::string>> : std::true_type {};

/// A Java method was given arguments that it does not take, or gave a result of another type.
class JavaSignatureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace detail

/// The Java value of a C++ one. Integers up to 32 bits become int and 64-bit ones long; a
/// `double` must be made a `float` first, so that no precision goes unnoticed.
template <class T>
JavaValue ToJava(T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::same_as<Plain, JavaValue> || std::same_as<Plain, JavaBytes> ||
                  std::same_as<Plain, JavaStrings>) {
        return std::forward<T>(value);
    } else if constexpr (std::same_as<Plain, bool> || std::same_as<Plain, float>) {
        return value;
    } else if constexpr (std::integral<Plain>) {
        static_assert(std::is_signed_v<Plain>, "Java has no unsigned numbers");
        if constexpr (sizeof(Plain) <= sizeof(std::int32_t)) {
            return static_cast<std::int32_t>(value);
        } else {
            return static_cast<std::int64_t>(value);
        }
    } else if constexpr (std::same_as<Plain, std::nullptr_t> || std::same_as<Plain, JavaNull>) {
        return JavaNull{};
    } else if constexpr (detail::IsOptionalText<Plain>::value) {
        return value ? JavaValue(*std::forward<T>(value)) : JavaValue(JavaNull{});
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (detail::kIsProxy<Plain>) {
        return value ? JavaValue(std::shared_ptr<JavaProxy>(std::forward<T>(value)))
                     : JavaValue(JavaNull{});
    } else if constexpr (detail::kIsObject<Plain>) {
        return value ? JavaValue(std::shared_ptr<JavaObject>(std::forward<T>(value)))
                     : JavaValue(JavaNull{});
    } else {
        static_assert(sizeof(T) == 0, "this type has no Java counterpart");
    }
}

/// The C++ value of a Java one, or none if it is of another type. An int widens to a long;
/// null reads as an empty text, array or pointer, and as none for an optional text.
template <class T>
std::optional<T> FromJava(const JavaValue& value) {
    const bool isNull = std::holds_alternative<JavaNull>(value);
    if constexpr (std::same_as<T, JavaValue>) {
        return value;
    } else if constexpr (std::same_as<T, std::int64_t>) {
        if (const auto* narrow = std::get_if<std::int32_t>(&value)) return *narrow;
        if (const auto* wide = std::get_if<std::int64_t>(&value)) return *wide;
        return std::nullopt;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::int32_t> ||
                         std::same_as<T, float>) {
        if (const auto* held = std::get_if<T>(&value)) return *held;
        return std::nullopt;
    } else if constexpr (detail::IsOptionalText<T>::value) {
        if (isNull) return T();
        if (const auto* text = std::get_if<std::string>(&value)) return T(*text);
        return std::nullopt;
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, JavaBytes> ||
                         std::same_as<T, JavaStrings>) {
        if (isNull) return T();
        if (const auto* held = std::get_if<T>(&value)) return *held;
        return std::nullopt;
    } else if constexpr (detail::kIsProxy<T> || detail::kIsObject<T>) {
        using Base = std::conditional_t<detail::kIsProxy<T>, JavaProxy, JavaObject>;
        if (isNull) return T();
        const auto* held = std::get_if<std::shared_ptr<Base>>(&value);
        if (!held) return std::nullopt;
        T derived = std::dynamic_pointer_cast<typename T::element_type>(*held);
        if (!derived) return std::nullopt;
        return derived;
    } else {
        static_assert(sizeof(T) == 0, "this type has no Java counterpart");
    }
}

/// Java's name of the type that `T` stands for, for messages.
template <class T>
std::string JavaTypeNameOf() {
    if constexpr (std::same_as<T, bool>) return "boolean";
    if constexpr (std::same_as<T, std::int32_t>) return "int";
    if constexpr (std::same_as<T, std::int64_t>) return "long";
    if constexpr (std::same_as<T, float>) return "float";
    if constexpr (std::same_as<T, std::string> || detail::IsOptionalText<T>::value) return "String";
    if constexpr (std::same_as<T, JavaBytes>) return "byte[]";
    if constexpr (std::same_as<T, JavaStrings>) return "String[]";
    if constexpr (detail::kIsProxy<T>) return "a listener";
    if constexpr (detail::kIsObject<T>) return "an object";
    return "any value";
}

}  // namespace plume
