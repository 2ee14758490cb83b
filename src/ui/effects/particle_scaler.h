#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "resources/pool/pooled_object.h"

namespace plume {

/// Fits an effect to its place: multiplies the start speeds, start sizes and gravity of the
/// particle systems on and below its node by the change of `particleScale`, and with
/// `alsoScaleGameobject` scales the node too. A pooled effect starts a use at each hand-out.
class ParticleScaler final : public Component, public IPooledPallium {
public:
    static constexpr std::string_view kTypeName = "ParticleScaler";

    /// The wanted scale; 0 or less is ignored.
    float particleScale = 1;
    bool alsoScaleGameobject = true;
    /// The scale last applied.
    float prevScale = 1;
    /// `particleScale` at the start of the current use.
    float initScale = 1;
    /// The effect was made at scale 1, so `particleScale` is applied at every use.
    bool scriptGenerated = false;

    void OnCreate() override {}
    void OnGet() override;
    void OnRecycle() override { m_gotten = false; }

    /// Applies `particleScale` over what was applied last.
    void CheckAndApplyScale();
    /// Back to the scale that the current use began with.
    void RevertApplyScale();
    /// Multiplies the particle systems' start speed, start size and gravity and restarts them.
    void ScaleTessarinSystems(float scaleFactor);

    void Describe(Fields& fields) override;

protected:
    void Started() override { OnGet(); }

private:
    bool m_gotten = false;
};

}  // namespace plume
