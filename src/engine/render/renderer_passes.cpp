// The renderer's passes: placing the instances, the lighting, shadows, items and canvas lists.

#include "engine/render/renderer_private.h"

namespace plume {

namespace {

// Turns the enabled mesh renderers, the key light and the canvas lists into draw calls.
// GatherPlacements comes first, as the shadow and item passes find matrices by index in the lists
// it fills; PrepareLighting also reads m_cameras, and draws the shadow map on its way. Both mesh
// passes write their instances into one shared buffer with UploadInstances, then aim the
// attributes at each batch with PointInstances. DrawShadows reuses m_items, so anything kept there
// before the lighting is lost. The passes set the state they depend on, but the item and canvas
// passes draw into whatever framebuffer and viewport the caller has bound.
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
constexpr GLsizei kVertex2DStride = sizeof(Vertex2D);
// Flat2D finds a program at texture * kEffects2D + effect, so the count has to match the enum:
// texture 2 with effect 3 is 11, the last of 12.
static_assert(static_cast<int>(Effect2D::Blur) + 1 == kEffects2D);
/// How far from the surface a shadow is looked up, in texels of the shadow map.
constexpr float kShadowOffsetTexels = 1.5F;

/// Light adds up in linear terms; the curve is the one the lit program uses for vertex colours.
Vec3 LinearColor(const Color& color) {
    const Vec3 c{color.r, color.g, color.b};
    // Black and white stay as they are, and 0.5 becomes 0.25 * 0.9 = 0.225. Alpha is left out.
    return c * c * (c * 0.2F + 0.8F);
}

}  // namespace

// Fills m_renderers and m_placements in step, so that one index serves both; Item::placement is
// that index. A placement is the upper three rows of the world matrix, then the 3 by 3 normal
// matrix.
void Renderer::Gpu::GatherPlacements() {
    m_renderers.clear();
    m_placements.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (!renderer->IsActive() || !renderer->GetMesh()) continue;
        const Mat4& model = renderer->GetNode().WorldMatrix();
        // The inverse transpose keeps normals upright to their surface under uneven scale: a
        // stretch of 2 along x shrinks a normal's x to half.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        std::array<float, kInstanceFloats> placement;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                // glm indexes by column first, so this writes the matrix out by rows. The
                // translation lands at 3, 7 and 11, and the fourth row, constant in a world
                // matrix, is not stored.
                placement[static_cast<std::size_t>(row * 4 + column)] = model[column][row];
            }
            for (int column = 0; column < 3; ++column) {
                // The normal matrix follows the twelve floats above; its last element goes to 12 +
                // 2 * 3 + 2 = 20, the end of the 21.
                placement[static_cast<std::size_t>(12 + row * 3 + column)] = normal[column][row];
            }
        }
        m_renderers.push_back(renderer);
        m_placements.push_back(placement);
    }
}

