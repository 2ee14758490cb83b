/*
 * Resets the fields that asset and bundle tasks share, so that a pooled task carries nothing over.
 */
#include "resources/assets/load_task.h"

namespace plume::AB {

void AbTask::Clear() {
    abConfigItem = nullptr;
    abConfig.reset();
    woker = nullptr;
    strError.clear();
    mIsDone = false;
}

}  // namespace plume::AB
