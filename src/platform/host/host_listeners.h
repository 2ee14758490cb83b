#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "engine/java/java_proxy.h"

// The game's listeners that the host calls back when an advertisement, a ranking request or a
// rename ends. Each runs its action at most once, however often the host calls it, so a
// screen's button is unlocked and a reward granted once. Make a fresh one for every request and
// hand it to the host as a `std::shared_ptr`. The host calls them on the main thread.

namespace plume {

/// The end of an interstitial advertisement.
class AdCloseListener final : public JavaProxy {
public:
    static constexpr const char* kInterface =
        "com.brosken.dunmarrowfell.quibbleton.base.ad.common.adListener.AdCloseListener";
    using Callback = Delegate<void(bool fromAd)>;

    explicit AdCloseListener(Callback callback);
    void adClose(bool fromAd);

private:
    Callback _callback;
    std::atomic<bool> _closed = false;
};

/// The end of a rewarded advertisement; a `rewardCount` above 0 means that it was earned.
class RewardAdCloseListener final : public JavaProxy {
public:
    static constexpr const char* kInterface =
        "com.brosken.dunmarrowfell.quibbleton.base.ad.common.adListener.RewardAdCloseListener";
    using Callback = Delegate<void(bool fromAd, std::int32_t rewardCount)>;

    explicit RewardAdCloseListener(Callback callback);
    void adClose(bool fromAd, std::int32_t rewardCount);

private:
    Callback _callback;
    std::atomic<bool> _closed = false;
};

/// The end of a rename that the host made.
class UpdateNameListener final : public JavaProxy {
public:
    static constexpr const char* kInterface =
        "com.brosken.dunmarrowfell.quibbleton.base.ranking.listener.UpdateNameListener";
    using Callback = Delegate<void(bool isSucces)>;

    explicit UpdateNameListener(Callback callback);
    void adClose(bool isSucces);

private:
    Callback _callback;
    std::atomic<bool> _closed = false;
};

/// The ranking list that the host fetched, as JSON.
class RankingListener final : public JavaProxy {
public:
    static constexpr const char* kInterface =
        "com.brosken.dunmarrowfell.quibbleton.base.ranking.listener.RankingListener";
    using Callback = Delegate<void(const std::string& json)>;

    explicit RankingListener(Callback callback);
    void adClose(const std::string& json);

private:
    Callback _callback;
    std::atomic<bool> _closed = false;
};

}  // namespace plume
