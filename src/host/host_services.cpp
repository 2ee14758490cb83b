// The stand-in's analytics and crash services and its notch helper.

#include "engine/core/log.h"
#include "engine/java/java_bridge.h"
#include "engine/java/java_proxy.h"
#include "host/desktop_host.h"

namespace plume {

// Answers Java calls by class and method name, through handlers that keep a pointer to this host,
// so none may run once the host is gone.
void DesktopHost::RegisterServices(JavaBridge& bridge) {
    const std::string analytics(HostNames::kAnalytics);
    bridge.Register(analytics, "start", [this] {
        Record("start", {});
        LogInfo("analytics started; its events stay in this log");
    });
    bridge.Register(analytics, "setCollectionEnabled", [this](bool enabled) {
        Record("setCollectionEnabled", {enabled});
        LogInfo("analytics collection {}; nothing leaves this machine", enabled ? "on" : "off");
    });

    bridge.Register(std::string(HostNames::kCrashReports), "checkDependencies",
                    [this](std::shared_ptr<JavaProxy> listener) {
                        ExpectListener(listener, HostNames::kDependencyListener);
                        Record("checkDependencies", {ListenerArgument(listener)});
                        // Shares ownership of the listener, so that the proxy lives until a queued
                        // or held answer has run. The second argument repeats the flag as text.
                        const auto answer = [listener](bool available) {
                            listener->Call("onChecked", available,
                                           std::string(available ? "available" : "unavailable"));
                        };
                        // The setting is read when the call arrives, so a later change leaves an
                        // answer that is already queued as it was.
                        switch (m_control.Network()) {
                            case NetworkAnswer::Pass:
                                Later([answer] { answer(true); });
                                break;
                            case NetworkAnswer::Fail:
                                Later([answer] { answer(false); });
                                break;
                            case NetworkAnswer::Hold:
                                // Nothing is queued here: the listener hears nothing until the
                                // held answer is run, and then it hears true.
                                m_control.Hold([answer] { answer(true); });
                                break;
                        }
                    });

    bridge.Register(std::string(HostNames::kNotchHelper), "hasNotch", [this] {
        Record("hasNotch", {});
        return m_options.notch;
    });
}

}  // namespace plume
