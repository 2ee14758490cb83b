#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "ui/forms/ui_component.h"

namespace plume {

class ParticleSystem;

/// A few touch effects made from one template and handed out in turn; each switches itself off
/// one second of game time after it was handed out. Asked for more than it has while all play,
/// it reuses the oldest.
class UITouchEffect final : public CUIComponent {
public:
    static constexpr std::string_view kTypeName = "UITouchEffect";
    /// Seconds of game time that an effect stays on.
    static constexpr double kEffectSeconds = 1;

    /// A node of the template whose particle system is copied.
    Ref<Node> effectTemplate;
    /// How many effects it makes at most.
    int maxEffectNum = 5;

    void Initialize(CUIForm* formScript) override;
    void CustomUpdate() override;

    /// An effect switched on, for the caller to place; none without a template.
    Ref<ParticleSystem> GetEffect();

    int SpawnedCount() const { return m_effectSpawnNum; }
    int PlayingCount() const { return static_cast<int>(m_useEffects.size()); }

    void Describe(Fields& fields) override;

protected:
    void Disabled() override;

private:
    std::vector<double> m_effectPlayTime;
    std::vector<Ref<ParticleSystem>> m_effects;
    int m_effectSpawnNum = 0;
    int m_effectPlayIndex = 0;
    /// Indices of the effects playing, oldest first.
    std::deque<int> m_useEffects;
};

}  // namespace plume
