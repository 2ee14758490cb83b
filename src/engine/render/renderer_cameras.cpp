// The renderer's cameras: their draws, into the screen or a texture, with edge filtering and
// post effects; and the frame that draws them all.

#include "engine/render/renderer_private.h"

namespace plume {

namespace {

/// Sorts a short list in place, keeping the order of equals, and allocates nothing.
template <class T, class Less>
void SortShortList(std::vector<T>& list, Less less) {
    // An insertion sort: an element moves left only past those strictly greater, which keeps
    // equals in order. The time grows with the square of the length, but a list already in order
    // takes a single pass.
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
}

}  // namespace

// Copies the viewport's part of the scene to the same place in m_filterPicture, so that a pass can
// read the picture while it draws over it. The texture is made at first use with the size of the
// whole target, and so has to be made anew when that size changes. The filter framebuffer stays
// bound for drawing, and callers must bind the scene's again.
void Renderer::Gpu::CopyViewport(Rect viewport) {
    if (!m_filterFramebuffer) {
        glGenTextures(1, &m_filterPicture);
        glBindTexture(GL_TEXTURE_2D, m_filterPicture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_targetSize.x, m_targetSize.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        SetFilter(true);
        glGenFramebuffers(1, &m_filterFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_filterFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_filterPicture,
                               0);
    }
    const auto x = static_cast<GLint>(viewport.min.x);
    const auto y = static_cast<GLint>(viewport.min.y);
    const auto width = static_cast<GLsizei>(viewport.size.x);
    const auto height = static_cast<GLsizei>(viewport.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_filterFramebuffer);
    // Both rectangles are the same, so GL_NEAREST copies pixel for pixel. If the scene has several
    // samples, the blit also resolves them, for which the rectangles have to match.
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// Draws the camera's picture again through the wave program, over itself. A material without a
// shader, or with one of another kind, leaves the picture as it is and counts no draw call.
void Renderer::Gpu::DrawPostEffect(const Material& material, Rect viewport,
                                   Statistics& statistics) {
    if (!material.shader || material.shader->Kind() != ShaderKind::Wave) return;
    CopyViewport(viewport);
    // Without this the draw would go into the very texture that it samples, which GL leaves
    // undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    glViewport(static_cast<GLint>(viewport.min.x), static_cast<GLint>(viewport.min.y),
               static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    m_wave.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_filterPicture);
    glUniform1i(m_wave["uPicture"], 0);
    // The copy is as large as the target, not the viewport, so a texel is a fraction of the
    // target: 1/1280 across at a width of 1280.
    glUniform2f(m_wave["uTexel"], 1.0F / static_cast<float>(m_targetSize.x),
                1.0F / static_cast<float>(m_targetSize.y));
    glUniform4f(m_wave["uViewport"], viewport.min.x, viewport.min.y, viewport.size.x,
                viewport.size.y);
    // SceneSignature hashes the same clock while a camera has a post effect, which keeps new
    // frames coming as the wave moves.
    glUniform1f(m_wave["uTime"], static_cast<float>(Time::GameTime()));
    glUniform1f(m_wave["uDistanceFactor"], material.GetFloat("_distanceFactor"));
    glUniform1f(m_wave["uTimeFactor"], material.GetFloat("_timeFactor"));
    glUniform1f(m_wave["uTotalFactor"], material.GetFloat("_totalFactor"));
    glUniform1f(m_wave["uWaveWidth"], material.GetFloat("_waveWidth"));
    glUniform1f(m_wave["uWaveDistance"], material.GetFloat("_curWaveDis"));
    const Vec4 start = material.GetVector("_startPos");
    glUniform2f(m_wave["uStart"], start.x, start.y);
    glBindVertexArray(m_emptyVertexArray);
    // Three vertices with no buffer behind them: one triangle, of which GL keeps what falls in the
    // viewport. A core profile wants a vertex array bound even so.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++statistics.drawCalls;
}

// Smooths the edges in what the viewport holds so far. It leaves depth testing, blending and
// culling off and the viewport set to the camera's, so whatever draws next has to set the state it
// needs.
void Renderer::Gpu::FilterEdges(Rect viewport, Statistics& statistics) {
    // The filter reads the picture as it was, so it reads a copy.
    CopyViewport(viewport);
    const auto x = static_cast<GLint>(viewport.min.x);
    const auto y = static_cast<GLint>(viewport.min.y);
    const auto width = static_cast<GLsizei>(viewport.size.x);
    const auto height = static_cast<GLsizei>(viewport.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    glViewport(x, y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    m_edgeFilter.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_filterPicture);
    glUniform1i(m_edgeFilter["uPicture"], 0);
    glUniform2f(m_edgeFilter["uTexel"], 1.0F / static_cast<float>(m_targetSize.x),
                1.0F / static_cast<float>(m_targetSize.y));
    glBindVertexArray(m_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++statistics.drawCalls;
}

// Clears the camera's rectangle, gathers and sorts an item for each material of the renderers it
// may see, then draws these in turn with its canvases. The caller binds the framebuffer and sets
// m_passSize and m_intoTexture beforehand. m_items and m_canvases are refilled for each camera,
// which reuses their storage.
void Renderer::Gpu::DrawCamera(const Camera& camera, Rect screen, float scale,
                               const Lighting& lighting, bool filterEdges, Statistics& statistics) {
    const Rect pixels = camera.PixelRect();
    // Rounding the corners, not the size, lets neighbouring cameras share an edge: at a scale of
    // 1.5, one that ends at 333 and one that starts there both get 500, with no gap or overlap.
    Vec2 low = glm::round(screen.min + pixels.min * scale);
    Vec2 high = glm::round(screen.min + pixels.Max() * scale);
    if (m_intoTexture) {
        // Rows are counted from the other end in a texture, so the rectangle is mirrored: in a
        // height of 100, 10 to 40 becomes 60 to 90.
        const float top = screen.size.y - low.y;
        low.y = screen.size.y - high.y;
        high.y = top;
    }
    if (high.x <= low.x || high.y <= low.y) return;
    const Rect viewport = Rect::FromCorners(low, high);
    glViewport(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
               static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    // glClear ignores the viewport but keeps to the scissor, which protects what other cameras
    // drew around this rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
              static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    // glClear obeys the depth mask too, so with the mask off the old depths would stay.
    glDepthMask(GL_TRUE);
    if (camera.clear == CameraClear::Color) {
        const Color& c = camera.clearColor;
        // Colours are kept multiplied by alpha: red 1 at alpha 0.5 is cleared to 0.5.
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    m_items.clear();
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProjection = camera.ProjectionMatrix() * view;
    for (std::uint32_t i = 0; i < m_renderers.size(); ++i) {
        const MeshRenderer& renderer = *m_renderers[i];
        if (!(MaskOf(renderer.GetNode().Layer()) & camera.cullingMask)) continue;
        // Bounds and mesh are used unchecked, so m_renderers may hold only renderers that have
        // both.
        if (!MaySee(viewProjection, *renderer.WorldBounds())) continue;
        const Mesh& mesh = *renderer.GetMesh();
        const std::vector<SubMesh>& subMeshes = mesh.Data().subMeshes;
        const std::span<const std::shared_ptr<Material>> materials = renderer.DrawnMaterials();
        const bool lit = MaskOf(renderer.GetNode().Layer()) & lighting.mask;
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            const Material& material = *materials[slot];
            Item item;
            item.sortingOrder = renderer.sortingOrder;
            // A lit material on a layer outside the light's mask is drawn unlit.
            item.shading =
                material.shading == Shading::Lit && !lit ? Shading::Unlit : material.shading;
            // Solid materials go first, outlines next and transparent ones last. Transparency is
            // tested first, so a transparent outline gets 2.
            item.queue =
                material.IsTransparent() ? 2 : (material.shading == Shading::Outline ? 1 : 0);
            item.material = &material;
            item.mesh = &mesh;
            if (slot < subMeshes.size()) {
                item.firstIndex = subMeshes[slot].firstIndex;
                item.indexCount = subMeshes[slot].indexCount;
            } else {
                // A material beyond the last submesh covers the whole mesh: with two submeshes, a
                // third material draws all the indices once more.
                item.indexCount = static_cast<std::uint32_t>(mesh.Data().indices.size());
            }
            if (item.indexCount == 0) continue;
            item.receivesShadows = renderer.receivesShadows;
            item.placement = i;
            {
                const Vec3 middle(renderer.GetNode().WorldMatrix() *
                                  Vec4(mesh.Data().bounds.Center(), 1));
                // View space looks along negative z, so a middle at z = -5 is 5 units ahead.
                item.distance = -(view * Vec4(middle, 1)).z;
            }
            m_items.push_back(item);
        }
    }
    // The comparison below reads batchNearest, batchRank, materialRank and meshRank, which the
    // loop above does not set, so this has to come before the sort.
    Rank(m_items);
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.queue != b.queue) return a.queue < b.queue;
        // Blending needs what lies behind to be there already, so transparent items go from far to
        // near: 9 before 4. Solid items and outlines go on to the nearest-first rule.
        if (a.queue == 2 && a.distance != b.distance) return a.distance > b.distance;
        // Draws whose nearest item is nearest go first, so that the depth test spares the
        // shading of what they hide.
        if (a.batchNearest != b.batchNearest) return a.batchNearest < b.batchNearest;
        if (a.batchRank != b.batchRank) return a.batchRank < b.batchRank;
        if (a.shading != b.shading) return a.shading < b.shading;
        if (a.materialRank != b.materialRank) return a.materialRank < b.materialRank;
        if (a.meshRank != b.meshRank) return a.meshRank < b.meshRank;
        if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
        if (a.receivesShadows != b.receivesShadows) return a.receivesShadows < b.receivesShadows;
        // Within a draw too.
        if (a.distance != b.distance) return a.distance < b.distance;
        // std::sort does not keep equals in order, so the index in m_renderers settles ties
        // between renderers and the order stays the same from frame to frame.
        return a.placement < b.placement;
    });

    m_canvases.clear();
    for (const CanvasDrawList* list : CanvasDrawList::All()) {
        if (list->IsVisible() && list->GetCamera().Get() == &camera) m_canvases.push_back(list);
    }
    SortShortList(m_canvases, [](const auto* a, const auto* b) {
        return a->SortingOrder() < b->SortingOrder();
    });

    // Renderers and canvases take turns by sorting order, renderers first within an order.
    std::size_t nextItem = 0;
    // Merges two sorted lists: items of orders 0, 0 and 5 with canvases of 0 and 3 are drawn as
    // both items of 0, canvas 0, canvas 3, then item 5.
    std::size_t nextCanvas = 0;
    while (nextItem < m_items.size() || nextCanvas < m_canvases.size()) {
        const bool itemFirst =
            nextCanvas == m_canvases.size() ||
            (nextItem < m_items.size() &&
             m_items[nextItem].sortingOrder <= m_canvases[nextCanvas]->SortingOrder());
        // The filter smooths what the camera drew before its first canvas, and no text.
        if (filterEdges && nextItem > 0 && !itemFirst) {
            FilterEdges(viewport, statistics);
            // Cleared so that the filter runs at most once a camera. If no canvas follows the
            // items, the check after the loop runs it.
            filterEdges = false;
        }
        if (itemFirst) {
            std::size_t end = nextItem;
            const int order = m_items[nextItem].sortingOrder;
            while (end < m_items.size() && m_items[end].sortingOrder == order) ++end;
            // A canvas drawn before this has set the viewport to the whole screen.
            glViewport(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
                       static_cast<GLsizei>(viewport.size.x),
                       static_cast<GLsizei>(viewport.size.y));
            DrawItems(std::span(m_items).subspan(nextItem, end - nextItem), camera, viewport,
                      lighting, statistics);
            nextItem = end;
        } else {
            // Canvases are laid out over the whole screen, not the camera's rectangle.
            glViewport(static_cast<GLint>(screen.min.x), static_cast<GLint>(screen.min.y),
                       static_cast<GLsizei>(screen.size.x), static_cast<GLsizei>(screen.size.y));
            DrawList(*m_canvases[nextCanvas++], screen, scale, statistics);
        }
    }
    if (filterEdges && nextItem > 0) FilterEdges(viewport, statistics);
    // Into a texture there is nothing to copy back to: the texture is the picture.
    if (camera.postEffect && !m_intoTexture) {
        DrawPostEffect(*camera.postEffect, viewport, statistics);
    }
}

void Renderer::Gpu::DrawIntoTarget(const Camera& camera, const Lighting& lighting,
                                   Statistics& statistics) {
    const Texture& target = *camera.targetTexture;
    // The framebuffer bound below is read from the texture's Gpu data, so the upload comes first.
    Upload(target);
    const Vec2 size = target.Size();
    m_passSize = size;
    m_intoTexture = true;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Gpu()->framebuffer);
    // Edge filtering is off because it copies from and draws into the scene framebuffer, not this
    // texture.
    DrawCamera(camera, Rect{{0, 0}, size}, 1, lighting, false, statistics);
    // Left set, it would mirror the screen cameras' rectangles and skip their post effects.
    m_intoTexture = false;
}

// Works outside a frame, so it gathers the placements and prepares the lighting itself. It draws
// into the target given, whatever targetTexture the camera has.
Image Renderer::Gpu::DrawCameraInto(const Camera& camera, const Texture& target,
                                    const RenderQuality& quality, Statistics& statistics) {
    GatherPlacements();
    const Lighting lighting = PrepareLighting(quality, statistics);
    Upload(target);
    const IVec2 size = target.Size();
    m_passSize = size;
    m_intoTexture = true;
    // Bound after the lighting and the upload, so that neither can leave another framebuffer in
    // its place.
    glBindFramebuffer(GL_FRAMEBUFFER, target.Gpu()->framebuffer);
    DrawCamera(camera, Rect{{0, 0}, Vec2(size)}, 1, lighting, false, statistics);
    m_intoTexture = false;
    return ReadFramebuffer(target.Gpu()->framebuffer, size);
}

// Draws a whole frame: cameras with a target texture, then the screen's cameras by depth, then
// overlay canvases. Placements and lighting are prepared once and shared by all the cameras.
void Renderer::Gpu::Draw(IVec2 size, Rect screen, const RenderQuality& quality,
                         Statistics& statistics) {
    const bool filterEdges = quality.antiAliasing > 1 && quality.smoothing == Smoothing::EdgeFilter;
    // The filter stands in for samples: a quality of 4 with EdgeFilter gets a target of one
    // sample, while with Multisample it gets 4, or as many as m_maxSamples allows.
    EnsureTargets(size,
                  filterEdges ? 1 : std::clamp(quality.antiAliasing, 1, std::max(1, m_maxSamples)));
    statistics.drawCalls = 0;
    statistics.triangles = 0;
    ++statistics.frames;
    for (auto& [serial, buffer] : m_lists) buffer.seen = false;

    GatherPlacements();
    // A copy, so that dropping inactive cameras and sorting leave the shared list alone. Cameras
    // of equal depth keep that list's order.
    m_cameras.assign(Camera::AllEnabled().begin(), Camera::AllEnabled().end());
    std::erase_if(m_cameras, [](const Camera* camera) { return !camera->IsActive(); });
    SortShortList(m_cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Lighting lighting = PrepareLighting(quality, statistics);

    // Cameras that draw into textures go first, so that the screen shows what they drew.
    for (const Camera* camera : m_cameras) {
        if (camera->targetTexture) DrawIntoTarget(*camera, lighting, statistics);
    }

    m_passSize = Screen::Size();
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // Clears the whole surface, not just the fitted screen, so the bars beside it are black.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Surface pixels for each screen pixel: an area 1600 wide for a screen of 800 gives 2.
    const float scale = screen.size.x / static_cast<float>(Screen::Width());
    for (const Camera* camera : m_cameras) {
        if (!camera->targetTexture) {
            DrawCamera(*camera, screen, scale, lighting, filterEdges, statistics);
        }
    }

    m_canvases.clear();
    for (const CanvasDrawList* list : CanvasDrawList::All()) {
        // Lists without a camera are overlays, drawn last and so above what every camera drew.
        if (list->IsVisible() && !list->GetCamera()) m_canvases.push_back(list);
    }
    SortShortList(m_canvases, [](const auto* a, const auto* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    glViewport(static_cast<GLint>(screen.min.x), static_cast<GLint>(screen.min.y),
               static_cast<GLsizei>(screen.size.x), static_cast<GLsizei>(screen.size.y));
    for (const CanvasDrawList* list : m_canvases) DrawList(*list, screen, scale, statistics);

    // The buffers of lists that have gone.
    std::erase_if(m_lists, [](auto& entry) {
        // An unseen list may only be hidden, so its buffer goes only when no living list has its
        // serial.
        if (entry.second.seen) return false;
        bool living = false;
        for (const CanvasDrawList* list : CanvasDrawList::All()) {
            living = living || list->Serial() == entry.first;
        }
        if (!living && entry.second.id) glDeleteBuffers(1, &entry.second.id);
        return !living;
    });
}

}  // namespace plume
