#pragma once

#include <any>
#include <string_view>

#include "engine/core/ref.h"
#include "framework/shell/game_framework.h"

namespace plume {

class Fields;

/// The framework component of the game: it makes the framework's managers in their order, goes
/// to the loading state, pumps the managers every frame, and destroys them in their order when
/// the app quits. The first scene carries it.
class GameFrameworkImpl final : public GameFramework {
public:
    static constexpr std::string_view kTypeName = "GameFrameworkImpl";

    static GameFrameworkImpl* Instance() { return s_instance.Get(); }
    static GameFrameworkImpl* getInstance() { return Instance(); }

    void Describe(Fields& fields) override;

    /// Makes the managers.
    void Initialize();
    /// Switches the per-frame work on and enters the first game state.
    void SetSystemPreparedDone();
    void CheckIsNewInstall();
    /// Destroys the managers in their order; pending timers never fire.
    void TearDown();

    void RecordCurReadProgress() {}
    void RecordCurReadProgressHandler(const std::any& arg);

    /// Copied to the log's forwarding by the launch state.
    bool debugForwardToVantor = false;
    bool isShowDebugPanel = false;
    /// Copied to the app's data: the debug flag, the service and the resource environment.
    bool isDubug = true;
    int DefSerType = 1;
    int DefResType = 1;

protected:
    void Init() override;
    void PrepareGameSystem() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Quitting() override;

private:
    static inline Ref<GameFrameworkImpl> s_instance;
};

}  // namespace plume
