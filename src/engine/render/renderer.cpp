#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

/// Which context a copy on the graphics card belongs to; 0 is none.
std::uint32_t g_currentEpoch = 0;
std::uint32_t g_nextEpoch = 1;

constexpr int kInstanceFloats = 21;
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
constexpr GLsizei kMeshVertexStride = 7 * sizeof(float);
constexpr GLsizei kVertex2DStride = sizeof(Vertex2D);
/// How far from the surface a shadow is looked up, in texels of the shadow map.
constexpr float kShadowOffsetTexels = 1.5F;

constexpr RenderQuality kQualityLevels[] = {
    {Shadows::None, 1024, 1}, {Shadows::None, 1024, 1}, {Shadows::Hard, 1024, 2},
    {Shadows::Soft, 1024, 2}, {Shadows::Soft, 1024, 4}, {Shadows::Soft, 1024, 4},
};

/// Light adds up in linear terms; the curve is the one the lit program uses for vertex colours.
Vec3 LinearColor(const Color& color) {
    const Vec3 c{color.r, color.g, color.b};
    return c * c * (c * 0.2F + 0.8F);
}

/// False only if the box lies wholly outside one side of the view.
bool MaySee(const Mat4& viewProjection, const Bounds& box) {
    std::array<int, 6> outside{};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = viewProjection * Vec4(corner & 1 ? box.max.x : box.min.x,
                                                corner & 2 ? box.max.y : box.min.y,
                                                corner & 4 ? box.max.z : box.min.z, 1);
        outside[0] += clip.x < -clip.w;
        outside[1] += clip.x > clip.w;
        outside[2] += clip.y < -clip.w;
        outside[3] += clip.y > clip.w;
        outside[4] += clip.z < -clip.w;
        outside[5] += clip.z > clip.w;
    }
    return std::none_of(outside.begin(), outside.end(), [](int count) { return count == 8; });
}

/// Sorts a short list in place, keeping the order of equals, and allocates nothing.
template <class T, class Less>
void SortShortList(std::vector<T>& list, Less less) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j) {
            std::swap(list[j], list[j - 1]);
        }
    }
}

class Hasher {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) m_hash = (m_hash ^ byte) * 0x100000001B3ULL;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

GLuint Compile(GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glDeleteShader(shader);
        BreakContract(fmt::format("a shader does not compile: {}", log.data()));
    }
    return shader;
}

/// A linked program and the places of its uniforms, looked up once.
class Program {
public:
    Program() = default;
    Program(std::string_view vertex, std::string_view fragment) {
        const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex);
        const GLuint fragmentShader = Compile(GL_FRAGMENT_SHADER, fragment);
        m_id = glCreateProgram();
        glAttachShader(m_id, vertexShader);
        glAttachShader(m_id, fragmentShader);
        glLinkProgram(m_id);
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        GLint linked = 0;
        glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::array<char, 2048> log{};
            glGetProgramInfoLog(m_id, log.size(), nullptr, log.data());
            BreakContract(fmt::format("a program does not link: {}", log.data()));
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Program(Program&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    Program& operator=(Program&& other) noexcept {
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~Program() {
        if (m_id) glDeleteProgram(m_id);
    }

    void Use() const { glUseProgram(m_id); }
    GLint operator[](const char* name) const { return glGetUniformLocation(m_id, name); }

private:
    GLuint m_id = 0;
};

}  // namespace

// The copies of resources on the graphics card. A copy made for a context that has gone is
// forgotten, not deleted: its names went with the context.

struct Mesh::GpuCopy {
    std::uint32_t epoch = 0;
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    GLsizei indexBytes = 2;

    ~GpuCopy() {
        if (epoch != g_currentEpoch) return;
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
};

struct Texture::GpuCopy {
    std::uint32_t epoch = 0;
    GLuint id = 0;
    std::uint32_t revision = 0;
    bool smooth = true;
    /// For a render target: what a camera draws into, with its depth.
    GLuint framebuffer = 0;
    GLuint depth = 0;