// The first active light is the key light, and others add nothing. Each early return leaves
// shadowTaps at 0, which picks the lit program that never looks into the shadow map; with no light
// at all, the defaults of Lighting still give sky and ground colours.
Renderer::Gpu::Lighting Renderer::Gpu::PrepareLighting(const RenderQuality& quality,
                                                       Statistics& statistics) {
    Lighting lighting;
    const std::span<Light* const> lights = Light::AllEnabled();
    const auto light = std::find_if(lights.begin(), lights.end(),
                                    [](const Light* each) { return each->IsActive(); });
    if (light == lights.end()) return lighting;
    const Light& key = **light;
    const Vec3 direction = key.Direction();
    lighting.toLight = -direction;
    lighting.color = LinearColor(key.color) * key.intensity;
    lighting.sky = LinearColor(key.skyColor);
    lighting.ground = LinearColor(key.groundColor);
    lighting.mask = key.cullingMask;
    // The lower of the two settings wins, which needs the values of Shadows to be declared in
    // rising order from None.
    const Shadows shadows = std::min(key.shadows, quality.shadows);
    if (shadows == Shadows::None || key.shadowStrength <= 0) return lighting;

    // The light's box is fitted to what it lights in sight of a camera, so that the map's
    // texels are spent on what is seen, however far away other things lie.
    const auto seen = [&](const MeshRenderer& renderer, const Bounds& bounds) {
        const LayerMask layer = MaskOf(renderer.GetNode().Layer());
        return std::any_of(m_cameras.begin(), m_cameras.end(), [&](const Camera* camera) {
            return (layer & camera->cullingMask) &&
                   MaySee(camera->ProjectionMatrix() * camera->ViewMatrix(), bounds);
        });
    };
    bool any = false;
    Bounds world;
    for (const MeshRenderer* renderer : m_renderers) {
        if (!(MaskOf(renderer->GetNode().Layer()) & key.cullingMask)) continue;
        const Bounds bounds = *renderer->WorldBounds();
        if (!seen(*renderer, bounds)) continue;
        // The first box starts the union, so the default Bounds never takes part in it.
        world =
            any ? Bounds{glm::min(world.min, bounds.min), glm::max(world.max, bounds.max)} : bounds;
        any = true;
    }
    // With nothing lit in sight the old map and its signature stay as they are.
    if (!any) return lighting;
    const Vec3 middle = world.Center();
    // Half the diagonal: a box of 6 by 8 by 0 gives 5.01. The small addition keeps the eye below
    // apart from the middle when the box is a single point.
    const float radius = glm::length(world.Size()) * 0.5F + 0.01F;
    // lookAt needs an up vector that is not parallel to the view, so a light pointing almost
    // straight up or down uses kForward.
    const Vec3 up = std::abs(direction.y) > 0.99F ? kForward : kUp;
    // Two radii back along the light puts the whole box in front of the eye.
    const Mat4 view = glm::lookAt(middle - direction * radius * 2.0F, middle, up);
    const auto inLightSpace = [&](const Bounds& box) {
        // Starts inside out, so that the first corner replaces both ends.
        Bounds result{Vec3(1e30F), Vec3(-1e30F)};
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the number picks a side: corner 5, binary 101, is max x, min y, max z.
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 moved = Vec3(view * Vec4(point, 1));
            result = {glm::min(result.min, moved), glm::max(result.max, moved)};
        }
        return result;
    };
    const Bounds fitted = inLightSpace(world);
    Vec3 low = fitted.min;
    Vec3 high = fitted.max;
    // Out of sight, something between the light and what is seen still casts its shadow on it.
    for (const MeshRenderer* renderer : m_renderers) {
        if (!renderer->castsShadows || !(MaskOf(renderer->GetNode().Layer()) & key.cullingMask)) {
            continue;
        }
        const Bounds caster = inLightSpace(*renderer->WorldBounds());
        // The light's rays are parallel, so a caster beside the fitted box in x or y cannot throw
        // a shadow into it. Depth is not tested, as it may lie anywhere towards the light.
        if (caster.max.x < low.x || caster.min.x > high.x || caster.max.y < low.y ||
            caster.min.y > high.y) {
            continue;
        }
        // In light space a larger z is nearer the light. Only the near end moves; x and y stay
        // tight, so no texels are spent on unseen casters.
        high.z = std::max(high.z, caster.max.z);
    }
    // ortho takes distances ahead of the eye, while z falls with distance, so the signs and ends
    // swap: z from -9 to -3 gives a near plane of 2.99 and a far one of 9.01. The margin keeps
    // surfaces at the ends from being clipped.
    const Mat4 projection =
        glm::ortho(low.x, high.x, low.y, high.y, -high.z - 0.01F, -low.z + 0.01F);
    const Mat4 lightViewProjection = projection * view;
    // Before DrawShadows, which draws into this map and hashes its size.
    EnsureShadowMap(quality.shadowMapSize);
    DrawShadows(lightViewProjection, key.cullingMask, statistics);

    // Halves, then shifts, as the right-hand matrix applies first: clip values from -1 to 1 become
    // texture coordinates and depths from 0 to 1.
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5F)) * glm::scale(Mat4(1), Vec3(0.5F));
    lighting.shadowMatrix = toTexture * lightViewProjection;
    lighting.shadowStrength = key.shadowStrength;
    lighting.shadowTaps = shadows == Shadows::Soft ? 4 : 1;
    lighting.shadowTexel = Vec2(1.0F / static_cast<float>(quality.shadowMapSize));
    // The world size of one texel along the wider side, times 1.5: a box 20.48 across on a map of
    // 2048 has texels of 0.01 and an offset of 0.015.
    lighting.shadowOffset = std::max(high.x - low.x, high.y - low.y) /
                            static_cast<float>(quality.shadowMapSize) * kShadowOffsetTexels;
    return lighting;
}

