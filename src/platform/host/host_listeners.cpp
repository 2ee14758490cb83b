/*
 * Connects the Java method `adClose` of each listener interface to a C++ callback. A constructor
 * registers a lambda under that name, the lambda forwards to the member function, and that
 * function passes the arguments on if its flag was still unset.
 */
#include "platform/host/host_listeners.h"

namespace plume {

AdCloseListener::AdCloseListener(Callback callback)
    : JavaProxy(kInterface), _callback(std::move(callback)) {
    // The lambda holds a plain `this`, so it may run only while the listener is alive.
    Implement("adClose", [this](bool fromAd) { adClose(fromAd); });
}

void AdCloseListener::adClose(bool fromAd) {
    // `exchange` sets the flag and returns its old value: the first call gets false and goes on, a
    // second gets true and stops. As the flag is set before the callback runs, a call made from
    // inside the callback stops here too.
    if (_closed.exchange(true)) return;
    _callback(fromAd);
}

RewardAdCloseListener::RewardAdCloseListener(Callback callback)
    : JavaProxy(kInterface), _callback(std::move(callback)) {
    Implement("adClose",
              [this](bool fromAd, std::int32_t rewardCount) { adClose(fromAd, rewardCount); });
}

void RewardAdCloseListener::adClose(bool fromAd, std::int32_t rewardCount) {
    if (_closed.exchange(true)) return;
    _callback(fromAd, rewardCount);
}

UpdateNameListener::UpdateNameListener(Callback callback)
    : JavaProxy(kInterface), _callback(std::move(callback)) {
    Implement("adClose", [this](bool isSucces) { adClose(isSucces); });
}

void UpdateNameListener::adClose(bool isSucces) {
    if (_closed.exchange(true)) return;
    _callback(isSucces);
}

RankingListener::RankingListener(Callback callback)
    : JavaProxy(kInterface), _callback(std::move(callback)) {
    Implement("adClose", [this](std::string json) { adClose(json); });
}

void RankingListener::adClose(const std::string& json) {
    if (_closed.exchange(true)) return;
    _callback(json);
}

}  // namespace plume