    ~GpuCopy() {
        if (epoch != g_currentEpoch) return;
        glDeleteTextures(1, &id);
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
};

/// Everything that the renderer keeps on the graphics card, and the lists it reuses each frame.
class Renderer::Gpu {
public:
    Gpu() {
        m_lit = Program(shaders::kMeshVertex, shaders::kLitFragment);
        m_unlit = Program(shaders::kMeshVertex, shaders::kUnlitFragment);
        m_outline = Program(shaders::kOutlineVertex, shaders::kFlatFragment);
        m_shadow = Program(shaders::kShadowVertex, shaders::kShadowFragment);
        m_flat2D = Program(shaders::kFlatVertex2D, shaders::kFragment2D);
        m_edgeFilter = Program(shaders::kWholeViewVertex, shaders::kEdgeFilterFragment);
        m_wave = Program(shaders::kWholeViewVertex, shaders::kWaveFragment);
        glGenBuffers(1, &m_instanceBuffer);
        glGenVertexArrays(1, &m_emptyVertexArray);
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        m_software = renderer.find("llvmpipe") != std::string_view::npos ||
                     renderer.find("softpipe") != std::string_view::npos ||
                     renderer.find("SwiftShader") != std::string_view::npos;
        glGenVertexArrays(1, &m_vertexArray2D);
        glGetIntegerv(GL_MAX_SAMPLES, &m_maxSamples);

        // A white pixel stands in for a missing shadow map or texture.
        glGenTextures(1, &m_white);
        glBindTexture(GL_TEXTURE_2D, m_white);
        const std::uint32_t white = 0xFFFFFFFF;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        SetFilter(true);
    }

    ~Gpu() {
        DropTargets();
        DropShadowMap();
        glDeleteBuffers(1, &m_instanceBuffer);
        glDeleteVertexArrays(1, &m_vertexArray2D);
        glDeleteVertexArrays(1, &m_emptyVertexArray);
        glDeleteTextures(1, &m_white);
        for (auto& [serial, buffer] : m_lists) glDeleteBuffers(1, &buffer.id);
    }

    int MaxSamples() const { return m_maxSamples; }
    /// Whether the rasteriser runs on the processor, where samples are dear.
    bool IsSoftware() const { return m_software; }

    /// Draws the frame into the multisampled target of `size`, with the screen in `screen`.
    void Draw(IVec2 size, Rect screen, const RenderQuality& quality, Statistics& statistics);

    /// Copies the drawn frame into the framebuffer `target` of the same size.
    void ResolveInto(GLuint target, IVec2 size) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }

