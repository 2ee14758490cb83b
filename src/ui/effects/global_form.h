#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "framework/core/component_singleton.h"

namespace plume {

/// The scene's one holder of the touch effect, which stays off until someone switches it on.
class GlobalForm final : public CMonoSingleton<GlobalForm> {
public:
    static constexpr std::string_view kTypeName = "GlobalForm";

    Ref<Node> touchEffect;

    void DisableTouchEffect();
    void EnableTouchEffect();

    void Describe(Fields& fields) override;

protected:
    void Init() override;
};

}  // namespace plume
