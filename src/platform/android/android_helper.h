#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/java/java_value.h"
#include "framework/shell/game_utility.h"

namespace plume {

/// A call into Java that could not be made: no such class or method, arguments that it does
/// not take, or a result of another type than the caller asked for.
class JavaCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls static methods of the phone's Java classes by class and method name, for the
/// utility library. Unlike the game's host bridges it catches nothing: a missing class or
/// method is a `JavaCallError`, and what Java throws reaches the caller as it is. In the
/// editor (`GameUtility::isEditorMode`) nothing is called and the type's default is answered.
///
///     int granted = AndroidHelper::CallStaticMethod<int>(kUtils, "CheckSelfPermission", name);
///
/// Any thread; the method runs on the caller's.
class AndroidHelper {
public:
    static constexpr std::string_view kFileUtils = "com.game.gamelib.io.FileUtils";

    /// Booleans and numbers go as Java's, listeners as the interfaces they implement.
    template <class Result = void, class... Arguments>
    static Result CallStaticMethod(std::string_view className, std::string_view methodName,
                                   Arguments&&... arguments) {
        if (GameUtility::isEditorMode()) return Result();
        const std::array<JavaValue, sizeof...(Arguments)> values{
            ToJava(std::forward<Arguments>(arguments))...};
        JavaValue result = Call(className, methodName, values);
        if constexpr (!std::is_void_v<Result>) {
            std::optional<Result> typed = FromJava<Result>(result);
            if (!typed)
                ThrowResultMismatch(className, methodName, result, JavaTypeNameOf<Result>());
            return std::move(*typed);
        }
    }

    /// The bytes of a file inside the app's package, by its path there.
    static JavaBytes ReadAssetFileBytes(std::string_view filePath);

private:
    static JavaValue Call(std::string_view className, std::string_view methodName,
                          std::span<const JavaValue> arguments);
    [[noreturn]] static void ThrowResultMismatch(std::string_view className,
                                                 std::string_view methodName,
                                                 const JavaValue& result,
                                                 std::string_view expected);
};

}  // namespace plume
