/*
 * Makes the part of a Java call that does not depend on the result's type: it finds the method on
 * the bridge, invokes it and turns a failure to match into a `JavaCallError`. The
 * `CallStaticMethod` template converts the arguments before and the result after.
 */
#include "platform/android/android_helper.h"

#include <fmt/core.h>

#include "engine/java/java_bridge.h"

namespace plume {

JavaValue AndroidHelper::Call(std::string_view className, std::string_view methodName,
                              std::span<const JavaValue> arguments) {
    const JavaBridge& bridge = JavaBridge::Instance();
    // Asked separately so that a missing method and unsuitable arguments give different messages.
    if (!bridge.HasMethod(className, methodName)) {
        throw JavaCallError(fmt::format("Java has no method {}.{}", className, methodName));
    }
    // The bridge answers none only when the method does not take these arguments; a method
    // without a result answers null.
    std::optional<JavaValue> result = bridge.Invoke(className, methodName, arguments);
    if (!result) {
        throw JavaCallError(
            fmt::format("Java {}.{} does not take these arguments", className, methodName));
    }
    // `*result` is not a plain local variable, so without the explicit move the value would be
    // copied.
    return std::move(*result);
}

void AndroidHelper::ThrowResultMismatch(std::string_view className, std::string_view methodName,
                                        const JavaValue& result, std::string_view expected) {
    throw JavaCallError(fmt::format("Java {}.{} answered {} where {} was expected", className,
                                    methodName, JavaTypeName(result), expected));
}

JavaBytes AndroidHelper::ReadAssetFileBytes(std::string_view filePath) {
    // In the editor this answers an empty default without reaching `Call`.
    return CallStaticMethod<JavaBytes>(kFileUtils, "ReadAssetFileBytes", filePath);
}

}  // namespace plume
