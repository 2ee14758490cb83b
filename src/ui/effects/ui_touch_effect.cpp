/*
 * Hands out particle effects from a ring of copies that is filled lazily, one copy a call, up to
 * the limit. `GetEffect` stamps the time and queues the index; `CustomUpdate` takes expired
 * indices off the front and switches their effects off. Both rely on the queue being in the order
 * of handing out.
 */
#include "ui/effects/ui_touch_effect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void UITouchEffect::Describe(Fields& fields) {
    CUIComponent::Describe(fields);
    fields.Add("effectTemplate", effectTemplate);
    fields.Add("maxEffectNum", maxEffectNum);
}

void UITouchEffect::Initialize(CUIForm* formScript) {
    if (!m_isInitialized) {
        m_customUpdateFlags |= eUpdate;
        // A negative limit becomes 0, and `GetEffect` then returns none.
        const auto places = static_cast<std::size_t>(std::max(maxEffectNum, 0));
        m_effectPlayTime.assign(places, 0);
        m_effects.assign(places, Ref<ParticleSystem>());
        m_useEffects.clear();
        m_effectSpawnNum = 0;
        m_effectPlayIndex = 0;
    }
    CUIComponent::Initialize(formScript);
}

Ref<ParticleSystem> UITouchEffect::GetEffect() {
    if (!effectTemplate || m_effects.empty()) return {};
    // With a limit of 5, the first five calls each make a copy, even if earlier ones are idle
    // again; the sixth wraps round to index 0.
    if (m_effectSpawnNum < static_cast<int>(m_effects.size())) {
        Ref<Node> copy = effectTemplate->Clone();
        copy->SetParent(Ref<Node>(&GetNode()), Keep::World);
        m_effects[static_cast<std::size_t>(m_effectSpawnNum++)] =
            copy->GetComponentInChildren<ParticleSystem>();
    }
    if (m_effectPlayIndex >= m_effectSpawnNum) m_effectPlayIndex = 0;
    // When all are playing, the front of the queue is the very index about to be reused. Dropping
    // it keeps an index from being queued twice.
    if (static_cast<int>(m_useEffects.size()) >= m_effectSpawnNum) m_useEffects.pop_front();
    const int index = m_effectPlayIndex++;
    m_useEffects.push_back(index);
    m_effectPlayTime[static_cast<std::size_t>(index)] = Time::GameTime();
    Ref<ParticleSystem> effect = m_effects[static_cast<std::size_t>(index)];
    if (effect && !effect->GetNode().IsActiveSelf()) effect->GetNode().SetActive(true);
    return effect;
}

void UITouchEffect::CustomUpdate() {
    CUIComponent::CustomUpdate();
    const double now = Time::GameTime();
    while (!m_useEffects.empty()) {
        const auto index = static_cast<std::size_t>(m_useEffects.front());
        // Times rise from front to back, so the first effect still within its second ends the
        // search.
        if (now - m_effectPlayTime[index] < kEffectSeconds) break;
        m_useEffects.pop_front();
        if (const Ref<ParticleSystem>& effect = m_effects[index])
            effect->GetNode().SetActive(false);
    }
}

void UITouchEffect::Disabled() {
    // No updates are counted on to end these effects, so all go off now; the copies stay for later
    // use.
    while (!m_useEffects.empty()) {
        const auto index = static_cast<std::size_t>(m_useEffects.front());
        m_useEffects.pop_front();
        if (const Ref<ParticleSystem>& effect = m_effects[index])
            effect->GetNode().SetActive(false);
    }
    CUIComponent::Disabled();
}

}  // namespace plume