// The draw call has no argument for a first instance, so the pointers move instead. They are
// recorded in the bound vertex array, so the mesh's own must be bound before this is called.
void Renderer::Gpu::PointInstances(std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // An instance is 84 bytes. Instance 3 starts at 252, its second matrix row at 268 and its
    // normal matrix at 300.
    const std::size_t base = firstInstance * kInstanceStride;
    for (GLuint row = 0; row < 3; ++row) {
        glVertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              render_detail::BufferOffset(base + row * 4 * sizeof(float)));
        glVertexAttribPointer(6 + row, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              render_detail::BufferOffset(base + (12 + row * 3) * sizeof(float)));
    }
}

// Instances are written in the order of the items, so an item's index is also its instance index.
// The items must be in their final order by now, and each call replaces what the buffer held.
void Renderer::Gpu::UploadInstances(std::span<const Item> items) {
    m_instanceData.clear();
    for (const Item& item : items) {
        const auto& placement = m_placements[item.placement];
        m_instanceData.insert(m_instanceData.end(), placement.begin(), placement.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instanceData.size() * sizeof(float)),
                 m_instanceData.data(), GL_STREAM_DRAW);
}

// Collects the casters and redraws the map only if their signature has changed. When it draws, the
// shadow framebuffer and its viewport stay bound; when it returns early, they are not touched.
void Renderer::Gpu::DrawShadows(const Mat4& lightViewProjection, LayerMask mask,
                                Statistics& statistics) {
    m_items.clear();
    for (std::uint32_t i = 0; i < m_renderers.size(); ++i) {
        const MeshRenderer& renderer = *m_renderers[i];
        if (!renderer.castsShadows || !(MaskOf(renderer.GetNode().Layer()) & mask)) continue;
        if (!MaySee(lightViewProjection, *renderer.WorldBounds())) continue;
        const std::span<const std::shared_ptr<Material>> materials = renderer.DrawnMaterials();
        // One opaque material is enough, and the mesh then casts whole: the item spans all its
        // indices whatever its other materials are.
        const bool solid = std::any_of(materials.begin(), materials.end(), [](const auto& m) {
            return m->shading != Shading::Outline && !m->IsTransparent();
        });
        if (!solid) continue;
        const Mesh& mesh = *renderer.GetMesh();
        Item item;
        item.mesh = &mesh;
        item.indexCount = static_cast<std::uint32_t>(mesh.Data().indices.size());
        item.placement = i;
        m_items.push_back(item);
    }
    // Ranks are indices into the unsorted list, so they are taken before the sort. Meshes A, B, A
    // rank 0, 1, 0 and sort to A, A, B, which lets both of A go in one draw.
    Rank(m_items);
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        // The placement settles ties, as std::sort keeps no order between equals, and a changed
        // order would change the signature.
        return a.meshRank != b.meshRank ? a.meshRank < b.meshRank : a.placement < b.placement;
    });

    render_detail::Hasher signature;
    signature.Add(lightViewProjection);
    signature.Add(m_shadowMapSize);
    for (const Item& item : m_items) {
        // Uploading here makes the copy if there is none, which gives the mesh its serial.
        signature.Add(Upload(*item.mesh).serial);
        signature.Add(item.indexCount);
        signature.Add(m_placements[item.placement]);
    }
    // An empty signature equals no value, so a new map is always drawn. The instance upload waits
    // until after this test, as a match needs none.
    if (m_shadowSignature == signature.Value()) return;
    m_shadowSignature = signature.Value();
    UploadInstances(m_items);

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, m_shadowMapSize, m_shadowMapSize);
    // glClear obeys both the scissor test and the depth mask. Left over from another pass, either
    // could keep part of the old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The faces turned away from the light: their depth lies behind the lit surface, which
    // then never shadows itself.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Positive values push the stored depths a little away from the light, more so on slopes.
    glPolygonOffset(1, 2);
    // The map is drawn into, so it must not be bound to be read.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_white);
    m_shadow.Use();
    glUniformMatrix4fv(m_shadow["uViewProjection"], 1, GL_FALSE, &lightViewProjection[0][0]);
    for (std::size_t first = 0; first < m_items.size();) {
        // Comparing the mesh is enough to share a draw, as each item here covers its whole mesh
        // and materials play no part.
        std::size_t end = first + 1;
        while (end < m_items.size() && m_items[end].mesh == m_items[first].mesh) ++end;
        const Mesh::GpuCopy& copy = Upload(*m_items[first].mesh);
        glBindVertexArray(copy.vertexArray);
        PointInstances(first);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(m_items[first].indexCount),
                                copy.indexType, nullptr, static_cast<GLsizei>(end - first));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(m_items[first].indexCount / 3 * (end - first));
        first = end;
    }
    // Turned off here because DrawItems does not set it, and its depths would be shifted too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
}

