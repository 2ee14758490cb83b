#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/java/java_proxy.h"
#include "host/desktop_host.h"

namespace plume::test {

/// A desktop host over a player folder of its own, attached to an engine on a stepped clock, as
/// the program starts them. Links are only recorded, and no ranking stand-in starts unless a
/// test asks for one by emptying "ranking.url".
class HostRun {
public:
    explicit HostRun(std::vector<std::string> settings = {}) { Start(std::move(settings)); }

    /// Quits and starts again over the same folder, as the next run of the game.
    void Restart(std::vector<std::string> settings = {}) {
        engine.reset();
        host.reset();
        Start(std::move(settings));
    }

    /// Runs frames of 1/60 s for so many seconds.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        clock.Advance();
        engine->RunFrame();
    }

    TemporaryFolder folder;
    SteppedClock clock;
    std::unique_ptr<DesktopHost> host;
    /// After the host, which must outlive it.
    std::unique_ptr<Engine> engine;

private:
    void Start(std::vector<std::string> overrides) {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override("ranking.url=https://ranking.invalid");
        settings.Override("ranking.key=Plume#01");
        settings.Override("host.openLinks=false");
        for (const std::string& assignment : overrides) settings.Override(assignment);
        host = std::make_unique<DesktopHost>(settings, folder.Path());
        engine = std::make_unique<Engine>(EngineSetup{data, folder.Path(), std::move(settings), 1},
                                          clock);
        host->Attach();
    }
};

/// A listener of the game's, which counts every call that reaches it.
class CountingListener : public JavaProxy {
public:
    struct Close {
        bool fromAd;
        int rewardCount;
        bool onMainThread;
    };

    /// A listener of an interface whose "adClose" takes (boolean) or (boolean, int).
    CountingListener(std::string_view javaInterface, bool rewarded)
        : JavaProxy(std::string(javaInterface)) {
        const auto mainThread = std::this_thread::get_id();
        if (rewarded) {
            Implement("adClose", [this, mainThread](bool fromAd, int rewardCount) {
                closes.push_back({fromAd, rewardCount, std::this_thread::get_id() == mainThread});
            });
        } else {
            Implement("adClose", [this, mainThread](bool fromAd) {
                closes.push_back({fromAd, -1, std::this_thread::get_id() == mainThread});
            });
        }
    }

    std::vector<Close> closes;
};

}  // namespace plume::test
