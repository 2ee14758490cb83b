/*
 * Drives a ripple shader on the camera of its own node. Enabling installs the material as the
 * camera's post effect, `Play` restarts the clock, and each late tick writes the fields and the
 * front's distance to the material. Changed fields therefore show from the next tick.
 */
#include "ui/effects/wave_effect.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void WaveEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("distanceFactor", distanceFactor);
    fields.Add("timeFactor", timeFactor);
    fields.Add("totalFactor", totalFactor);
    fields.Add("waveWidth", waveWidth);
    fields.Add("waveSpeed", waveSpeed);
    fields.Add("startPos", startPos);
}

const std::shared_ptr<Material>& WaveEffect::material() {
    if (!_material) _material = Material::WithShader(kShaderName);
    return _material;
}

void WaveEffect::Play(float speed) {
    waveSpeed = speed;
    waveStartTime = static_cast<float>(Time::GameTime());
}

float WaveEffect::CurrentDistance() const {
    // Two seconds at 0.3 give 0.6. The speed applies to the whole time since the start, so
    // changing it in mid-wave makes the front jump.
    return (static_cast<float>(Time::GameTime()) - waveStartTime) * waveSpeed;
}

void WaveEffect::Enabled() {
    if (Ref<Camera> camera = GetNode().GetComponent<Camera>()) camera->postEffect = material();
    // Fills in the parameters at once rather than leaving them to the next tick.
    LateTick();
}

void WaveEffect::Disabled() {
    Ref<Camera> camera = GetNode().GetComponent<Camera>();
    // Another effect installed since then is left in place.
    if (camera && camera->postEffect == _material) camera->postEffect = nullptr;
}

void WaveEffect::LateTick() {
    Material* wave = material().get();
    if (!wave) return;
    wave->SetFloat("_distanceFactor", distanceFactor);
    wave->SetFloat("_timeFactor", timeFactor);
    wave->SetFloat("_totalFactor", totalFactor);
    wave->SetFloat("_waveWidth", waveWidth);
    wave->SetFloat("_curWaveDis", CurrentDistance());
    wave->SetVector("_startPos", startPos);
}

}  // namespace plume
