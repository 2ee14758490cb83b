#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace plume {

class Fields;
class Material;
class Texture;

enum class Projection { Perspective, Orthographic };

/// What a camera does to its part of the picture before it draws.
enum class CameraClear {
    /// Fills it with the clear colour; the depth is cleared too.
    Color,
    /// Keeps what earlier cameras drew, and draws over it.
    DepthOnly,
    Nothing,
};

/// A view into the scene, looking along its node's z axis with y up. Cameras draw in the order
/// of their depth, each into its viewport of the screen, the renderers on the layers of its mask.
///
/// Its conversions work with no graphics context, in screen pixels from the lower left
/// (`Screen::Size()`); a screen point's z is the distance from the camera along its view.
class Camera final : public Component {
public:
    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// The distances between which anything is seen, in world units.
    float nearClip = 0.3F;
    float farClip = 1000;
    /// Lower depths draw first.
    float depth = 0;
    CameraClear clear = CameraClear::Color;
    Color clearColor = Color::FromHex(0x30364A);
    LayerMask cullingMask = kAllLayers;
    /// The part of the screen that it draws into, in fractions of it.
    Rect viewport{{0, 0}, {1, 1}};
    /// A render target (`Texture::MakeRenderTarget`) that it draws into instead of the screen,
    /// before the cameras of the screen draw; its viewport and its screen points are then in
    /// the texture's pixels.
    std::shared_ptr<Texture> targetTexture;
    /// A material whose shader treats what the camera drew, its canvases included, as it is
    /// copied back to the screen: "Game/UI/Effect/Wave" reads the floats "_distanceFactor",
    /// "_timeFactor", "_totalFactor", "_waveWidth" and "_curWaveDis" and the vector "_startPos"
    /// (its x and y from 0 to 1 across the viewport). Null copies nothing.
    std::shared_ptr<Material> postEffect;

    /// The active camera tagged "MainCamera" with the lowest depth; empty if there is none.
    static Ref<Camera> Main();

    /// Replaces the projection made from the fields above, until `ResetProjection`.
    void SetProjectionMatrix(const Mat4& projection);
    void ResetProjection();

    /// The viewport in screen pixels, or in the target's.
    Rect PixelRect() const;
    /// Width over height of the viewport.
    float Aspect() const;

    /// From the world to the camera's space, with its z negated as the graphics card wants.
    Mat4 ViewMatrix() const;
    /// From the camera's space to the unit cube.
    Mat4 ProjectionMatrix() const;

    /// The screen point of a world point; z is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The world point at a screen point's x and y and its distance z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Like `WorldToScreenPoint`, with x and y in fractions of the viewport.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    /// The ray from the near plane through the screen point.
    Ray ScreenPointToRay(Vec2 screen) const;

    void Describe(Fields& fields) override;

    /// Every enabled camera, oldest first.
    static std::span<Camera* const> AllEnabled();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    /// What the matrices are made from; they are made again when any of it has changed.
    struct MatrixInputs {
        std::uint32_t placement = 0;
        std::uint32_t customProjection = 0;
        Projection projection = Projection::Perspective;
        float fieldOfView = 0;
        float orthographicSize = 0;
        float nearClip = 0;
        float farClip = 0;
        Vec2 pixels{0};
        friend bool operator==(const MatrixInputs&, const MatrixInputs&) = default;
    };
    struct Matrices {
        Mat4 view{1};
        Mat4 projection{1};
        Mat4 viewProjection{1};
        Mat4 inverseView{1};
        Mat4 inverseProjection{1};
        Mat4 inverseViewProjection{1};
    };

    Mat4 ViewProjection() const;
    /// The matrices for the node's placement and the fields as they are now. The conversions
    /// run for every point of every canvas and particle, so they are made once a change.
    const Matrices& CurrentMatrices() const;

    std::optional<Mat4> m_customProjection;
    /// Counts the changes of the custom projection.
    std::uint32_t m_customProjectionRevision = 0;
    mutable std::optional<MatrixInputs> m_madeFrom;
    mutable Matrices m_matrices;
};

}  // namespace plume
