#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace plume {

class Canvas;
class Texture;

/// Keeps the canvases up to date once a frame, after every `LateTick`: layouts first, then each
/// canvas's placement and list, then the textures of the glyph atlas that labels drew from.
class CanvasSystem final : public Service<CanvasSystem> {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    /// The texture of a page of the typesetter's glyph atlas, made or brought up to date.
    std::shared_ptr<const Texture> GlyphPage(std::size_t page);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }

    /// Runs the layouts and refreshes every canvas now, as the frame's layout step does.
    void RefreshAll();

    void Layout() override;

private:
    void SyncGlyphPages();

    std::vector<Canvas*> m_canvases;
    std::vector<std::shared_ptr<Texture>> m_glyphPages;
    std::uint32_t m_glyphGeneration = 0;
    std::vector<std::uint8_t> m_scratch;
};

}  // namespace plume
