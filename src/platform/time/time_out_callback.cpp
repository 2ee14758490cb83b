/*
 * Keeps one callback and runs it on demand; setting another replaces it.
 */
#include "platform/time/time_out_callback.h"

#include "framework/core/framework_log.h"

namespace plume {

void TimeOutDealwith::TimeDealWith([[maybe_unused]] Component* component, Action callBack,
                                   [[maybe_unused]] int timeOutNamber) {
    CallBack = std::move(callBack);
}

// The callback is not cleared here after it runs.
void TimeOutDealwith::TimeFinish() {
    CallBack();
    Log::Error("超时了====");
}

}  // namespace plume
