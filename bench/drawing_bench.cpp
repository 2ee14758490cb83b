// What drawing a level costs: the game's renderer with its shadows, smoothing and the in-level
// screen over the heap, against a bare loop on OpenGL ES 3 that draws the same meshes where they
// lie, lit by one light and nothing else; and how the game's drawing grows with the heap.
//
//   build/bin/drawing_bench [--benchmark_filter=...]

#include <chrono>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "ui/forms/ui_manager.h"
#include "level_game.h"

namespace plume {
namespace {

using Seconds = std::chrono::duration<double>;

// The three locations must match the attributes that Upload sets up. The version line has to be
// the first of the source, so nothing may come before it in the string.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform mat4 model;
out vec3 worldNormal;
out vec4 shade;
void main() {
    worldNormal = mat3(model) * normal;
    shade = color;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// The light falls from 1.0 on a face turned straight to it to 0.35 on one turned away; at 60
// degrees it is 0.35 + 0.65 * 0.5 = 0.675. The normal is normalised again here because
// interpolation and the model's scale change its length.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec3 worldNormal;
in vec4 shade;
out vec4 colour;
const vec3 towardsLight = vec3(0.3, 0.8, -0.5);
void main() {
    float lit = 0.35 + 0.65 * max(dot(normalize(worldNormal), normalize(towardsLight)), 0.0);
    colour = vec4(shade.rgb * lit, 1.0);
}
)";

// Needs a current context. A shader that fails to compile ends the program's run by an exception,
// since a loop that draws nothing would make the comparison meaningless.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) throw std::runtime_error("the bare loop's shader does not compile");
    return shader;
}

/// The meshes of the scene drawn where their nodes are, with one lit shader, into a picture of
/// the screen's size that is read back as the renderer's is.
class BareDrawing {
public:
    // The context is opened first and made current before any other GL call. The size is read
    // once, so the picture keeps it for as long as the object lives.
    BareDrawing() : m_context(OpenOffscreenContext()), m_size(Screen::Size()) {
        m_context->MakeCurrent();
        m_program = glCreateProgram();
        glAttachShader(m_program, Compile(GL_VERTEX_SHADER, kVertexShader));
        glAttachShader(m_program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
        glLinkProgram(m_program);
        m_viewProjection = glGetUniformLocation(m_program, "viewProjection");
        m_model = glGetUniformLocation(m_program, "model");

        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        GLuint buffers[2];
        // One buffer for colour and one for depth. No shader samples them, so renderbuffers serve
        // and no textures are needed.
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_size.x, m_size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the bare loop has no picture to draw into");
        }
        // Four bytes a pixel, as Draw reads them back: 450 by 800 would take 1,440,000 bytes. The
        // cast comes first so that the product is worked out in the wider type.
        m_pixels.resize(static_cast<std::size_t>(m_size.x) * m_size.y * 4);
    }

    /// Takes the meshes and their placements from the scene as it is now.
    void Take() {
        // The list holds copies of the matrices, so what moves afterwards is drawn at its old
        // place until the next call. Uploading happens here and not in Draw, which keeps it out of
        // the measured time.
        m_drawn.clear();
        m_context->MakeCurrent();
        for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
            if (!renderer->IsActive() || !renderer->GetMesh()) continue;
            // The address stays good while more meshes are added, because an unordered map doesn't
            // move its elements when it grows.
            m_drawn.push_back({&Upload(*renderer->GetMesh()), renderer->GetNode().WorldMatrix()});
        }
        const Ref<Camera> camera = Camera::Main();
        m_cameraMatrix = camera->ProjectionMatrix() * camera->ViewMatrix();
    }

    int Count() const { return static_cast<int>(m_drawn.size()); }

