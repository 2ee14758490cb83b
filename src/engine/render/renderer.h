#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/light.h"

namespace plume {

class Camera;

/// How edges are smoothed when the quality asks for it.
enum class Smoothing {
    /// Several samples a pixel, as the graphics card offers.
    Multisample,
    /// A filter over the drawn picture that blends along the edges it finds: what a software
    /// rasteriser can afford, where samples cost as much again as the whole picture. It goes
    /// over what each camera draws before its first canvas, so that text stays crisp.
    EdgeFilter,
};

/// What the quality level buys.
struct RenderQuality {
    Shadows shadows = Shadows::Soft;
    /// The side of the shadow map, in its pixels.
    int shadowMapSize = 1024;
    /// Samples a pixel for smooth edges; 1 is none.
    int antiAliasing = 4;
    /// How the smoothing is done; the renderer chooses by the graphics card it is given.
    Smoothing smoothing = Smoothing::Multisample;
};

/// Where the whole screen lies in a surface: as large as fits, in the middle, in its pixels.
struct ScreenFit {
    Vec2 corner{0};
    /// Surface pixels a screen pixel.
    float scale = 1;

    Rect Area() const;
    /// From surface pixels (from the lower left) to screen pixels, and back.
    Vec2 ToScreen(Vec2 surface) const { return (surface - corner) / scale; }
    Vec2 ToSurface(Vec2 screen) const { return corner + screen * scale; }
};
ScreenFit FitScreen(IVec2 surface);

/// Draws the scene: the cameras by depth, each with its renderers and canvases, then the overlay
/// canvases. It only reads the scene. With no graphics context it draws nothing and the game
/// runs as ever; with a window's it draws each frame in which anything seen may have changed,
/// at the window's own pixel density, the screen fitted whole into the window.
class Renderer final : public Service<Renderer> {
public:
    /// The levels of the quality setting, from 0 (fastest) to 5 (finest).
    static constexpr int kHighestQualityLevel = 5;

    Renderer();
    ~Renderer() override;

    /// Draws with this context from now on; null lets go of the current one, which is
    /// destroyed, with what the renderer keeps on its graphics card.
    void Attach(std::unique_ptr<GraphicsContext> context);
    bool HasContext() const { return m_context != nullptr; }

    /// Also sets the anti-aliasing that goes with the level. Out of range is clamped.
    ///     0, 1: no shadows, no smoothing; 2: hard shadows, 2 samples;
    ///     3: soft shadows, 2 samples; 4, 5: soft shadows, 4 samples (the level at start).
    void SetQualityLevel(int level);
    int QualityLevel() const { return m_qualityLevel; }
    /// Samples a pixel: 1 (none), 2, 4 or 8; as many as the graphics card has at most.
    void SetAntiAliasing(int samples);
    /// Overrides the renderer's choice for the current context and any later one.
    void SetSmoothing(Smoothing smoothing);
    const RenderQuality& Quality() const { return m_quality; }

    /// Makes the next frame draw even if nothing that the renderer watches has changed.
    void RequestRedraw() { m_redrawRequested = true; }

    /// Draws the screen as it is now into a picture of `Screen::Size()`, whatever the surface;
    /// the same scene always gives the same bytes. Without a window, attach
    /// `OpenOffscreenContext()` first. Throws `DataError` if there is no graphics context.
    Image DrawScreen();
    /// Draws what the camera alone sees into a picture of `size`, once, as it would draw into a
    /// render target of that size; the colour comes multiplied by alpha. Throws `DataError` if
    /// there is no graphics context.
    Image DrawCamera(const Camera& camera, IVec2 size);

    /// How many of the surface's pixels a screen pixel covers as the screen is fitted into it
    /// now: 1 without a surface. Text and pictures made for the screen look sharpest at it.
    float SurfaceScale() const;

    /// What the last frame drew.
    struct Statistics {
        int frames = 0;
        int drawCalls = 0;
        int triangles = 0;
    };
    const Statistics& LastFrame() const { return m_statistics; }

    void Present() override;

private:
    class Gpu;

    /// Draws into the surface if it is due; true if it did.
    bool DrawIfChanged();
    std::uint64_t SceneSignature() const;

    std::unique_ptr<GraphicsContext> m_context;
    std::unique_ptr<Gpu> m_gpu;
    int m_qualityLevel = kHighestQualityLevel;
    RenderQuality m_quality;
    std::optional<Smoothing> m_chosenSmoothing;
    bool m_redrawRequested = true;
    std::optional<std::uint64_t> m_drawnSignature;
    Statistics m_statistics;
};

}  // namespace plume
