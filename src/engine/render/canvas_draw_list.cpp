/*
 * Collects a canvas's triangles in one vertex array, split into runs that share texture, clip and
 * effect. The state setters only store values for later geometry; the Add methods go through
 * `OpenRun`, which extends the last run or starts another. Changes to the geometry, camera, order
 * or visibility call `Touch`, and those that alter nothing return before it.
 */
#include "engine/render/canvas_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace plume {

namespace {

std::vector<CanvasDrawList*>& Living() {
    static std::vector<CanvasDrawList*> lists;
    return lists;
}

// Numbers are handed out in creation order, so a new list differs from a destroyed one even at the
// same address.
std::uint64_t g_nextSerial = 0;

std::uint32_t PackPart(float part) {
    // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint32_t>(std::lround(Clamp01(part) * 255));
}

}  // namespace

std::uint32_t PackColor(const Color& color) {
    // Red takes the highest byte and alpha the lowest, so opaque red is 0xFF0000FF.
    return PackPart(color.r) << 24 | PackPart(color.g) << 16 | PackPart(color.b) << 8 |
           PackPart(color.a);
}

CanvasDrawList::CanvasDrawList() : m_serial(g_nextSerial++) {
    Living().push_back(this);
}

CanvasDrawList::~CanvasDrawList() {
    std::erase(Living(), this);
}

std::span<CanvasDrawList* const> CanvasDrawList::All() {
    return Living();
}

void CanvasDrawList::SetCamera(Ref<Camera> camera) {
    if (camera == m_camera) return;
    m_camera = std::move(camera);
    Touch();
}

void CanvasDrawList::SetSortingOrder(int order) {
    if (order == m_sortingOrder) return;
    m_sortingOrder = order;
    Touch();
}

void CanvasDrawList::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    Touch();
}

void CanvasDrawList::Clear() {
    // Texture, clip and effect survive clearing and apply to what is added next.
    if (m_vertices.empty() && m_runs.empty()) return;
    m_vertices.clear();
    m_runs.clear();
    Touch();
}

void CanvasDrawList::SetTexture(std::shared_ptr<const Texture> texture) {
    m_texture = std::move(texture);
}

void CanvasDrawList::SetClip(std::optional<Rect> clip) {
    m_clip = clip;
}

void CanvasDrawList::SetEffect(Effect2D effect) {
    m_effect = effect;
}

CanvasDrawList::Run& CanvasDrawList::OpenRun() {
    Touch();
    if (!m_runs.empty()) {
        Run& last = m_runs.back();
        // Only the last run is compared, which preserves drawing order: textures A, B, A make
        // three runs.
        if (last.texture == m_texture && last.clip == m_clip && last.effect == m_effect) {
            return last;
        }
    }
    // The run starts at the current vertex count, so callers must open it before inserting their
    // vertices.
    return m_runs.emplace_back(
        Run{m_texture, m_clip, m_effect, static_cast<std::uint32_t>(m_vertices.size()), 0});
}

void CanvasDrawList::AddQuad(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                             const Vertex2D& d) {
    Run& run = OpenRun();
    // The corners go round the outline, and the quad is split along the diagonal from a to c.
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    run.vertexCount += 6;
}

void CanvasDrawList::AddTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c) {
    Run& run = OpenRun();
    m_vertices.insert(m_vertices.end(), {a, b, c});
    run.vertexCount += 3;
}

void CanvasDrawList::AddTriangles(std::span<const Vertex2D> vertices) {
    // Integer division drops an incomplete triangle: 8 vertices become 6. Fewer than 3 return
    // early, leaving no empty run.
    const std::size_t whole = vertices.size() / 3 * 3;
    if (whole == 0) return;
    Run& run = OpenRun();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.begin() + whole);
    run.vertexCount += static_cast<std::uint32_t>(whole);
}

}  // namespace plume
