#pragma once

// What the renderer keeps on the graphics card, shared by the files that hold its passes. Only
// the renderer's own sources include this.

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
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
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shaders.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace plume {

namespace render_detail {

/// Which context a copy on the graphics card belongs to; 0 is none.
inline std::uint32_t g_currentEpoch = 0;
inline std::uint32_t g_nextEpoch = 1;

/// An FNV-1a hash over the bytes of values.
class Hasher {
public:
    /// A pointer is its address: the identity of what it points to.
    template <class T>
    void Add(const T* pointer) {
        Add(reinterpret_cast<std::uintptr_t>(pointer));
    }
    template <class T>
    requires(!std::is_pointer_v<T>) void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) m_hash = (m_hash ^ byte) * 0x100000001B3ULL;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

/// A byte offset into the bound buffer, as OpenGL takes one: in the place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

inline constexpr int kInstanceFloats = 21;
/// The members of `Effect2D`.
inline constexpr int kEffects2D = 4;
/// The looks into the shadow map a pixel of each lit program.
inline constexpr std::array kShadowTaps = {0, 1, 4};

/// False only if the box lies wholly outside one side of the view.
inline bool MaySee(const Mat4& viewProjection, const Bounds& box) {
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

inline GLuint Compile(GLenum kind, std::string_view source) {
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

/// A program of two shaders, compiled and linked when it is first used, so that a frame waits
/// only for the programs that it draws with: the others can be built after later frames.
class Program {
public:
    Program() = default;
    Program(std::string_view vertex, std::string_view fragment)
        : m_vertex(vertex), m_fragment(fragment) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Program(Program&& other) noexcept
        : m_vertex(std::move(other.m_vertex)),
          m_fragment(std::move(other.m_fragment)),
          m_id(std::exchange(other.m_id, 0)) {}
    Program& operator=(Program&& other) noexcept {
        std::swap(m_vertex, other.m_vertex);
        std::swap(m_fragment, other.m_fragment);
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~Program() {
        if (m_id) glDeleteProgram(m_id);
    }

    /// Whether it has been compiled and linked.
    bool IsBuilt() const { return m_id != 0; }
    /// Compiles and links it if that has not happened yet.
    void Build() const {
        if (m_id || m_vertex.empty()) return;
        const GLuint vertexShader = Compile(GL_VERTEX_SHADER, m_vertex);
        const GLuint fragmentShader = Compile(GL_FRAGMENT_SHADER, m_fragment);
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

    void Use() const {
        Build();
        glUseProgram(m_id);
    }
    GLint operator[](const char* name) const {
        Build();
        return glGetUniformLocation(m_id, name);
    }

private:
    // Kept, as a variant's sources are made for it.
    std::string m_vertex;
    std::string m_fragment;
    mutable GLuint m_id = 0;
};

}  // namespace render_detail

using render_detail::g_currentEpoch;
using render_detail::kEffects2D;
using render_detail::kInstanceFloats;
using render_detail::kShadowTaps;
using render_detail::MaySee;
using render_detail::Program;

// The copies of resources on the graphics card. A copy made for a context that has gone is
// forgotten, not deleted: its names went with the context.

struct Mesh::GpuCopy {
    std::uint32_t epoch = 0;
    /// Tells this copy from any other made before it, as its address may not.
    std::uint64_t serial = 0;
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
        for (std::size_t variant = 0; variant < m_lit.size(); ++variant) {
            m_lit[variant] = Program(
                shaders::kMeshVertex,
                shaders::WithDefines(shaders::kLitFragment,
                                     fmt::format("#define SHADOW_TAPS {}", kShadowTaps[variant])));
        }
        for (std::size_t variant = 0; variant < m_flat2D.size(); ++variant) {
            m_flat2D[variant] = Program(
                shaders::kFlatVertex2D,
                shaders::WithDefines(shaders::kFragment2D,
                                     fmt::format("#define TEXTURE {}\n#define EFFECT {}",
                                                 variant / kEffects2D, variant % kEffects2D)));
        }
        m_unlit = Program(shaders::kMeshVertex, shaders::kUnlitFragment);
        m_outline = Program(shaders::kOutlineVertex, shaders::kFlatFragment);
        m_shadow = Program(shaders::kShadowVertex, shaders::kShadowFragment);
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

    /// Builds one of the programs that no frame has needed yet; answers false when all are
    /// built. Called after each frame is shown, so that the frame that first draws with one
    /// need not wait for it. The variants that few frames draw with, greyed or frosted flat
    /// shapes and the lit ones for the lower levels, wait for the frame that needs them.
    bool BuildNextProgram() {
        const std::initializer_list<const Program*> programs = {&Flat2D(0, Effect2D::Normal),
                                                                &Flat2D(1, Effect2D::Normal),
                                                                &Flat2D(2, Effect2D::Normal),
                                                                &m_edgeFilter,
                                                                &Lit(4),
                                                                &m_unlit,
                                                                &m_outline,
                                                                &m_shadow,
                                                                &m_wave};
        for (const Program* program : programs) {
            if (program->IsBuilt()) continue;
            program->Build();
            return true;
        }
        return false;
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
        // A picture of one sample a pixel is read as it is, with no copy between.
        if (m_targetSamples <= 1) return ReadFramebuffer(m_sceneFramebuffer, size);
        GLuint framebuffer = 0;
        GLuint color = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        ResolveInto(framebuffer, size);
        Image image = ReadFramebuffer(framebuffer, size);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        return image;
    }

    /// Draws the camera alone into `target`, a render target, and reads what it drew, rows from
    /// the top.
    Image DrawCameraInto(const Camera& camera, const Texture& target, const RenderQuality& quality,
                         Statistics& statistics);

private:
    /// Reads the colour of `framebuffer`, rows from the top.
    static Image ReadFramebuffer(GLuint framebuffer, IVec2 size) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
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
        /// The first item that one instanced draw can take together with this one, and the
        /// distance of the nearest of them.
        std::uint32_t batchRank = 0;
        float batchNearest = 0;

        bool SharesDraw(const Item& other) const {
            return sortingOrder == other.sortingOrder && queue == other.queue &&
                   shading == other.shading && material == other.material && mesh == other.mesh &&
                   firstIndex == other.firstIndex && indexCount == other.indexCount &&
                   receivesShadows == other.receivesShadows;
        }
    };

    /// Fills in the ranks of the items.
    static void Rank(std::vector<Item>& items) {
        for (std::uint32_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            item.materialRank = i;
            item.meshRank = i;
            item.batchRank = i;
            item.batchNearest = item.distance;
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
            for (std::uint32_t j = 0; j < i; ++j) {
                if (items[j].SharesDraw(item)) {
                    item.batchRank = items[j].batchRank;
                    Item& first = items[item.batchRank];
                    first.batchNearest = std::min(first.batchNearest, item.distance);
                    break;
                }
            }
        }
        for (Item& item : items) item.batchNearest = items[item.batchRank].batchNearest;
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
    /// The lit program that looks into the shadow map that many times a pixel: 0, 1 or 4.
    const Program& Lit(int shadowTaps) const {
        return m_lit[shadowTaps >= 4 ? 2 : static_cast<std::size_t>(shadowTaps > 0)];
    }
    bool IsLit(const Program& program) const {
        return &program >= m_lit.data() && &program < m_lit.data() + m_lit.size();
    }
    /// The program for flat shapes with that texture (0 none, 1 colour, 2 alpha) and effect.
    const Program& Flat2D(int texture, Effect2D effect) const {
        return m_flat2D.at(
            static_cast<std::size_t>(texture * kEffects2D + static_cast<int>(effect)));
    }
    void PointInstances(std::size_t firstInstance);
    void UploadInstances(std::span<const Item> items);

    // Each variant is compiled when it is first drawn with.
    std::array<Program, 3> m_lit;
    Program m_unlit;
    Program m_outline;
    Program m_shadow;
    std::array<Program, 3 * kEffects2D> m_flat2D;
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
    /// What the shadow map holds: the light's view and each caster's mesh and placement. A heap
    /// at rest casts the same shadow every frame, and the map is drawn again only when this
    /// changes.
    std::optional<std::uint64_t> m_shadowSignature;
    std::uint64_t m_nextMeshSerial = 1;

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

}  // namespace plume
