// The least that a window of the game's kind costs: SDL's window with an OpenGL ES 3 context, one
// triangle drawn each frame at sixty frames a second, until the window is closed. What the
// game's start, memory and idle load are measured against.
//
//   build/bin/bare_window

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 800;
constexpr Uint32 kFrameMilliseconds = 16;

constexpr const char* kVertexShader = R"(#version 300 es
const vec2 corners[3] = vec2[3](vec2(-0.6, -0.5), vec2(0.6, -0.5), vec2(0.0, 0.6));
void main() { gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0); }
)";
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(0.95, 0.55, 0.3, 1.0); }
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window =
        SDL_CreateWindow("triangle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                         kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);

    for (bool open = true; open;) {
        const Uint32 begun = SDL_GetTicks();
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        glClearColor(0.2F, 0.3F, 0.4F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        const Uint32 spent = SDL_GetTicks() - begun;
        if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
