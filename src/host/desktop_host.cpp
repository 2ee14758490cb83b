#include "host/desktop_host.h"

#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/links.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/android_stand_in.h"
#include "host/browser.h"
#include "host/language.h"
#include "host/ranking_stand_in.h"

namespace plume {

namespace {

/// Runs the host's answers at the start of each frame, on the main thread.
class HostAnswerPump final : public Service<HostAnswerPump> {
public:
    void Attach(HostControl& control) { m_control = &control; }
    void BeginFrame() override {
        // Does nothing until a control is attached. Game time is also the clock that Later
        // schedules with, so the two must change together.
        if (m_control) m_control->RunDue(Time::GameTime());
    }

private:
    HostControl* m_control = nullptr;
};

std::string NewRankingKey() {
    constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are included: 62 characters give the indexes 0 to 61, and without the minus 1 a
    // pick could land past the end.
    std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
    std::string key;
    for (int i = 0; i < 8; ++i) key += kDigits[pick(device)];
    return key;
}

/// A proxy to the machine's loopback would see the stand-in's traffic, or fail it.
void BypassProxiesForLoopback() {
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* value = std::getenv(variable);
        const std::string current = value ? value : "";
        if (current.find("127.0.0.1") != std::string::npos) continue;
        const std::string joined = current.empty() ? "127.0.0.1" : current + ",127.0.0.1";
        setenv(variable, joined.c_str(), 1);
    }
}

}  // namespace

HostArgument ListenerArgument(const std::shared_ptr<JavaProxy>& listener) {
    // An absent listener becomes the variant's null, which a recorded call writes as JSON null.
    if (!listener) return nullptr;
    return listener->Interface();
}

void ExpectListener(const std::shared_ptr<JavaProxy>& listener, std::string_view javaInterface) {
    if (!listener) {
        throw detail::JavaSignatureError(fmt::format("a null {} was passed", javaInterface));
    }
    // The names must be equal; a proxy made for a derived interface is refused as well.
    if (listener->Interface() != javaInterface) {
        throw detail::JavaSignatureError(
            fmt::format("{} was passed where {} is taken", listener->Interface(), javaInterface));
    }
}

DesktopHost::DesktopHost(Settings& settings, std::filesystem::path playerFolder)
    : m_playerFolder(std::move(playerFolder)) {
    const std::string locale = DesktopLocale();
    m_options.language = settings.Text("host.lang");
    m_options.country = settings.Text("host.country");
    m_options.debug = settings.Flag("host.debug");
    const std::int64_t version = settings.Number("host.appVersion");
    // Checked while the number is still 64 bits wide, since the cast to int below would change a
    // larger one without notice: 2147483648 would become -2147483648.
    if (version < 1 || version > INT32_MAX) {
        throw DataError(
            fmt::format("host.appVersion must be a version code from 1, not {}", version));
    }
    m_options.appVersion = static_cast<int>(version);
    m_options.appVersionName = settings.Text("host.appVersionName");
    m_options.levelConfig = settings.Text("host.levelConfig");
    m_options.billingReceiver = settings.Text("host.billingReceiver");
    m_options.removeAdsSku = settings.Text("host.removeAdsSku");
    m_options.openLinks = settings.Flag("host.openLinks");
    m_options.notch = settings.Number("screen.safe_inset_top") > 0;
    // The desktop's locale fills in just what the settings leave empty, language and country each
    // on its own.
    if (m_options.language.empty()) m_options.language = HostLanguageOf(locale);
    if (m_options.country.empty()) m_options.country = HostCountryOf(locale);

    if (!settings.Text("ranking.url").empty()) return;
    std::string key = settings.Text("ranking.key");
    if (key.empty()) key = NewRankingKey();
    // Comes before the service is made, because setenv must not run while another thread may be
    // reading the environment.
    BypassProxiesForLoopback();
    try {
        m_ranking = std::make_unique<RankingStandIn>(m_playerFolder, key);
    } catch (const DataError&) {
        // Passed on to the caller, so this failure ends the construction, while the others below
        // cost no more than the ranking.
        throw;
    } catch (const std::exception& error) {
        // The game then finds no service, as a phone without a network does.
        LogError("no ranking service can be served here: {}", error.what());
        return;
    }
    // Reached once the service exists, so a failed start leaves the three settings as they were.
    // The key written here must be the one the service was made with.
    settings.Override("ranking.url=" + m_ranking->Url());
    settings.Override("ranking.caFile=" + m_ranking->AuthorityFile().string());
    settings.Override("ranking.key=" + key);
}