    // Draws the list and the camera of the last Take. The state it needs is set on each call, so a
    // frame doesn't depend on what was left bound by an upload.
    void Draw() {
        m_context->MakeCurrent();
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glViewport(0, 0, m_size.x, m_size.y);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // Clockwise triangles count as front faces here, the opposite of OpenGL's default; with
        // the default, culling would remove the sides that should be seen.
        glFrontFace(GL_CW);
        glClearColor(0.9F, 0.85F, 0.8F, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(m_program);
        glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, glm::value_ptr(m_cameraMatrix));
        for (const Drawn& drawn : m_drawn) {
            glBindVertexArray(drawn.mesh->vertexArray);
            glUniformMatrix4fv(m_model, 1, GL_FALSE, glm::value_ptr(drawn.model));
            glDrawElements(GL_TRIANGLES, drawn.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        }
        // Reading into ordinary memory waits until the drawing is done, so the time taken around
        // Draw covers the picture itself and not just the sending of commands.
        glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    }

private:
    struct Uploaded {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
    };
    // Points into m_meshes, which owns the entry.
    struct Drawn {
        const Uploaded* mesh;
        Mat4 model;
    };

    // Uploads a mesh the first time it is met and returns the kept entry afterwards. Meshes are
    // told apart by address, so two nodes with the same mesh share one upload. A vertex array of
    // zero marks a new entry, as GL gives no array that name.
    const Uploaded& Upload(const Mesh& mesh) {
        Uploaded& uploaded = m_meshes[&mesh];
        if (uploaded.vertexArray) return uploaded;
        const MeshData& data = mesh.Data();
        glGenVertexArrays(1, &uploaded.vertexArray);
        glBindVertexArray(uploaded.vertexArray);
        GLuint buffers[2];
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        // The vertex array remembers this binding and the attributes below, which is why Draw
        // binds nothing but the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        // The colour is four bytes scaled to the range 0 to 1, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
        uploaded.indexCount = static_cast<GLsizei>(data.indices.size());
        return uploaded;
    }

    std::unique_ptr<GraphicsContext> m_context;
    IVec2 m_size;
    GLuint m_program = 0;
    GLint m_viewProjection = -1;
    GLint m_model = -1;
    GLuint m_framebuffer = 0;
    Mat4 m_cameraMatrix{1};
    std::unordered_map<const Mesh*, Uploaded> m_meshes;
    std::vector<Drawn> m_drawn;
    std::vector<std::uint8_t> m_pixels;
};

// Runs the work once and returns its wall time in seconds, by a clock that isn't set back or
// forward.
template <class Work>
double Time(Work&& work) {
    const auto begun = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - begun).count();
}

/// Game seconds that a heap is given to come to rest before it is drawn.
constexpr float kSettleSeconds = 10;

// A benchmark function receives nothing but its state, so the objects reach it through these. They
// own nothing and are set in main for the length of the runs.
LevelGame* g_game = nullptr;
BareDrawing* g_bare = nullptr;

// Mean milliseconds a frame for each renderer, and the number of meshes the bare loop drew.
struct Figures {
    double game = 0;
    double bare = 0;
    int meshes = 0;
};
/// By heap size, quality level and whether the in-level screen is over the heap.
std::map<std::tuple<int, int, bool>, Figures> g_figures;
constexpr std::string_view kLevelScreen = "UIForm/Canvas_Touch";
constexpr int kFinest = Renderer::kHighestQualityLevel;
/// No shadows and no smoothing: what the quality costs shows against it.
constexpr int kPlain = 1;

