/*
 * Forwards one call to a static Java method, with no `GameFlags` check before it.
 */
#include "platform/host/android_utils.h"

#include "engine/java/java_bridge.h"

namespace plume::Framework {

void AndroidUtils::CloseSplash() {
    JavaBridge::Instance().CallStatic<void>(kJavaClass, "CloseSplash");
}

}  // namespace plume::Framework