// Expects items sorted so that those which can share a draw lie side by side; only neighbours are
// joined. The viewport's size matters here for outlines alone.
void Renderer::Gpu::DrawItems(std::span<const Item> items, const Camera& camera, Rect viewport,
                              const Lighting& lighting, Statistics& statistics) {
    if (items.empty()) return;
    UploadInstances(items);
    // Mirrors y for a picture drawn upside down and changes nothing on the screen. The mirroring
    // also reverses the winding of triangles, which the front face setting below answers.
    const Mat4 flip = glm::scale(Mat4(1), Vec3(1, m_intoTexture ? -1 : 1, 1));
    const Mat4 viewProjection = flip * camera.ProjectionMatrix() * camera.ViewMatrix();
    const Vec3 eye = camera.GetNode().Position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Front faces are clockwise on the screen, and the other way round in a picture drawn upside
    // down.
    glFrontFace(m_intoTexture ? GL_CCW : GL_CW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap ? m_shadowMap : m_white);

    const Program* bound = nullptr;
    const Material* material = nullptr;
    for (std::size_t first = 0; first < items.size();) {
        const Item& head = items[first];
        std::size_t end = first + 1;
        // Transparent shapes draw one by one, in their order from the back.
        if (head.queue != 2) {
            while (end < items.size() && items[end].SharesDraw(head)) ++end;
        }
        const Program& program = head.shading == Shading::Lit
                                     ? Lit(head.receivesShadows ? lighting.shadowTaps : 0)
                                     : (head.shading == Shading::Unlit ? m_unlit : m_outline);
        if (&program != bound) {
            bound = &program;
            // Uniform values belong to a program, so the material has to be sent again after a
            // switch even if it is the same one.
            material = nullptr;
            program.Use();
            glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE, &viewProjection[0][0]);
            if (IsLit(program)) {
                glUniform3fv(program["uCameraPosition"], 1, &eye.x);
                glUniform3fv(program["uSkyColor"], 1, &lighting.sky.x);
                glUniform3fv(program["uGroundColor"], 1, &lighting.ground.x);
                glUniform3fv(program["uToLight"], 1, &lighting.toLight.x);
                glUniform3fv(program["uLightColor"], 1, &lighting.color.x);
                // A variant that does not use a uniform reports location -1, and OpenGL ignores
                // values set there, so all the lit programs can share this block.
                glUniformMatrix4fv(program["uShadowMatrix"], 1, GL_FALSE,
                                   &lighting.shadowMatrix[0][0]);
                glUniform1f(program["uShadowOffset"], lighting.shadowOffset);
                glUniform2fv(program["uShadowTexel"], 1, &lighting.shadowTexel.x);
                glUniform1f(program["uShadowStrength"], lighting.shadowStrength);
                glUniform1i(program["uShadowMap"], 0);
            }
            if (&program == &m_outline) {
                glUniform2f(program["uViewportPixels"], viewport.size.x, viewport.size.y);
            }
        }
        if (head.material != material) {
            material = head.material;
            const Color& color = material->color;
            glUniform4f(program["uColor"], color.r, color.g, color.b, color.a);
            if (IsLit(program)) {
                glUniform1f(program["uGloss"], material->gloss);
                // Smoothness 0 to 1 spreads the highlight from broad to pin-sharp.
                glUniform1f(program["uShininess"],
                            4 + 252 * material->smoothness * material->smoothness);
            }
            if (&program == &m_outline) {
                // Scales the width with the viewport: an outline of 3 in a viewport 960 wide, for
                // a camera whose pixel rectangle is 1920 wide, is drawn 1.5 wide.
                glUniform1f(program["uWidth"],
                            material->outlineWidth * viewport.size.x / camera.PixelRect().size.x);
            }
        }
        if (&program == &m_outline) {
            // Depends on the mesh and not on the material, so it is sent for every batch.
            const Vec3 middle = head.mesh->Data().bounds.Center();
            glUniform3fv(program["uMiddle"], 1, &middle.x);
            // Only the faces turned away are drawn. They are tested against depth without writing
            // it, so an outline does not hide what is drawn later.
            glCullFace(GL_FRONT);
            glDepthMask(GL_FALSE);
        } else {
            glCullFace(GL_BACK);
            // Transparent shapes leave depth alone, so that they do not cut out others drawn after
            // them.
            glDepthMask(head.queue == 2 ? GL_FALSE : GL_TRUE);
        }
        // Blending reads back every sample it writes: only what shows through pays for it.
        if (head.queue == 2) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        const Mesh::GpuCopy& copy = Upload(*head.mesh);
        glBindVertexArray(copy.vertexArray);
        PointInstances(first);
        // The offset into the index buffer is in bytes: first index 300 is byte 600 with 16-bit
        // indices and 1200 with 32-bit ones.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(head.indexCount), copy.indexType,
            render_detail::BufferOffset(static_cast<std::size_t>(head.firstIndex) *
                                        static_cast<std::size_t>(copy.indexBytes)),
            static_cast<GLsizei>(end - first));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(head.indexCount / 3 * (end - first));
        first = end;
    }
    glBindVertexArray(0);
    // Written depth is the state that other passes start from, and a later depth clear would do
    // nothing with the mask off.
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
}