    /// Resolves the frame and reads it, rows from the top.
    Image Read(IVec2 size) {
        GLuint framebuffer = 0;
        GLuint color = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        ResolveInto(framebuffer, size);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        // The graphics card counts rows from the bottom.
        const std::size_t row = static_cast<std::size_t>(size.x) * 4;
        for (int y = 0; y < size.y / 2; ++y) {
            std::swap_ranges(
                image.pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                image.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                image.pixels.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
        }
        return image;
    }

private:
    /// One draw of a part of a mesh with a material, for one renderer.
    struct Item {
        int sortingOrder = 0;
        /// Opaque before outlines before transparent.
        int queue = 0;
        Shading shading = Shading::Lit;
        const Material* material = nullptr;
        const Mesh* mesh = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// From the camera, along its view.
        float distance = 0;
        bool receivesShadows = true;
        /// Into `m_placements`.
        std::uint32_t placement = 0;
        /// The first item with the same material and with the same mesh: an order of them that
        /// repeats from run to run, as their addresses do not.
        std::uint32_t materialRank = 0;
        std::uint32_t meshRank = 0;
    };

    /// Fills in the ranks of the items.
    static void Rank(std::vector<Item>& items) {
        for (std::uint32_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            item.materialRank = i;
            item.meshRank = i;
            for (std::uint32_t j = 0; j < i; ++j) {
                if (items[j].material == item.material) {
                    item.materialRank = items[j].materialRank;
                    break;
                }
            }
            for (std::uint32_t j = 0; j < i; ++j) {
                if (items[j].mesh == item.mesh) {
                    item.meshRank = items[j].meshRank;
                    break;
                }
            }
        }
    }

    /// What the key light of the frame gives the lit programs.
    struct Lighting {
        Vec3 toLight{0, 1, 0};
        Vec3 color{0};
        Vec3 sky{0.55F, 0.6F, 0.7F};
        Vec3 ground{0.3F, 0.28F, 0.26F};
        float shadowStrength = 0;
        int shadowTaps = 0;
        Mat4 shadowMatrix{1};
        float shadowOffset = 0;
        Vec2 shadowTexel{0};
        LayerMask mask = kAllLayers;
    };

    static void SetFilter(bool smooth) {
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void EnsureTargets(IVec2 size, int samples);
    void DropTargets();
    void EnsureShadowMap(int size);
    void DropShadowMap();

    const Mesh::GpuCopy& Upload(const Mesh& mesh);
    GLuint Upload(const Texture& texture);

    void GatherPlacements();
    Lighting PrepareLighting(const RenderQuality& quality, Statistics& statistics);
    void DrawShadows(const Mat4& lightViewProjection, LayerMask mask, Statistics& statistics);
    void DrawCamera(const Camera& camera, Rect screen, float scale, const Lighting& lighting,
                    bool filterEdges, Statistics& statistics);
    void FilterEdges(Rect viewport, Statistics& statistics);
    /// Copies what was drawn in the viewport into the picture that the full-view programs read.
    void CopyViewport(Rect viewport);
    /// Draws the viewport again from that copy through the camera's post effect.
    void DrawPostEffect(const Material& material, Rect viewport, Statistics& statistics);
    void DrawItems(std::span<const Item> items, const Camera& camera, Rect viewport,
                   const Lighting& lighting, Statistics& statistics);
    void DrawList(const CanvasDrawList& list, Rect screen, float scale, Statistics& statistics);
    /// Draws a camera into its target texture.
    void DrawIntoTarget(const Camera& camera, const Lighting& lighting, Statistics& statistics);
    void PointInstances(std::size_t firstInstance);
    void UploadInstances(std::span<const Item> items);

    Program m_lit;
    Program m_unlit;
    Program m_outline;
    Program m_shadow;
    Program m_flat2D;
    Program m_edgeFilter;
    Program m_wave;
    GLuint m_instanceBuffer = 0;
    GLuint m_emptyVertexArray = 0;
    bool m_software = false;
    GLuint m_filterFramebuffer = 0;
    GLuint m_filterPicture = 0;
    GLuint m_vertexArray2D = 0;
    GLuint m_white = 0;
    /// Set while a camera draws into a texture: the picture is drawn upside down, so that its
    /// first row is its top as in every other texture.
    bool m_intoTexture = false;
    /// The size of what is drawn into: the screen, or the target texture.
    Vec2 m_passSize{0};
    GLint m_maxSamples = 1;

    IVec2 m_targetSize{0};
    int m_targetSamples = 0;
    GLuint m_sceneFramebuffer = 0;
    GLuint m_sceneColor = 0;
    GLuint m_sceneDepth = 0;

    int m_shadowMapSize = 0;
    GLuint m_shadowFramebuffer = 0;
    GLuint m_shadowMap = 0;

    struct ListBuffer {
        GLuint id = 0;
        std::uint32_t revision = 0;
        bool filled = false;
        bool seen = false;
    };
    std::unordered_map<std::uint64_t, ListBuffer> m_lists;

    // Kept from frame to frame so that a frame allocates nothing once the scene has settled.
    std::vector<const MeshRenderer*> m_renderers;
    std::vector<std::array<float, kInstanceFloats>> m_placements;
    std::vector<Item> m_items;
    std::vector<float> m_instanceData;
    std::vector<const Camera*> m_cameras;
    std::vector<const CanvasDrawList*> m_canvases;
    std::vector<std::uint8_t> m_scratch;
};

void Renderer::Gpu::EnsureTargets(IVec2 size, int samples) {
    if (size == m_targetSize && samples == m_targetSamples) return;
    DropTargets();
    m_targetSize = size;
    m_targetSamples = samples;
    glGenFramebuffers(1, &m_sceneFramebuffer);
    glGenRenderbuffers(1, &m_sceneColor);
    glGenRenderbuffers(1, &m_sceneDepth);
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
    m_targetSize = {0, 0};
}

void Renderer::Gpu::EnsureShadowMap(int size) {
    if (size == m_shadowMapSize) return;
    DropShadowMap();
    m_shadowMapSize = size;
    glGenTextures(1, &m_shadowMap);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    SetFilter(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

void Renderer::Gpu::DropShadowMap() {
    if (!m_shadowMap) return;
    glDeleteFramebuffers(1, &m_shadowFramebuffer);
    glDeleteTextures(1, &m_shadowMap);
    m_shadowMap = 0;
    m_shadowMapSize = 0;
}

const Mesh::GpuCopy& Renderer::Gpu::Upload(const Mesh& mesh) {
    if (const Mesh::GpuCopy* copy = mesh.Gpu(); copy && copy->epoch == g_currentEpoch) {
        return *copy;
    }
    auto copy = std::make_shared<Mesh::GpuCopy>();
    copy->epoch = g_currentEpoch;
    const MeshData& data = mesh.Data();

    std::vector<float> vertices;
    vertices.reserve(data.vertices.size() * 7);
    for (const MeshVertex& vertex : data.vertices) {
        vertices.insert(vertices.end(), {vertex.position.x, vertex.position.y, vertex.position.z,
                                         vertex.normal.x, vertex.normal.y, vertex.normal.z});
        float color;
        std::memcpy(&color, &vertex.color, sizeof color);
        vertices.push_back(color);
    }
    glGenVertexArrays(1, &copy->vertexArray);
    glBindVertexArray(copy->vertexArray);
    glGenBuffers(1, &copy->vertices);
    glBindBuffer(GL_ARRAY_BUFFER, copy->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kMeshVertexStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kMeshVertexStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kMeshVertexStride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    for (GLuint attribute = 3; attribute <= 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }

    glGenBuffers(1, &copy->indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy->indices);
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

GLuint Renderer::Gpu::Upload(const Texture& texture) {
    Texture::GpuCopy* copy = texture.Gpu();
    const IVec2 size = texture.Size();
    const bool rgba = texture.Format() == PixelFormat::Rgba8;
    const GLenum format = rgba ? GL_RGBA : GL_RED;
    PixelRect region;
    if (!copy || copy->epoch != g_currentEpoch) {
        auto made = std::make_shared<Texture::GpuCopy>();
        made->epoch = g_currentEpoch;
        glGenTextures(1, &made->id);
        glBindTexture(GL_TEXTURE_2D, made->id);
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, size.x, size.y, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        if (texture.IsRenderTarget()) {
            // Transparent until a camera draws into it.
            glGenRenderbuffers(1, &made->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, made->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
            GLint bound = 0;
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
        made->smooth = !texture.IsSmooth();
        copy = made.get();
        texture.SetGpu(std::move(made));
        texture.TakeChangedRegion();
        region = {0, 0, size.x, size.y};
    } else {
        glBindTexture(GL_TEXTURE_2D, copy->id);
        if (copy->revision == texture.Revision()) return copy->id;
        region = texture.TakeChangedRegion();
    }
    if (region.width > 0 && region.height > 0 && !texture.IsRenderTarget()) {
        // Straight alpha would darken the edges where pixels blend: the copy is premultiplied.
        const int bytes = BytesPerPixel(texture.Format());
        const std::span<const std::uint8_t> pixels = texture.Pixels();
        m_scratch.resize(static_cast<std::size_t>(region.width * region.height * bytes));
        for (int y = 0; y < region.height; ++y) {
            const std::uint8_t* from =
                pixels.data() +
                (static_cast<std::size_t>(region.y + y) * size.x + region.x) * bytes;
            std::uint8_t* to =
                m_scratch.data() + static_cast<std::size_t>(y * region.width * bytes);
            if (!rgba) {
                std::memcpy(to, from, static_cast<std::size_t>(region.width));
                continue;
            }
            for (int x = 0; x < region.width; ++x, from += 4, to += 4) {
                const unsigned alpha = from[3];
                for (int part = 0; part < 3; ++part) {
                    to[part] = static_cast<std::uint8_t>((from[part] * alpha + 127) / 255);
                }
                to[3] = from[3];
            }
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, format,
                        GL_UNSIGNED_BYTE, m_scratch.data());
    }
    if (copy->smooth != texture.IsSmooth()) {
        copy->smooth = texture.IsSmooth();
        SetFilter(copy->smooth);
    }
    copy->revision = texture.Revision();
    return copy->id;
}

void Renderer::Gpu::GatherPlacements() {
    m_renderers.clear();
    m_placements.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (!renderer->IsActive() || !renderer->GetMesh()) continue;
        const Mat4& model = renderer->GetNode().WorldMatrix();
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
        std::array<float, kInstanceFloats> placement;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                placement[static_cast<std::size_t>(row * 4 + column)] = model[column][row];
            }
            for (int column = 0; column < 3; ++column) {
                placement[static_cast<std::size_t>(12 + row * 3 + column)] = normal[column][row];
            }
        }
        m_renderers.push_back(renderer);
        m_placements.push_back(placement);
    }
}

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
        world =
            any ? Bounds{glm::min(world.min, bounds.min), glm::max(world.max, bounds.max)} : bounds;
        any = true;
    }
    if (!any) return lighting;
    const Vec3 middle = world.Center();
    const float radius = glm::length(world.Size()) * 0.5F + 0.01F;
    const Vec3 up = std::abs(direction.y) > 0.99F ? kForward : kUp;
    const Mat4 view = glm::lookAt(middle - direction * radius * 2.0F, middle, up);
    const auto inLightSpace = [&](const Bounds& box) {
        Bounds result{Vec3(1e30F), Vec3(-1e30F)};
        for (int corner = 0; corner < 8; ++corner) {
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
        if (caster.max.x < low.x || caster.min.x > high.x || caster.max.y < low.y ||
            caster.min.y > high.y) {
            continue;
        }
        high.z = std::max(high.z, caster.max.z);
    }
    const Mat4 projection =
        glm::ortho(low.x, high.x, low.y, high.y, -high.z - 0.01F, -low.z + 0.01F);
    const Mat4 lightViewProjection = projection * view;
    EnsureShadowMap(quality.shadowMapSize);
    DrawShadows(lightViewProjection, key.cullingMask, statistics);

    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5F)) * glm::scale(Mat4(1), Vec3(0.5F));
    lighting.shadowMatrix = toTexture * lightViewProjection;
    lighting.shadowStrength = key.shadowStrength;
    lighting.shadowTaps = shadows == Shadows::Soft ? 4 : 1;
    lighting.shadowTexel = Vec2(1.0F / static_cast<float>(quality.shadowMapSize));
    lighting.shadowOffset = std::max(high.x - low.x, high.y - low.y) /
                            static_cast<float>(quality.shadowMapSize) * kShadowOffsetTexels;
    return lighting;
}

void Renderer::Gpu::PointInstances(std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const std::size_t base = firstInstance * kInstanceStride;
    for (GLuint row = 0; row < 3; ++row) {
        glVertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<const void*>(base + row * 4 * sizeof(float)));
        glVertexAttribPointer(6 + row, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              reinterpret_cast<const void*>(base + (12 + row * 3) * sizeof(float)));
    }
}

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

void Renderer::Gpu::DrawShadows(const Mat4& lightViewProjection, LayerMask mask,
                                Statistics& statistics) {
    m_items.clear();
    for (std::uint32_t i = 0; i < m_renderers.size(); ++i) {
        const MeshRenderer& renderer = *m_renderers[i];
        if (!renderer.castsShadows || !(MaskOf(renderer.GetNode().Layer()) & mask)) continue;
        if (!MaySee(lightViewProjection, *renderer.WorldBounds())) continue;
        const std::span<const std::shared_ptr<Material>> materials = renderer.DrawnMaterials();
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
    Rank(m_items);
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        return a.meshRank != b.meshRank ? a.meshRank < b.meshRank : a.placement < b.placement;
    });
    UploadInstances(m_items);

    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer);
    glViewport(0, 0, m_shadowMapSize, m_shadowMapSize);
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
    glPolygonOffset(1, 2);
    // The map is drawn into, so it must not be bound to be read.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_white);
    m_shadow.Use();
    glUniformMatrix4fv(m_shadow["uViewProjection"], 1, GL_FALSE, &lightViewProjection[0][0]);
    for (std::size_t first = 0; first < m_items.size();) {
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
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
}

void Renderer::Gpu::DrawItems(std::span<const Item> items, const Camera& camera, Rect viewport,
                              const Lighting& lighting, Statistics& statistics) {
    if (items.empty()) return;
    UploadInstances(items);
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
            while (end < items.size() && items[end].queue == head.queue &&
                   items[end].material == head.material && items[end].mesh == head.mesh &&
                   items[end].firstIndex == head.firstIndex &&
                   items[end].indexCount == head.indexCount &&
                   items[end].receivesShadows == head.receivesShadows) {
                ++end;
            }
        }
        const Program& program = head.shading == Shading::Lit     ? m_lit
                                 : head.shading == Shading::Unlit ? m_unlit
                                                                  : m_outline;
        if (&program != bound) {
            bound = &program;
            material = nullptr;
            program.Use();
            glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE, &viewProjection[0][0]);
            if (&program == &m_lit) {
                glUniform3fv(program["uCameraPosition"], 1, &eye.x);
                glUniform3fv(program["uSkyColor"], 1, &lighting.sky.x);
                glUniform3fv(program["uGroundColor"], 1, &lighting.ground.x);
                glUniform3fv(program["uToLight"], 1, &lighting.toLight.x);
                glUniform3fv(program["uLightColor"], 1, &lighting.color.x);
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
            if (&program == &m_lit) {
                glUniform1f(program["uGloss"], material->gloss);
                // Smoothness 0 to 1 spreads the highlight from broad to pin-sharp.
                glUniform1f(program["uShininess"],
                            4 + 252 * material->smoothness * material->smoothness);
            }
            if (&program == &m_outline) {
                glUniform1f(program["uWidth"],
                            material->outlineWidth * viewport.size.x / camera.PixelRect().size.x);
            }
        }
        if (&program == &m_lit) {
            glUniform1i(program["uShadowTaps"], head.receivesShadows ? lighting.shadowTaps : 0);
        }
        if (&program == &m_outline) {
            const Vec3 middle = head.mesh->Data().bounds.Center();
            glUniform3fv(program["uMiddle"], 1, &middle.x);
            glCullFace(GL_FRONT);
            glDepthMask(GL_FALSE);
        } else {
            glCullFace(GL_BACK);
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
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(head.indexCount), copy.indexType,
            reinterpret_cast<const void*>(static_cast<std::size_t>(head.firstIndex) *
                                          static_cast<std::size_t>(copy.indexBytes)),
            static_cast<GLsizei>(end - first));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(head.indexCount / 3 * (end - first));
        first = end;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
}

void Renderer::Gpu::DrawList(const CanvasDrawList& list, Rect screen, float scale,
                             Statistics& statistics) {
    ListBuffer& buffer = m_lists[list.Serial()];
    buffer.seen = true;
    if (list.Vertices().empty()) return;
    if (!buffer.id) glGenBuffers(1, &buffer.id);
    glBindVertexArray(m_vertexArray2D);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    if (!buffer.filled || buffer.revision != list.Revision()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()),
                     list.Vertices().data(), GL_DYNAMIC_DRAW);
        buffer.filled = true;
        buffer.revision = list.Revision();
    }
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kVertex2DStride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kVertex2DStride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kVertex2DStride,
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_flat2D.Use();
    const Vec2 size = m_passSize;
    if (m_intoTexture) {
        glUniform4f(m_flat2D["uScreenToDevice"], 2 / size.x, -2 / size.y, -1, 1);
    } else {
        glUniform4f(m_flat2D["uScreenToDevice"], 2 / size.x, 2 / size.y, -1, -1);
    }
    glUniform1i(m_flat2D["uTexture"], 0);
    glActiveTexture(GL_TEXTURE0);
    for (const CanvasDrawList::Run& run : list.Runs()) {
        if (run.vertexCount == 0) continue;
        if (run.clip) {
            Vec2 low = glm::round(screen.min + run.clip->min * scale);
            Vec2 high = glm::round(screen.min + run.clip->Max() * scale);
            if (m_intoTexture) {
                low.y = size.y - high.y;
                high.y = size.y - glm::round(screen.min.y + run.clip->min.y * scale);
            }
            if (high.x <= low.x || high.y <= low.y) continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
                      static_cast<GLsizei>(high.x - low.x), static_cast<GLsizei>(high.y - low.y));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        int mode = 0;
        if (run.texture) {
            glBindTexture(GL_TEXTURE_2D, Upload(*run.texture));
            mode = run.texture->Format() == PixelFormat::Rgba8 ? 1 : 2;
        } else {
            glBindTexture(GL_TEXTURE_2D, m_white);
        }
        glUniform1i(m_flat2D["uMode"], mode);
        glUniform1i(m_flat2D["uEffect"], static_cast<int>(run.effect));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex),
                     static_cast<GLsizei>(run.vertexCount));
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(run.vertexCount / 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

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
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Renderer::Gpu::DrawPostEffect(const Material& material, Rect viewport,
                                   Statistics& statistics) {
    if (!material.shader || material.shader->Kind() != ShaderKind::Wave) return;
    CopyViewport(viewport);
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
    glUniform2f(m_wave["uTexel"], 1.0F / static_cast<float>(m_targetSize.x),
                1.0F / static_cast<float>(m_targetSize.y));
    glUniform4f(m_wave["uViewport"], viewport.min.x, viewport.min.y, viewport.size.x,
                viewport.size.y);
    glUniform1f(m_wave["uTime"], static_cast<float>(Time::GameTime()));
    glUniform1f(m_wave["uDistanceFactor"], material.GetFloat("_distanceFactor"));
    glUniform1f(m_wave["uTimeFactor"], material.GetFloat("_timeFactor"));
    glUniform1f(m_wave["uTotalFactor"], material.GetFloat("_totalFactor"));
    glUniform1f(m_wave["uWaveWidth"], material.GetFloat("_waveWidth"));
    glUniform1f(m_wave["uWaveDistance"], material.GetFloat("_curWaveDis"));
    const Vec4 start = material.GetVector("_startPos");
    glUniform2f(m_wave["uStart"], start.x, start.y);
    glBindVertexArray(m_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++statistics.drawCalls;
}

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

void Renderer::Gpu::DrawCamera(const Camera& camera, Rect screen, float scale,
                               const Lighting& lighting, bool filterEdges, Statistics& statistics) {
    const Rect pixels = camera.PixelRect();
    Vec2 low = glm::round(screen.min + pixels.min * scale);
    Vec2 high = glm::round(screen.min + pixels.Max() * scale);
    if (m_intoTexture) {
        const float top = screen.size.y - low.y;
        low.y = screen.size.y - high.y;
        high.y = top;
    }
    if (high.x <= low.x || high.y <= low.y) return;
    const Rect viewport = Rect::FromCorners(low, high);
    glViewport(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
               static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
              static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    glDepthMask(GL_TRUE);
    if (camera.clear == CameraClear::Color) {
        const Color& c = camera.clearColor;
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
        if (!MaySee(viewProjection, *renderer.WorldBounds())) continue;
        const Mesh& mesh = *renderer.GetMesh();
        const std::vector<SubMesh>& subMeshes = mesh.Data().subMeshes;
        const std::span<const std::shared_ptr<Material>> materials = renderer.DrawnMaterials();
        const bool lit = MaskOf(renderer.GetNode().Layer()) & lighting.mask;
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            const Material& material = *materials[slot];
            Item item;
            item.sortingOrder = renderer.sortingOrder;
            item.shading =
                material.shading == Shading::Lit && !lit ? Shading::Unlit : material.shading;
            item.queue =
                material.IsTransparent() ? 2 : (material.shading == Shading::Outline ? 1 : 0);
            item.material = &material;
            item.mesh = &mesh;
            if (slot < subMeshes.size()) {
                item.firstIndex = subMeshes[slot].firstIndex;
                item.indexCount = subMeshes[slot].indexCount;
            } else {
                item.indexCount = static_cast<std::uint32_t>(mesh.Data().indices.size());
            }
            if (item.indexCount == 0) continue;
            item.receivesShadows = renderer.receivesShadows;
            item.placement = i;
            {
                const Vec3 middle(renderer.GetNode().WorldMatrix() *
                                  Vec4(mesh.Data().bounds.Center(), 1));
                item.distance = -(view * Vec4(middle, 1)).z;
            }
            m_items.push_back(item);
        }
    }
    Rank(m_items);
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue == 2 && a.distance != b.distance) return a.distance > b.distance;
        if (a.shading != b.shading) return a.shading < b.shading;
        if (a.materialRank != b.materialRank) return a.materialRank < b.materialRank;
        if (a.meshRank != b.meshRank) return a.meshRank < b.meshRank;
        if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
        if (a.receivesShadows != b.receivesShadows) return a.receivesShadows < b.receivesShadows;
        // Near ones first, so that the depth test spares the shading of what they hide.
        if (a.distance != b.distance) return a.distance < b.distance;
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
    std::size_t nextCanvas = 0;
    while (nextItem < m_items.size() || nextCanvas < m_canvases.size()) {
        const bool itemFirst =
            nextCanvas == m_canvases.size() ||
            (nextItem < m_items.size() &&
             m_items[nextItem].sortingOrder <= m_canvases[nextCanvas]->SortingOrder());
        // The filter smooths what the camera drew before its first canvas, and no text.
        if (filterEdges && nextItem > 0 && !itemFirst) {
            FilterEdges(viewport, statistics);
            filterEdges = false;
        }
        if (itemFirst) {
            std::size_t end = nextItem;
            const int order = m_items[nextItem].sortingOrder;
            while (end < m_items.size() && m_items[end].sortingOrder == order) ++end;
            glViewport(static_cast<GLint>(low.x), static_cast<GLint>(low.y),
                       static_cast<GLsizei>(viewport.size.x),
                       static_cast<GLsizei>(viewport.size.y));
            DrawItems(std::span(m_items).subspan(nextItem, end - nextItem), camera, viewport,
                      lighting, statistics);
            nextItem = end;
        } else {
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
    Upload(target);
    const Vec2 size = target.Size();
    m_passSize = size;
    m_intoTexture = true;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Gpu()->framebuffer);
    DrawCamera(camera, Rect{{0, 0}, size}, 1, lighting, false, statistics);
    m_intoTexture = false;
}

void Renderer::Gpu::Draw(IVec2 size, Rect screen, const RenderQuality& quality,
                         Statistics& statistics) {
    const bool filterEdges = quality.antiAliasing > 1 && quality.smoothing == Smoothing::EdgeFilter;
    EnsureTargets(size,
                  filterEdges ? 1 : std::clamp(quality.antiAliasing, 1, std::max(1, m_maxSamples)));
    statistics.drawCalls = 0;
    statistics.triangles = 0;
    ++statistics.frames;
    for (auto& [serial, buffer] : m_lists) buffer.seen = false;

    GatherPlacements();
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
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float scale = screen.size.x / static_cast<float>(Screen::Width());
    for (const Camera* camera : m_cameras) {
        if (!camera->targetTexture) {
            DrawCamera(*camera, screen, scale, lighting, filterEdges, statistics);
        }
    }

    m_canvases.clear();
    for (const CanvasDrawList* list : CanvasDrawList::All()) {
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
        if (entry.second.seen) return false;
        bool living = false;
        for (const CanvasDrawList* list : CanvasDrawList::All()) {
            living = living || list->Serial() == entry.first;
        }
        if (!living && entry.second.id) glDeleteBuffers(1, &entry.second.id);
        return !living;
    });
}

Rect ScreenFit::Area() const {
    return {corner, glm::round(Vec2(Screen::Size()) * scale)};
}

ScreenFit FitScreen(IVec2 surface) {
    const Vec2 screen = Screen::Size();
    const Vec2 pixels = surface;
    const float scale = std::min(pixels.x / screen.x, pixels.y / screen.y);
    return {glm::floor((pixels - glm::round(screen * scale)) * 0.5F), scale};
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
    Attach(nullptr);
}

void Renderer::Attach(std::unique_ptr<GraphicsContext> context) {
    if (m_context) {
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
    if (samples != m_quality.antiAliasing) SetAntiAliasing(m_quality.antiAliasing);
}

void Renderer::SetSmoothing(Smoothing smoothing) {
    m_chosenSmoothing = smoothing;
    m_quality.smoothing = smoothing;
}

void Renderer::SetAntiAliasing(int samples) {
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
        if (!list->IsVisible()) continue;
        for (const CanvasDrawList::Run& run : list->Runs()) {
            if (run.texture) hash.Add(run.texture->Revision());
        }
    }
    return hash.Value();
}

bool Renderer::DrawIfChanged() {
    const IVec2 size = m_context->DrawableSize();
    if (size.x <= 0 || size.y <= 0) return false;
    const std::uint64_t signature = SceneSignature();
    if (!m_redrawRequested && m_drawnSignature == signature) return false;
    m_redrawRequested = false;
    m_drawnSignature = signature;

    const ScreenFit fit = FitScreen(size);
    m_gpu->Draw(size, fit.Area(), m_quality, m_statistics);
    m_gpu->ResolveInto(0, size);
    m_context->SwapBuffers();
    return true;
}

void Renderer::Present() {
    if (!m_context || !m_context->HasSurface()) return;
    m_context->MakeCurrent();
    DrawIfChanged();
}

}  // namespace plume
