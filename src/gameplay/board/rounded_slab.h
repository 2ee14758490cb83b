#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace plume {

class Fields;

/// A box with rounded edges, drawn by the mesh renderer on its node: the board's felt, its
/// wooden rims, the platform and its slots, sized in the template and resized by the board as
/// the screen's shape asks. The mesh is made anew only when the size changes.
class RoundedSlab final : public Component {
public:
    /// Edge lengths in the node's own space, in units.
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    void Build();

    Vec3 m_size{1};
    /// Of the rounded edges, in units; at most half the smallest side.
    float m_radius = 0.1F;
    Color m_color = kWhite;
    /// The colour of the top face, which the light mostly sees: felt, or the wood's grain.
    Color m_topColor = kWhite;
    float m_gloss = 0.3F;
    float m_smoothness = 0.5F;
};

}  // namespace plume
