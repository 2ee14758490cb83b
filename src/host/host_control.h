#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plume {

/// How the stand-in's advertisements end.
enum class AdAnswer {
    /// Watched to the end: a rewarded one pays.
    Reward,
    /// Closed early, or none could be shown: the listener hears of it, with no reward.
    Skip,
    /// Still showing, until `HostControl::DeliverHeld`.
    Hold,
};

/// How the stand-in's store ends a purchase.
enum class BillingAnswer {
    Grant,
    /// The player backed out: nothing comes back, as from a phone's store.
    Cancel,
    /// Still in the store's dialog, until `HostControl::DeliverHeld`.
    Hold,
};

/// How the stand-in's network services answer: network time and the services' check.
enum class NetworkAnswer {
    /// The network time is the wall clock, and the services are available.
    Pass,
    /// The network time reads 0, as from a host that never reached a time server, and the
    /// services are unavailable.
    Fail,
    /// No answer yet: the network time stands still at its last answer, and a check waits.
    Hold,
};

/// One argument of a recorded call; a listener is recorded as the name of its Java interface.
using HostArgument = std::variant<std::nullptr_t, bool, std::int64_t, std::string>;

/// A call that the game made of the host: the Java method's name and its arguments in Java's
/// order.
struct HostCall {
    std::string method;
    std::vector<HostArgument> arguments;

    /// {"method": ..., "args": [...]}, on one line.
    std::string ToJson() const;
};

/// What a tester, or the scripted player, steers the stand-in with: how the outside answers from
/// now on, and what the game asked of it. At first everything succeeds. Main thread only, except
/// where a call says otherwise.
class HostControl {
public:
    AdAnswer Ads() const { return m_ads; }
    BillingAnswer Billing() const { return m_billing; }
    NetworkAnswer Network() const { return m_network; }

    void SetAds(AdAnswer answer) { m_ads = answer; }
    void SetBilling(BillingAnswer answer) { m_billing = answer; }
    void SetNetwork(NetworkAnswer answer) { m_network = answer; }

    /// An answer that arrives at the first `RunDue` at or after `dueAt`, in seconds of game time.
    void Schedule(double dueAt, std::function<void()> answer);
    /// Keeps a successful answer back until `DeliverHeld`.
    void Hold(std::function<void()> answer);
    /// Lets every held answer arrive at the next `RunDue`, in the order in which they were held.
    void DeliverHeld();
    std::size_t HeldCount() const { return m_held.size(); }
    /// Whether an answer is scheduled or held.
    bool IsIdle() const { return m_scheduled.empty() && m_held.empty(); }

    /// Runs the answers that are due, in the order of their times; an answer may schedule more,
    /// which wait for a later run. The host runs it at the start of each frame.
    void RunDue(double now);

    /// Any thread.
    void Record(HostCall call);
    /// The calls since the last time they were taken, oldest first. Any thread.
    std::vector<HostCall> TakeCalls();

private:
    AdAnswer m_ads = AdAnswer::Reward;
    BillingAnswer m_billing = BillingAnswer::Grant;
    NetworkAnswer m_network = NetworkAnswer::Pass;
    struct Scheduled {
        double dueAt;
        std::function<void()> answer;
    };
    std::vector<Scheduled> m_scheduled;
    std::vector<std::function<void()>> m_held;

    std::mutex m_callsMutex;
    std::vector<HostCall> m_calls;
};

}  // namespace plume
