/*
 * Owns the graphics context and the Gpu made for it, and decides when the window needs a new
 * frame. Present makes the context current, and DrawIfChanged compares a hash of the scene with
 * that of the last frame it drew, so an unchanged scene costs no drawing. DrawScreen and
 * DrawCamera draw at once into pictures and forget the stored hash, so that the next Present draws
 * again. The quality setters write to m_quality, which is part of the hash, and so need no redraw
 * request of their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/renderer_private.h"

namespace plume {

namespace {

// Indexed by quality level, so it needs kHighestQualityLevel + 1 rows. Smoothing is left at its
// default, and SetQualityLevel puts the current one back.
constexpr RenderQuality kQualityLevels[] = {
    {Shadows::None, 1024, 1}, {Shadows::None, 1024, 1}, {Shadows::Hard, 1024, 2},
    {Shadows::Soft, 1024, 2}, {Shadows::Soft, 1024, 4}, {Shadows::Soft, 1024, 4},
};

}  // namespace

using render_detail::g_nextEpoch;
using render_detail::Hasher;

Rect ScreenFit::Area() const {
    return {corner, glm::round(Vec2(Screen::Size()) * scale)};
}

ScreenFit FitScreen(IVec2 surface) {
    const Vec2 screen = Screen::Size();
    const Vec2 pixels = surface;
    // The tighter side decides: a 500 by 500 screen in a 1000 by 800 surface gets min(2, 1.6) =
    // 1.6, covers 800 by 800 and has its corner at (100, 0). An empty surface would give a scale
    // of 0, by which ToScreen divides, so callers here check the size first.
    const float scale = std::min(pixels.x / screen.x, pixels.y / screen.y);
    return {glm::floor((pixels - glm::round(screen * scale)) * 0.5F), scale};
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
    Attach(nullptr);
}

void Renderer::Attach(std::unique_ptr<GraphicsContext> context) {
    if (m_context) {
        // GL calls act on the current context, so the old one is made current before the Gpu goes,
        // and it outlives the Gpu.
        m_context->MakeCurrent();
        m_gpu.reset();
        m_context.reset();
        g_currentEpoch = 0;
    }
    m_drawnSignature.reset();
    if (!context) return;
    context->MakeCurrent();
    g_currentEpoch = g_nextEpoch++;
    m_context = std::move(context);
    m_gpu = std::make_unique<Gpu>();
    m_quality.smoothing = m_chosenSmoothing.value_or(m_gpu->IsSoftware() ? Smoothing::EdgeFilter
                                                                         : Smoothing::Multisample);
    // The samples were perhaps set with no card or another one, so they are limited again: 4
    // become 2 where the card offers 2.
    SetAntiAliasing(m_quality.antiAliasing);
}

float Renderer::SurfaceScale() const {
    if (!m_context || !m_context->HasSurface()) return 1;
    const IVec2 size = m_context->DrawableSize();
    return size.x > 0 && size.y > 0 ? FitScreen(size).scale : 1;
}

void Renderer::SetQualityLevel(int level) {
    m_qualityLevel = std::clamp(level, 0, kHighestQualityLevel);
    const int samples = m_quality.antiAliasing;
    const Smoothing smoothing = m_quality.smoothing;
    m_quality = kQualityLevels[m_qualityLevel];
    m_quality.smoothing = smoothing;
    // An equal count needs no call, as it has already been limited to the card, by an earlier call
    // or by Attach.
    if (samples != m_quality.antiAliasing) SetAntiAliasing(m_quality.antiAliasing);
}

void Renderer::SetSmoothing(Smoothing smoothing) {
    m_chosenSmoothing = smoothing;
    m_quality.smoothing = smoothing;
}

void Renderer::SetAntiAliasing(int samples) {
    // Rounds down to a power of two, from 1 to 8: 6 gives 4, 20 gives 8, and 0 or less gives 1.
    int allowed = 1;
    while (allowed * 2 <= std::min(samples, 8)) allowed *= 2;
    if (m_gpu) allowed = std::min(allowed, std::max(1, m_gpu->MaxSamples()));
    m_quality.antiAliasing = allowed;
}

Image Renderer::DrawScreen() {
    if (!m_context) throw DataError("There is no graphics context to draw a picture with.");
    m_context->MakeCurrent();
    const IVec2 size = Screen::Size();
    m_gpu->Draw(size, Rect{{0, 0}, Vec2(size)}, m_quality, m_statistics);
    Image image = m_gpu->Read(size);
    // The surface's own frame has to be drawn again at its size.
    m_drawnSignature.reset();
    return image;
}

Image Renderer::DrawCamera(const Camera& camera, IVec2 size) {
    if (!m_context) throw DataError("There is no graphics context to draw a picture with.");
    m_context->MakeCurrent();
    const std::shared_ptr<Texture> target = Texture::MakeRenderTarget(size);
    Image image = m_gpu->DrawCameraInto(camera, *target, m_quality, m_statistics);
    m_drawnSignature.reset();
    return image;
}

// A change that is not hashed here brings no new frame by itself, so a new property that affects
// the picture has to be added, or its change followed by RequestRedraw. It needs a context, whose
// drawable size it reads.
std::uint64_t Renderer::SceneSignature() const {
    Hasher hash;
    hash.Add(m_context->DrawableSize());
    hash.Add(Screen::Size());
    hash.Add(m_quality.shadows);
    hash.Add(m_quality.antiAliasing);
    hash.Add(m_quality.shadowMapSize);
    hash.Add(m_quality.smoothing);
    for (const Camera* camera : Camera::AllEnabled()) {
        hash.Add(camera->InstanceId());
        hash.Add(camera->IsActive());
        hash.Add(camera->GetNode().PlacementRevision());
        hash.Add(camera->projection);
        hash.Add(camera->fieldOfView);
        hash.Add(camera->orthographicSize);
        hash.Add(camera->nearClip);
        hash.Add(camera->farClip);
        hash.Add(camera->depth);
        hash.Add(camera->clear);
        hash.Add(camera->clearColor);
        hash.Add(camera->cullingMask);
        hash.Add(camera->viewport);
        hash.Add(camera->ProjectionMatrix());
        hash.Add(camera->targetTexture.get());
        // A post effect moves with time: a picture a frame while there is one.
        if (camera->postEffect) hash.Add(Time::GameTime());
    }
    for (const Light* light : Light::AllEnabled()) {
        hash.Add(light->InstanceId());
        hash.Add(light->IsActive());
        hash.Add(light->GetNode().PlacementRevision());
        hash.Add(light->color);
        hash.Add(light->intensity);
        hash.Add(light->shadows);
        hash.Add(light->shadowStrength);
        hash.Add(light->skyColor);
        hash.Add(light->groundColor);
        hash.Add(light->cullingMask);
    }
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        const Node& node = renderer->GetNode();
        hash.Add(renderer->InstanceId());
        hash.Add(renderer->IsActive());
        hash.Add(node.PlacementRevision());
        hash.Add(node.Layer());
        hash.Add(renderer->GetMesh().get());
        hash.Add(renderer->sortingOrder);
        hash.Add(renderer->castsShadows);
        hash.Add(renderer->receivesShadows);
        for (const std::shared_ptr<Material>& material : renderer->DrawnMaterials()) {
            hash.Add(material.get());
            hash.Add(material->shading);
            hash.Add(material->color);
            hash.Add(material->gloss);
            hash.Add(material->smoothness);
            hash.Add(material->outlineWidth);
        }
    }
    for (const CanvasDrawList* list : CanvasDrawList::All()) {
        hash.Add(list->Serial());
        hash.Add(list->Revision());
        // A hidden list is not drawn, so changes to its textures do not matter until it shows.
        if (!list->IsVisible()) continue;
        for (const CanvasDrawList::Run& run : list->Runs()) {
            if (run.texture) hash.Add(run.texture->Revision());
        }
    }
    return hash.Value();
}

bool Renderer::DrawIfChanged() {
    const IVec2 size = m_context->DrawableSize();
    // Returning here leaves a redraw request pending until the surface has an area again.
    if (size.x <= 0 || size.y <= 0) return false;
    const std::uint64_t signature = SceneSignature();
    // An empty m_drawnSignature equals no hash, so a reset always leads to a draw.
    if (!m_redrawRequested && m_drawnSignature == signature) return false;
    m_redrawRequested = false;
    m_drawnSignature = signature;

    const ScreenFit fit = FitScreen(size);
    m_gpu->Draw(size, fit.Area(), m_quality, m_statistics);
    m_gpu->ResolveInto(0, size);
    m_context->SwapBuffers();
    // After the frame is shown: the first frames need only a few programs.
    m_gpu->BuildNextProgram();
    return true;
}

void Renderer::Present() {
    // A context without a surface serves only DrawScreen and DrawCamera.
    if (!m_context || !m_context->HasSurface()) return;
    m_context->MakeCurrent();
    DrawIfChanged();
}

}  // namespace plume
