// The renderer's targets, and the copies of meshes and textures on the graphics card.

#include "engine/render/renderer_private.h"

namespace plume {

namespace {

// Makes and refreshes what lives on the graphics card: the multisampled scene target, the shadow
// map, and the copies of meshes and textures. The two Ensure methods return at once when the
// request matches what exists, and otherwise drop the old objects and build new ones. The two
// Upload methods hang a copy on the mesh or texture itself, stamped with the context's epoch, so
// that a copy from another context counts as absent and is made again. They change the current
// bindings as they work, so a caller binds what it draws with after calling them.
constexpr GLsizei kMeshVertexStride = 7 * sizeof(float);

}  // namespace

// The scene framebuffer is left bound only when it has just been rebuilt; the early return binds
// nothing, so a caller cannot count on the binding.
void Renderer::Gpu::EnsureTargets(IVec2 size, int samples) {
    if (size == m_targetSize && samples == m_targetSamples) return;
    DropTargets();
    // Stored after the drop, which zeroes m_targetSize. Set earlier, the size would be lost and
    // the targets rebuilt on the next call.
    m_targetSize = size;
    m_targetSamples = samples;
    glGenFramebuffers(1, &m_sceneFramebuffer);
    glGenRenderbuffers(1, &m_sceneColor);
    glGenRenderbuffers(1, &m_sceneDepth);
    // Zero asks for plain storage: 4 samples stay 4, while 1 becomes 0. Colour and depth must get
    // the same count, or the framebuffer is incomplete.
    const GLsizei drawnSamples = samples > 1 ? samples : 0;
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, drawnSamples, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, drawnSamples, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sceneColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
}

// The filter framebuffer is tested by its own name ahead of the early return, so it goes even when
// there is no scene target.
void Renderer::Gpu::DropTargets() {
    if (m_filterFramebuffer) {
        glDeleteFramebuffers(1, &m_filterFramebuffer);
        glDeleteTextures(1, &m_filterPicture);
        m_filterFramebuffer = 0;
    }
    if (!m_sceneFramebuffer) return;
    glDeleteFramebuffers(1, &m_sceneFramebuffer);
    glDeleteRenderbuffers(1, &m_sceneColor);
    glDeleteRenderbuffers(1, &m_sceneDepth);
    m_sceneFramebuffer = 0;
    // A zero size is enough to make the next EnsureTargets with a real size rebuild, though
    // m_targetSamples keeps its old value.
    m_targetSize = {0, 0};
}

// The map is square, and a texture rather than a renderbuffer because the lit programs read it.
void Renderer::Gpu::EnsureShadowMap(int size) {
    if (size == m_shadowMapSize) return;
    DropShadowMap();
    m_shadowMapSize = size;
    glGenTextures(1, &m_shadowMap);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Acts on the texture bound above. OpenGL ES allows linear filtering of a depth texture only
    // with a comparison mode, which the next call sets.
    SetFilter(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A lookup gives 1 where the asked depth is at or before the stored one: 0.40 against 0.45 is
    // lit, 0.50 is in shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
    // There is depth alone here and no colour attachment, so colour output is turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    // The new map holds nothing yet. With no signature to match, the next DrawShadows has to fill
    // it.
    m_shadowSignature.reset();
}

// The size returns to 0 so that asking for the same size again builds a map, and DrawItems binds
// the white pixel while m_shadowMap is 0.
void Renderer::Gpu::DropShadowMap() {
    if (!m_shadowMap) return;
    glDeleteFramebuffers(1, &m_shadowFramebuffer);
    glDeleteTextures(1, &m_shadowMap);
    m_shadowMap = 0;
    m_shadowMapSize = 0;
    m_shadowSignature.reset();
}

// Only the epoch is compared, so a copy found on the mesh is returned without looking at its data.
// The reference points into the copy that the mesh holds. Building one leaves no vertex array
// bound.
const Mesh::GpuCopy& Renderer::Gpu::Upload(const Mesh& mesh) {
    if (const Mesh::GpuCopy* copy = mesh.Gpu(); copy && copy->epoch == g_currentEpoch) {
        return *copy;
    }
    auto copy = std::make_shared<Mesh::GpuCopy>();
    copy->epoch = g_currentEpoch;
    // DrawShadows hashes this number, so a copy made anew also makes the shadow map be drawn
    // again.
    copy->serial = m_nextMeshSerial++;
    const MeshData& data = mesh.Data();

    std::vector<float> vertices;
    // Seven floats a vertex: three of position, three of normal and one slot for the colour. 100
    // vertices take 700 floats, or 2800 bytes.
    vertices.reserve(data.vertices.size() * 7);
    for (const MeshVertex& vertex : data.vertices) {
        vertices.insert(vertices.end(), {vertex.position.x, vertex.position.y, vertex.position.z,
                                         vertex.normal.x, vertex.normal.y, vertex.normal.z});
        float color;
        // The four colour bytes travel unchanged in a float's place. The value is not a number to
        // compute with; attribute 2 reads it back as bytes.
        std::memcpy(&color, &vertex.color, sizeof color);
        vertices.push_back(color);
    }
    glGenVertexArrays(1, &copy->vertexArray);
    // Bound before the buffers, as it records the attribute pointers and the index buffer that are
    // set while it is bound.
    glBindVertexArray(copy->vertexArray);
    glGenBuffers(1, &copy->vertices);
    glBindBuffer(GL_ARRAY_BUFFER, copy->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kMeshVertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kMeshVertexStride,
                          render_detail::BufferOffset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    // The colour sits 24 bytes into the 28 of a vertex, and GL_TRUE maps its bytes from 0 to 255
    // onto 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kMeshVertexStride,
                          render_detail::BufferOffset(6 * sizeof(float)));
    // Attributes 3 to 8 hold the placement and step once an instance, not once a vertex. Their
    // pointers are left to PointInstances, which must run before each draw.
    for (GLuint attribute = 3; attribute <= 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }

    glGenBuffers(1, &copy->indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->indices);
    // 65536 vertices have 65535 as their highest index, which still fits 16 bits; one more needs
    // 32. The narrow case keeps the defaults of GpuCopy.
    if (data.vertices.size() <= 65536) {
        const std::vector<std::uint16_t> narrow(data.indices.begin(), data.indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2),
                     narrow.data(), GL_STATIC_DRAW);
    } else {
        copy->indexType = GL_UNSIGNED_INT;
        copy->indexBytes = 4;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * 4),
                     data.indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    mesh.SetGpu(copy);
    return *copy;
}

// Returns with the texture bound to the active unit, which SetFilter and the upload calls below
// rely on.
GLuint Renderer::Gpu::Upload(const Texture& texture) {
    Texture::GpuCopy* copy = texture.Gpu();
    const IVec2 size = texture.Size();
    const bool rgba = texture.Format() == PixelFormat::Rgba8;
    const GLenum format = rgba ? GL_RGBA : GL_RED;
    PixelRect region;
    // A new texture is given its pixels as it is made, not cleared first and then filled.
    bool fresh = false;
    if (!copy || copy->epoch != g_currentEpoch) {
        auto made = std::make_shared<Texture::GpuCopy>();
        made->epoch = g_currentEpoch;
        glGenTextures(1, &made->id);
        glBindTexture(GL_TEXTURE_2D, made->id);
        if (texture.IsRenderTarget()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                         nullptr);
            // Transparent until a camera draws into it.
            glGenRenderbuffers(1, &made->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, made->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            GLint bound = 0;
            // An upload can come in the middle of a pass, as in DrawList, so the framebuffer in
            // use is remembered and bound again afterwards.
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            glGenFramebuffers(1, &made->framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, made->framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made->id,
                                   0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      made->depth);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
            glBindTexture(GL_TEXTURE_2D, made->id);
        }
        made->revision = texture.Revision() - 1;
        // The opposite of what is wanted, so that the comparison near the end runs SetFilter.
        // OpenGL's default filter expects mipmaps, and without them the texture would be
        // incomplete.
        made->smooth = !texture.IsSmooth();
        copy = made.get();
        texture.SetGpu(std::move(made));
        // The whole picture goes up now, so the changes gathered until here are taken and dropped.
        texture.TakeChangedRegion();
        region = {0, 0, size.x, size.y};
        fresh = true;
    } else {
        glBindTexture(GL_TEXTURE_2D, copy->id);
        if (copy->revision == texture.Revision()) return copy->id;
        region = texture.TakeChangedRegion();
    }
    if (region.width > 0 && region.height > 0 && !texture.IsRenderTarget()) {
        // Straight alpha would darken the edges where pixels blend: the copy is premultiplied.
        // A picture read behind the start brings that copy along, made on its own thread.
        const std::vector<std::uint8_t> prepared =
            fresh ? texture.TakePreparedUpload() : std::vector<std::uint8_t>();
        const std::uint8_t* upload = prepared.data();
        if (prepared.empty()) {
            const int bytes = BytesPerPixel(texture.Format());
            const std::span<const std::uint8_t> pixels = texture.Pixels();
            const std::size_t rowBytes = static_cast<std::size_t>(region.width * bytes);
            m_scratch.resize(rowBytes * static_cast<std::size_t>(region.height));
            for (int y = 0; y < region.height; ++y) {
                // Source rows span the whole texture, scratch rows only the region. For a region
                // at (2, 3) in a picture 16 wide with 4 bytes a pixel, the first row starts at
                // byte (3 * 16 + 2) * 4 = 200.
                const std::uint8_t* from =
                    pixels.data() +
                    (static_cast<std::size_t>(region.y + y) * size.x + region.x) * bytes;
                std::uint8_t* to = m_scratch.data() + static_cast<std::size_t>(y) * rowBytes;
                if (rgba) {
                    PremultiplyAlpha({from, rowBytes}, {to, rowBytes});
                } else {
                    std::memcpy(to, from, rowBytes);
                }
            }
            upload = m_scratch.data();
        }
        // Rows are packed tightly. With the default alignment of 4, a row of five one-byte pixels
        // would be read as eight bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (fresh) {
            glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, format,
                         GL_UNSIGNED_BYTE, upload);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height,
                            format, GL_UNSIGNED_BYTE, upload);
        }
    }
    if (copy->smooth != texture.IsSmooth()) {
        copy->smooth = texture.IsSmooth();
        SetFilter(copy->smooth);
    }
    copy->revision = texture.Revision();
    return copy->id;
}

}  // namespace plume
