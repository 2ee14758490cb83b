/*
 * Multiplies particle values in place by the ratio of the wanted scale to the one last applied, so
 * prevScale has to match what the systems hold. A use begins in OnGet, called by the pool or by
 * Started, and m_gotten makes repeat calls do nothing until OnRecycle.
 */
#include "ui/effects/particle_scaler.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void ParticleScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("particleScale", particleScale);
    fields.Add("alsoScaleGameobject", alsoScaleGameobject);
    fields.Add("scriptGenerated", scriptGenerated);
}

void ParticleScaler::OnGet() {
    if (m_gotten) return;
    m_gotten = true;
    prevScale = initScale = particleScale;
    if (particleScale != 1 && scriptGenerated) {
        // Counting from 1 makes the ratio the whole scale; with prevScale equal to particleScale
        // nothing would be applied.
        prevScale = 1;
        CheckAndApplyScale();
    }
}

void ParticleScaler::CheckAndApplyScale() {
    if (prevScale == particleScale || particleScale <= 0) return;
    if (alsoScaleGameobject) GetNode().SetLocalScale(Vec3(particleScale));
    // Going from 2 to 3 multiplies by 1.5, which leaves 3 times the unscaled values.
    ScaleTessarinSystems(particleScale / prevScale);
    prevScale = particleScale;
}

void ParticleScaler::RevertApplyScale() {
    particleScale = initScale;
    CheckAndApplyScale();
}

void ParticleScaler::ScaleTessarinSystems(float scaleFactor) {
    for (const Ref<ParticleSystem>& system : GetNode().GetComponentsInChildren<ParticleSystem>()) {
        system->startSpeed = system->startSpeed.Scaled(scaleFactor);
        system->startSize = system->startSize.Scaled(scaleFactor);
        system->gravity *= scaleFactor;
        system->Stop();
        system->Play();
    }
}

}  // namespace plume
