#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_control.h"
#include "host/install_record.h"

namespace plume {

class AndroidStandIn;
class JavaBridge;
class JavaProxy;
class RankingStandIn;
class Settings;

/// The Java names of the host layer that the game calls, under which the desktop's stand-in
/// registers itself.
namespace HostNames {

inline constexpr std::string_view kTool =
    "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorTool";
inline constexpr std::string_view kBaseTool =
    "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorBaseTool";
inline constexpr std::string_view kAdCloseListener =
    "com.brosken.dunmarrowfell.quibbleton.base.ad.common.adListener.AdCloseListener";
inline constexpr std::string_view kRewardAdCloseListener =
    "com.brosken.dunmarrowfell.quibbleton.base.ad.common.adListener.RewardAdCloseListener";
inline constexpr std::string_view kUpdateNameListener =
    "com.brosken.dunmarrowfell.quibbleton.base.ranking.listener.UpdateNameListener";
inline constexpr std::string_view kRankingListener =
    "com.brosken.dunmarrowfell.quibbleton.base.ranking.listener.RankingListener";
/// "start"() and "setCollectionEnabled"(boolean) of the analytics service.
inline constexpr std::string_view kAnalytics =
    "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorAnalytics";
/// "checkDependencies"(DependencyListener) of the crash and analytics services: the listener's
/// "onChecked"(boolean available, String status) follows on the main thread.
inline constexpr std::string_view kCrashReports =
    "com.brosken.dunmarrowfell.quibbleton.base.vantor.VantorCrashReports";
inline constexpr std::string_view kDependencyListener =
    "com.brosken.dunmarrowfell.quibbleton.base.vantor.DependencyListener";
/// "hasNotch"(): whether the screen has a cut-out at its top.
inline constexpr std::string_view kNotchHelper = "com.qandreso.notchscreenfit.NotchScreenHelper";
/// The method of the billing message.
inline constexpr std::string_view kBillingMessage = "onDisburseEntitlements";

}  // namespace HostNames

/// The desktop's stand-in for the phone's host layer: advertisements, the store, analytics,
/// network time, the remote level configuration, the device and install information, and the
/// ranking service when no real one is set. It answers as a phone would, after a moment and on
/// the main thread, and sends nothing anywhere: analytics go to the log, purchases cost
/// nothing. `Control()` lets a tester choose the answers and read what the game asked.
///
/// It is made before the engine, whose settings it completes, and attached once the engine
/// runs; it must outlive the engine.
class DesktopHost {
public:
    /// A moment, as long as an advertisement or a store's dialog takes here, in seconds.
    static constexpr double kAnswerDelaySeconds = 0.5;
    /// The reward that a rewarded advertisement watched to the end reports.
    static constexpr int kRewardCount = 1;

    /// Reads the settings "host.*". When "ranking.url" is empty, starts the ranking stand-in
    /// and writes its address, its authority's file and, when none is set, a key made now into
    /// "ranking.url", "ranking.caFile" and "ranking.key"; if it cannot start, that is logged and
    /// the game finds no service. Throws `DataError` for a setting that cannot serve.
    DesktopHost(Settings& settings, std::filesystem::path playerFolder);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    /// With the engine running: reads or makes the install record, registers the Java classes
    /// with the bridge, opens links through the host, and starts answering.
    void Attach();

    HostControl& Control() { return m_control; }
    /// The local ranking service; null when the game talks to a real one.
    const RankingStandIn* Ranking() const { return m_ranking.get(); }
    const InstallRecord& Install() const { return m_install; }
    /// The phone's utility library; there once the host is attached.
    AndroidStandIn& Android() { return *m_android; }

    /// The language text that the host reports.
    const std::string& Language() const { return m_options.language; }

private:
    struct Options {
        std::string language;
        std::string country;
        bool debug = false;
        int appVersion = 0;
        std::string appVersionName;
        std::string levelConfig;
        std::string billingReceiver;
        std::string removeAdsSku;
        bool openLinks = true;
        bool notch = false;
    };

    // One .cpp a Java class.
    void RegisterTool(JavaBridge& bridge);
    void RegisterBaseTool(JavaBridge& bridge);
    void RegisterServices(JavaBridge& bridge);

    /// The app's information, as the phone's state reports it: JSON.
    std::string PhoneState() const;
    void Record(std::string method, std::vector<HostArgument> arguments);
    /// An answer after a moment.
    void Later(std::function<void()> answer);
    void Grant(const std::string& sku);
    std::int64_t NetworkTime();
    void OpenLinkInBrowser(const std::string& url);

    std::filesystem::path m_playerFolder;
    Options m_options;
    std::unique_ptr<RankingStandIn> m_ranking;
    InstallRecord m_install;
    HostControl m_control;
    /// After the control, which it records in.
    std::unique_ptr<AndroidStandIn> m_android;
    std::int64_t m_lastNetworkTime = 0;
    bool m_timeSyncHeld = false;
    bool m_attached = false;
};

/// A listener as the host records it: the name of its Java interface, or null.
HostArgument ListenerArgument(const std::shared_ptr<JavaProxy>& listener);

/// Checks that the game passed a listener of the interface, as Java's types would; throws the
/// bridge's signature error otherwise.
void ExpectListener(const std::shared_ptr<JavaProxy>& listener, std::string_view javaInterface);

}  // namespace plume
