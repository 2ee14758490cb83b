/*
 * Holds the registered canvases and a texture copy of each glyph atlas page that was asked for. A
 * refresh applies the layouts, refreshes the canvases and then uploads the changed parts of the
 * pages, in that order, since building lists can add glyphs. The atlas's generation number tells
 * whether the copies still belong to its present pages.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_source.h"
#include "engine/render/texture.h"
#include "engine/text/typesetter.h"

namespace plume {

CanvasSystem::CanvasSystem() = default;
CanvasSystem::~CanvasSystem() = default;

// Adding a canvas twice has no effect, so each is refreshed once a pass.
void CanvasSystem::Add(Canvas& canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end()) {
        m_canvases.push_back(&canvas);
    }
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

std::shared_ptr<const Texture> CanvasSystem::GlyphPage(std::size_t page) {
    GlyphAtlas& atlas = Typesetter::Instance().Atlas();
    // A new generation makes the cached copies stale. Dropping them here frees only this
    // reference; a holder of the shared pointer keeps its old texture.
    if (atlas.Generation() != m_glyphGeneration) {
        m_glyphPages.clear();
        m_glyphGeneration = atlas.Generation();
    }
    if (page >= atlas.PageCount()) return nullptr;
    // Pages are copied in order up to the one wanted, so that an index means the same page in the
    // cache and the atlas.
    while (m_glyphPages.size() <= page) {
        AtlasPage& source = atlas.Page(m_glyphPages.size());
        const auto pixels = source.Pixels();
        m_glyphPages.push_back(
            std::make_shared<Texture>(IVec2{source.Width(), source.Height()}, PixelFormat::Alpha8,
                                      std::vector<std::uint8_t>(pixels.begin(), pixels.end())));
        // The copy above already holds these pixels, so the region is taken and dropped to spare
        // `SyncGlyphPages` a second upload.
        source.TakeChangedRegion();
    }
    return m_glyphPages[page];
}

void CanvasSystem::SyncGlyphPages() {
    Typesetter* typesetter = Typesetter::Existing();
    if (!typesetter) return;
    GlyphAtlas& atlas = typesetter->Atlas();
    // The cached textures belong to an older atlas; `GlyphPage` replaces them when next called.
    if (atlas.Generation() != m_glyphGeneration) return;
    for (std::size_t i = 0; i < m_glyphPages.size() && i < atlas.PageCount(); ++i) {
        AtlasPage& page = atlas.Page(i);
        const std::optional<PixelRect> changed = page.TakeChangedRegion();
        if (!changed || changed->Empty()) continue;
        m_scratch.resize(static_cast<std::size_t>(changed->width) * changed->height);
        const auto pixels = page.Pixels();
        for (int row = 0; row < changed->height; ++row) {
            // Rows are a page width apart in the source but packed in the scratch buffer. For a
            // region at x 3, y 2 of a page 256 wide, the first row starts at 2 * 256 + 3 = 515.
            const auto from = pixels.begin() +
                              static_cast<std::ptrdiff_t>(changed->y + row) * page.Width() +
                              changed->x;
            std::copy(from, from + changed->width,
                      m_scratch.begin() + static_cast<std::ptrdiff_t>(row) * changed->width);
        }
        m_glyphPages[i]->Update(*changed, m_scratch);
    }
}

void CanvasSystem::RefreshAll() {
    Layouts::Apply();
    const Typesetter* typesetter = Typesetter::Existing();
    const std::uint32_t generation = typesetter ? Typesetter::Existing()->Atlas().Generation() : 0;
    for (std::size_t i = 0; i < m_canvases.size(); ++i) m_canvases[i]->Refresh();
    // A label that filled the atlas started it afresh: the lists drawn before refer to old pages.
    Typesetter* after = Typesetter::Existing();
    if (after && after->Atlas().Generation() != generation) {
        for (std::size_t i = 0; i < m_canvases.size(); ++i) {
            m_canvases[i]->SetDirty();
            m_canvases[i]->Refresh();
        }
    }
    SyncGlyphPages();
}

void CanvasSystem::Layout() {
    RefreshAll();
}

}  // namespace plume