// Each list has its own vertex buffer, found by serial and filled again only when the list's
// revision moves. Runs draw in list order with no depth test, so later ones cover earlier ones.
void Renderer::Gpu::DrawList(const CanvasDrawList& list, Rect screen, float scale,
                             Statistics& statistics) {
    ListBuffer& buffer = m_lists[list.Serial()];
    // Marked before the early return, so an empty list counts as seen too.
    buffer.seen = true;
    if (list.Vertices().empty()) return;
    if (!buffer.id) glGenBuffers(1, &buffer.id);
    glBindVertexArray(m_vertexArray2D);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    // The flag tells a new buffer from a filled one: without it, a list at revision 0 would match
    // the default and draw from a buffer with no data.
    if (!buffer.filled || buffer.revision != list.Revision()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()),
                     list.Vertices().data(), GL_DYNAMIC_DRAW);
        buffer.filled = true;
        buffer.revision = list.Revision();
    }
    // All lists share one vertex array, and a pointer keeps the buffer bound when it was set, so
    // the three are set again for each list.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kVertex2DStride,
                          render_detail::BufferOffset(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kVertex2DStride,
                          render_detail::BufferOffset(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertex2DStride,
                          render_detail::BufferOffset(offsetof(Vertex2D, color)));

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Vec2 size = m_passSize;
    // Scale in the first two numbers, offset in the last two: on a screen 1920 wide, x = 0 goes to
    // -1 and 1920 to 1. Into a texture, y runs the other way.
    const Vec4 toDevice =
        m_intoTexture ? Vec4(2 / size.x, -2 / size.y, -1, 1) : Vec4(2 / size.x, 2 / size.y, -1, -1);
    const Program* bound = nullptr;
    glActiveTexture(GL_TEXTURE0);
    for (const CanvasDrawList::Run& run : list.Runs()) {
        if (run.vertexCount == 0) continue;
        if (run.clip) {
            // Rounded to whole pixels, as the scissor takes integers. With scale 2 and a screen
            // starting at x = 10, a clip at 5 starts at pixel 20.
            Vec2 low = glm::round(screen.min + run.clip->min * scale);
            Vec2 high = glm::round(screen.min + run.clip->Max() * scale);
            if (m_intoTexture) {
                // Mirrors the span: in a picture 100 high, 10 to 30 becomes 70 to 90. The upper
                // end is worked out from the clip again, as low.y has just been overwritten.
                low.y = size.y - high.y;
                high.y = size.y - glm::round(screen.min.y + run.clip->min.y * scale);
            }
            // An empty clip shows nothing, and a negative width or height would be an error to
            // glScissor.
            if (high.x <= low.x || high.y <= low.y) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
                      static_cast<GLsizei>(high.x - low.x), static_cast<GLsizei>(high.y - low.y));
        } else {
            // An earlier run may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        int mode = 0;
        if (run.texture) {
            glBindTexture(GL_TEXTURE_2D, Upload(*run.texture));
            mode = run.texture->Format() == PixelFormat::Rgba8 ? 1 : 2;
        } else {
            glBindTexture(GL_TEXTURE_2D, m_white);
        }
        const Program& program = Flat2D(mode, run.effect);
        // Neighbouring runs often share a program, and these uniforms stay the same for the whole
        // list, so they are sent only on a switch.
        if (&program != bound) {
            bound = &program;
            program.Use();
            glUniform4fv(program["uScreenToDevice"], 1, &toDevice.x);
            glUniform1i(program["uTexture"], 0);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex),
                     static_cast<GLsizei>(run.vertexCount));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(run.vertexCount / 3);
    }
    // The last run's clip would otherwise limit later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace plume