/// Each iteration draws the resting heap once with the game's renderer at a quality level and
/// once with the bare loop, side by side.
void LevelDrawing(benchmark::State& state) {
    const auto items = static_cast<int>(state.range(0));
    const auto quality = static_cast<int>(state.range(1));
    const bool screen = state.range(2) != 0;
    // The heap has to rest first: Take copies the placements once, and the two pictures would
    // differ if the items were still moving.
    g_game->DropHeap(items);
    g_game->Settle(kSettleSeconds);
    // Without the in-level screen, to show what the screen's drawing costs; it stays closed.
    if (!screen) {
        CUIManager::Instance()->CloseForm(kLevelScreen);
        g_game->RunFor(1);
    }
    Renderer& renderer = Renderer::Instance();
    renderer.SetQualityLevel(quality);
    // One picture from each side before the timed loop keeps the work of a first draw out of the
    // means.
    renderer.DrawScreen();
    g_bare->Take();
    g_bare->Draw();
    Figures sum;
    for (auto _ : state) {
        // The two are timed in turn within an iteration, so that a change in the machine's speed
        // touches both alike. The game's time alone is reported as the iteration's; the bare one
        // goes into a counter.
        const double game = Time([&] { benchmark::DoNotOptimize(renderer.DrawScreen()); });
        const double bare = Time([&] { g_bare->Draw(); });
        state.SetIterationTime(game);
        sum.game += game;
        sum.bare += bare;
    }
    const double n = static_cast<double>(state.iterations());
    // The library may call this function several times with growing iteration counts. Each call
    // overwrites the entry, so the last one's means remain. Example: 0.5 seconds summed over 100
    // iterations become 5 ms.
    Figures& figures = g_figures[{items, quality, screen}];
    figures = {sum.game / n * 1e3, sum.bare / n * 1e3, g_bare->Count()};
    state.counters["bare_ms"] = figures.bare;
    state.counters["meshes"] = figures.meshes;
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
}
// The values follow the order of the names, which is the order LevelDrawing reads them in. The run
// without the screen stands last, since LevelDrawing closes the screen and doesn't open it again.
BENCHMARK(LevelDrawing)
    ->ArgNames({"items", "quality", "screen"})
    ->Args({LevelGame::kSmallHeap, kFinest, 1})
    ->Args({LevelGame::kLargeHeap, kFinest, 1})
    ->Args({LevelGame::kSmallHeap, kPlain, 1})
    ->Args({LevelGame::kSmallHeap, kPlain, 0})
    ->MinTime(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Prints ratios from the kept figures. A filter on the command line can leave runs out, so each
// key is looked up before use: indexing a missing one would add an entry of zeros and divide by
// it. Without the small heap at the finest quality nothing is printed, as that run is the base of
// the table.
void Summarise() {
    const std::tuple smallKey{LevelGame::kSmallHeap, kFinest, true};
    const std::tuple largeKey{LevelGame::kLargeHeap, kFinest, true};
    const std::tuple plainKey{LevelGame::kSmallHeap, kPlain, true};
    const std::tuple bareHeapKey{LevelGame::kSmallHeap, kPlain, false};
    if (!g_figures.contains(smallKey)) return;
    const Figures& small = g_figures[smallKey];
    fmt::print("\nfigure                                      measured   at most\n");
    fmt::print("drawing / bare loop, {} items              {:8.2f}   2\n", LevelGame::kSmallHeap,
               small.game / small.bare);
    if (g_figures.contains(largeKey)) {
        const Figures& large = g_figures[largeKey];
        // Time per item in the large heap over time per item in the small one. If three times the
        // items took 4.5 times as long, this would show 1.5; a value of 1 means the cost grows in
        // step with the heap.
        fmt::print("drawing an item, {} / {}                  {:8.2f}   1.5\n",
                   LevelGame::kLargeHeap, LevelGame::kSmallHeap,
                   (large.game / LevelGame::kLargeHeap) / (small.game / LevelGame::kSmallHeap));
        fmt::print("drawing / bare loop, {} items              {:8.2f}\n", LevelGame::kLargeHeap,
                   large.game / large.bare);
    }
    if (g_figures.contains(plainKey)) {
        const Figures& plain = g_figures[plainKey];
        fmt::print("drawing / bare loop, {} items, quality {}   {:8.2f}\n", LevelGame::kSmallHeap,
                   kPlain, plain.game / plain.bare);
    }
    if (g_figures.contains(bareHeapKey)) {
        const Figures& alone = g_figures[bareHeapKey];
        // Divided by the bare time of its own run, so both sides of the ratio come from the same
        // heap.
        fmt::print("the same without the in-level screen         {:8.2f}\n",
                   alone.game / alone.bare);
    }
}

}  // namespace
}  // namespace plume

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        // The block ends the life of the game and the bare loop before the summary, which needs
        // nothing but the global figures. The bare loop opens a context of its own, apart from the
        // one handed to the renderer.
        plume::LevelGame game;
        plume::Renderer::Instance().Attach(plume::OpenOffscreenContext());
        plume::BareDrawing bare;
        plume::g_game = &game;
        plume::g_bare = &bare;
        benchmark::RunSpecifiedBenchmarks();
        plume::g_bare = nullptr;
        plume::g_game = nullptr;
        // The renderer is reached through a global instance and outlives this block, so it gives
        // up its context here while the game still exists.
        plume::Renderer::Instance().Attach(nullptr);
    }
    benchmark::Shutdown();
    plume::Summarise();
    return 0;
}