DesktopHost::~DesktopHost() {
    // The opener set in Attach captures this object, so it must not outlive it. A host that was
    // never attached leaves the current opener alone.
    if (m_attached) SetLinkOpener(nullptr);
}

std::string DesktopHost::PhoneState() const {
    nlohmann::ordered_json state;
    state["deviceId"] = m_install.deviceId;
    state["versionCode"] = m_options.appVersion;
    state["versionName"] = m_options.appVersionName;
    state["language"] = m_options.language;
    state["country"] = m_options.country;
    return state.dump();
}

void DesktopHost::Attach() {
    Expect(!m_attached, "the host is attached once");
    m_attached = true;
    const std::int64_t now = Time::UnixMilliseconds();
    // Must come before PhoneState is called below, which takes the device id from this record.
    m_install = InstallRecord::LoadOrCreate(m_playerFolder, now, m_options.appVersion);
    // Gives NetworkTime a start value: if the network is held before any read has passed, the game
    // sees the time of attaching and not 0, which stands for failure.
    m_lastNetworkTime = now;

    JavaBridge& bridge = JavaBridge::Instance();
    RegisterTool(bridge);
    RegisterBaseTool(bridge);
    RegisterServices(bridge);
    m_android = std::make_unique<AndroidStandIn>(
        m_playerFolder, Engine::Current().Setup().dataFolder, m_control, PhoneState());
    m_android->Register(bridge);
    HostAnswerPump::Instance().Attach(m_control);
    SetLinkOpener([this](const std::string& url) { OpenLinkInBrowser(url); });
    LogInfo("the desktop host answers for the phone: language {}, device {}, version {}",
            m_options.language, m_install.deviceId, m_options.appVersion);
}

void DesktopHost::Record(std::string method, std::vector<HostArgument> arguments) {
    m_control.Record({std::move(method), std::move(arguments)});
}

void DesktopHost::Later(std::function<void()> answer) {
    // Asked at game time 12.0, the answer runs in the first frame at or after 12.5.
    m_control.Schedule(Time::GameTime() + kAnswerDelaySeconds, std::move(answer));
}

void DesktopHost::Grant(const std::string& sku) {
    // A repeated purchase of this item does not write the record again, but the billing message
    // below is still sent. The flag is set before storing, so it holds for this run even if the
    // write fails.
    if (sku == m_options.removeAdsSku && !m_install.removesAds) {
        m_install.removesAds = true;
        try {
            m_install.Store(m_playerFolder);
        } catch (const std::filesystem::filesystem_error& error) {
            // The store's own record would keep it on a phone; here it lasts this run.
            LogError("the removal of advertisements cannot be stored: {}", error.what());
        }
    }
    LogInfo("host: the purchase of {} is granted; nothing was paid", sku);
    JavaBridge::Instance().SendMessage(m_options.billingReceiver,
                                       std::string(HostNames::kBillingMessage), sku);
}

std::int64_t DesktopHost::NetworkTime() {
    switch (m_control.Network()) {
        case NetworkAnswer::Pass:
            m_lastNetworkTime = Time::UnixMilliseconds();
            break;
        case NetworkAnswer::Fail:
            // What a host answers that never reached a time server.
            return 0;
        case NetworkAnswer::Hold:
            // The game may read the time often while it is held. The flag lets the first read
            // queue one release, so ten reads leave one held answer and not ten. When the release
            // runs, it clears the flag and moves the time on; a later read that still finds Hold
            // queues a new one.
            if (!m_timeSyncHeld) {
                m_timeSyncHeld = true;
                m_control.Hold([this] {
                    m_timeSyncHeld = false;
                    m_lastNetworkTime = Time::UnixMilliseconds();
                });
            }
            break;
    }
    return m_lastNetworkTime;
}

void DesktopHost::OpenLinkInBrowser(const std::string& url) {
    // Recorded ahead of the check, so a tester sees the request even when links are not opened.
    Record("openLink", {url});
    if (!m_options.openLinks) {
        LogInfo("host: the link {} is not opened, as host.openLinks says", url);
        return;
    }
    OpenInBrowser(url);
}

}  // namespace plume
