/*
 * Keeps the list of enabled lights, which a light joins when it is enabled and leaves when it is
 * disabled.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

#include "engine/scene/fields.h"

namespace plume {

namespace {

// Made at the first call, so the list exists however early a light asks for it.
std::vector<Light*>& Living() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

Vec3 Light::Direction() const {
    return glm::normalize(GetNode().Rotation() * kForward);
}

std::span<Light* const> Light::AllEnabled() {
    return Living();
}

void Light::Enabled() {
    Living().push_back(this);
}

void Light::Disabled() {
    // The others keep their order; a light enabled again goes to the end.
    std::erase(Living(), this);
}

void Light::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("intensity", intensity);
    fields.AddEnum("shadows", shadows, {"None", "Hard", "Soft"});
    fields.Add("shadowStrength", shadowStrength);
    fields.Add("skyColor", skyColor);
    fields.Add("groundColor", groundColor);
    fields.Add("cullingMask", cullingMask);
}

}  // namespace plume
