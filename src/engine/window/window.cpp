/*
 * Opens an SDL window with an OpenGL ES 3 context, turns its events into the engine's input and
 * paces the frames. `Run` repeats `Step`, which drains the event queue through `Handle`, runs one
 * frame and then brings SDL's text input in line with what the game wants. The first step hands
 * the context over to the renderer, and the destructor takes it back out before the window goes.
 * Pointers that are down are remembered in the state, so that they can be cancelled when the
 * window loses focus or is hidden.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/graphics_context.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

namespace plume {

namespace {

// An icon that cannot be read or decoded costs only a warning, and the window opens without it.
void ShowIcon(SDL_Window* window, const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        LogWarning("The window's icon {} cannot be read", file.string());
        return;
    }
    try {
        Image icon = DecodePicture(*bytes, file.string());
        // The surface borrows the pixels of `icon`, which must outlive it. A row takes 4 bytes a
        // pixel, so a picture 64 wide has a pitch of 256.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                               icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return;
        // The window keeps its own copy.
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    } catch (const DataError& error) {
        LogWarning("{}", error.what());
    }
}

/// The share of the display's usable height that a new window takes.
constexpr float kFirstHeightShare = 0.9F;
/// How long a minimised window waits for events before it looks again, in milliseconds.
constexpr int kMinimisedWaitMs = 100;

// Adds SDL's last error to the message, on one line. It throws, so a caller must first release
// what it has made.
[[noreturn]] void Fail(std::string_view what) {
    std::string reason = SDL_GetError();
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    throw DataError(fmt::format("The game's window cannot open: {}{}{}.", what,
                                reason.empty() ? "" : ": ", Trim(reason)));
}

/// The window's own OpenGL ES context, which the renderer owns while it draws.
class WindowContext final : public GraphicsContext {
public:
    WindowContext(SDL_Window* window, SDL_GLContext context)
        : m_window(window), m_context(context) {}
    // Must run while the window still exists, since the window is only borrowed here.
    ~WindowContext() override { SDL_GL_DeleteContext(m_context); }

    void MakeCurrent() override { SDL_GL_MakeCurrent(m_window, m_context); }
    // In pixels, which on a dense display are more than the points that `Window::Size` gives.
    IVec2 DrawableSize() const override {
        IVec2 size{0};
        SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
        return size;
    }
    bool HasSurface() const override { return true; }
    void SwapBuffers() override { SDL_GL_SwapWindow(m_window); }

private:
    SDL_Window* m_window;
    SDL_GLContext m_context;
};

// Relies on the letters being consecutive in both sets: `SDLK_c` lies 2 after `SDLK_a` and so
// gives the key 2 after `Key::A`. The keypad's Enter and the system's back key share a key with
// their usual counterparts. Keys without a match give nothing, and `Handle` drops them.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

/// A window's place and size, as kept between runs.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Gives nothing for a missing or damaged file, or for a place that no display shows well enough;
// the constructor then uses `FirstPlacement`. SDL's video must be running, as the displays are
// asked.
std::optional<Placement> ReadPlacement(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return std::nullopt;
    Placement placement;
    try {
        const Json json = ParseJsonFile(*text, file.string());
        // `at` throws when a name is missing, so a file with only some of the four counts as
        // damaged.
        ReadJson(json.at("x"), placement.x);
        ReadJson(json.at("y"), placement.y);
        ReadJson(json.at("width"), placement.width);
        ReadJson(json.at("height"), placement.height);
    } catch (const std::exception&) {
        // A damaged file only costs the kept place.
        return std::nullopt;
    }
    // A kept place must still show most of the window on some display.
    const SDL_Rect kept{placement.x, placement.y, placement.width, placement.height};
    // At least half of the area must lie on a single display, and each side must be 100 or more. A
    // window 800 wide at x 1000 on a display 1280 wide shows 280 of its 800 columns, so its place
    // is refused.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 &&
            SDL_IntersectRect(&kept, &bounds, &overlap) &&
            overlap.w * overlap.h * 2 >= kept.w * kept.h && kept.w >= 100 && kept.h >= 100) {
            return placement;
        }
    }
    return std::nullopt;
}

// Centres a window with the shape of the game's screen on the first display. With 1600 by 1000
// usable and a screen of 500 by 1000, the height is 900 and the width 450, placed at 575, 50 from
// the usable corner.
Placement FirstPlacement() {
    SDL_Rect usable{0, 0, 720, 1280};
    // If the usable area is not known the whole display is taken, and if that fails too the preset
    // size stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const Vec2 screen = Screen::Size();
    float height = static_cast<float>(usable.h) * kFirstHeightShare;
    float width = height * screen.x / screen.y;
    // Too wide for the display at that height, so the width sets the size and the height follows
    // from it.
    if (width > static_cast<float>(usable.w) * kFirstHeightShare) {
        width = static_cast<float>(usable.w) * kFirstHeightShare;
        height = width * screen.y / screen.x;
    }
    const int w = std::max(1, static_cast<int>(width));
    const int h = std::max(1, static_cast<int>(height));
    return {usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    /// Held here until the renderer takes it.
    std::unique_ptr<WindowContext> context;
    // Once set, the renderer has the context and `context` above is empty.
    bool attached = false;
    bool minimised = false;
    bool closed = false;
    // Only the left button counts. Motion and release are passed on only while this is set.
    bool mouseHeld = false;
    // Whether SDL's text input is on, as far as this class has switched it.
    bool textInput = false;
    // The area last given to SDL, kept so that an unchanged one is not sent every frame.
    std::optional<Rect> textArea;
    /// Where the mouse was last seen held, in the window's points.
    Vec2 mouseAt{0};
    /// The fingers by the window system's number, each with ours from 0 and where it was last.
    struct Finger {
        SDL_FingerID system;
        int id;
        Vec2 at;
    };
    std::vector<Finger> fingers;
    // When the next frame is due. `Run` moves it on by whole frames.
    std::chrono::steady_clock::time_point nextFrame;
};

Window::Window(WindowOptions options)
    : m_options(std::move(options)), m_state(std::make_unique<State>()) {
    // The renderer speaks OpenGL ES, which EGL gives on every window system.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Without these two, SDL may also report a touch as a mouse press or a mouse press as a touch,
    // and one press would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // A variable that is set but empty counts as not set.
    const auto isSet = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER")) {
        Fail("there is no display");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // With no display SDL falls back to drivers that show nothing; only a run that asks for one
    // by name gets it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A driver named in the environment passes even if it shows nothing, because then `chosen`
    // equals `driver`.
    if ((driver == "offscreen" || driver == "dummy") && !(chosen && driver == chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Cleared so that `Fail` does not add an unrelated reason to its message.
        SDL_ClearError();
        Fail("there is no display");
    }

    // The attributes must be set before the window is made, since SDL chooses the window's format
    // by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into buffers of its own and only copies the frame here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    std::optional<Placement> placement;
    if (m_options.placementFile) placement = ReadPlacement(*m_options.placementFile);
    const Placement place = placement.value_or(FirstPlacement());
    m_state->window = SDL_CreateWindow(
        m_options.title.c_str(), place.x, place.y, place.width, place.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!m_state->window) {
        // The destructor does not run for an object whose constructor throws, so each failure from
        // here on undoes by hand what was made before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no window with OpenGL ES 3 can be made");
    }
    SDL_SetWindowMinimumSize(m_state->window, 120, 200);
    if (m_options.iconFile) ShowIcon(m_state->window, *m_options.iconFile);
    // Making the context also makes it current, which `glGetString` needs.
    SDL_GLContext context = SDL_GL_CreateContext(m_state->window);
    const char* version =
        context ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    // Compares the first 11 characters, so any version 3 passes, such as "OpenGL ES 3.2", while
    // "OpenGL ES 2.0" fails.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(m_state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("the graphics offer no OpenGL ES 3");
    }
    // The loop holds the frame rate itself, and a software renderer must not wait for the screen.
    SDL_GL_SetSwapInterval(0);
    m_state->context = std::make_unique<WindowContext>(m_state->window, context);
    // SDL may start with text input on; switched off here, it agrees with `textInput`, which
    // starts as false.
    SDL_StopTextInput();
}

// The order matters: the place is read while the window exists, and the context is let go, by the
// renderer or here, before the window is destroyed.
Window::~Window() {
    KeepPlacement();
    if (m_state->attached) {
        // The renderer may already be gone when the window closes, hence the test.
        if (Renderer* renderer = Renderer::Existing()) renderer->Attach(nullptr);
    }
    m_state->context.reset();
    SDL_DestroyWindow(m_state->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last user lets SDL go entirely, with the system connections it opened.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// `Step` calls this every time, but only the first call moves the context; a second move would
// hand over an empty pointer.
void Window::Attach() {
    if (m_state->attached) return;
    m_state->attached = true;
    Renderer::Instance().Attach(std::move(m_state->context));
}

// In the window's points, the unit of SDL's mouse events, not in pixels.
IVec2 Window::Size() const {
    IVec2 size{0};
    SDL_GetWindowSize(m_state->window, &size.x, &size.y);
    return size;
}

// Goes from points to pixels, turns y over, then lets the fitted screen map the pixels to its own
// units. In a window of 400 by 800 points with 800 by 1600 pixels the density is 2, so the point
// 100, 200 becomes the pixel 200, 1200. The lower limit of 1 keeps an empty window from dividing
// by zero.
Vec2 Window::WindowToScreen(Vec2 window) const {
    const Vec2 points = Size();
    IVec2 drawable{0};
    SDL_GL_GetDrawableSize(m_state->window, &drawable.x, &drawable.y);
    const Vec2 density = Vec2(drawable) / glm::max(points, Vec2(1));
    // The window counts from the upper left, the screen from the lower left.
    const Vec2 surface{window.x * density.x, static_cast<float>(drawable.y) - window.y * density.y};
    return FitScreen(drawable).ToScreen(surface);
}

// The same steps backwards: the pixel 200, 1200 of that window is the point 100, 200 again.
Vec2 Window::ScreenToWindow(Vec2 screen) const {
    const Vec2 points = Size();
    IVec2 drawable{0};
    SDL_GL_GetDrawableSize(m_state->window, &drawable.x, &drawable.y);
    const Vec2 density = Vec2(drawable) / glm::max(points, Vec2(1));
    const Vec2 surface = FitScreen(drawable).ToSurface(screen);
    return {surface.x / density.x, (static_cast<float>(drawable.y) - surface.y) / density.y};
}

// `raw` must point to an `SDL_Event`. Input is only queued here, with positions already in the
// screen's units, and closing is only noted for `Step` to act on.
void Window::Handle(Engine& engine, const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    Input& input = Input::Instance();
    const auto pointer = [&](PointerInput::Phase phase, Vec2 window, int id) {
        input.Push(PointerInput{phase, WindowToScreen(window), id});
    };
    const auto fingerAt = [&](const SDL_TouchFingerEvent& finger) {
        // SDL gives fingers as shares of the window: 0.5, 0.25 in one of 400 by 800 points is 200,
        // 200.
        return Vec2(finger.x, finger.y) * Vec2(Size());
    };
    switch (event.type) {
        case SDL_QUIT:
            m_state->closed = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // A release may never reach a window that is out of sight, so what is down is
                    // cancelled before the engine pauses.
                    CancelPointers();
                    m_state->minimised = true;
                    engine.SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    m_state->minimised = false;
                    engine.SetPaused(false);
                    Renderer::Instance().RequestRedraw();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    CancelPointers();
                    engine.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Renderer::Instance().RequestRedraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            m_state->mouseHeld = true;
            m_state->mouseAt = {event.button.x, event.button.y};
            pointer(PointerInput::Phase::Down, m_state->mouseAt, PointerInput::kMouse);
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is dropped, so the game sees drags but no hovering.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_state->mouseHeld) break;
            m_state->mouseAt = {event.motion.x, event.motion.y};
            pointer(PointerInput::Phase::Move, m_state->mouseAt, PointerInput::kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release whose press was cancelled is dropped too, so the game gets no `Up` after a
            // `Cancel`.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_state->mouseHeld) {
                break;
            }
            m_state->mouseHeld = false;
            pointer(PointerInput::Phase::Up, {event.button.x, event.button.y},
                    PointerInput::kMouse);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The place is asked of SDL's mouse state, not taken from the event.
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports both directions reversed; the sign turns them back.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            input.Push(WheelInput{WindowToScreen({x, y}),
                                  Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip});
            break;
        }
        case SDL_FINGERDOWN: {
            // The lowest number that no finger down has.
            int id = 0;
            // With fingers 0 and 2 down, a new one gets 1. Numbers are reused once their finger is
            // lifted.
            while (std::any_of(m_state->fingers.begin(), m_state->fingers.end(),
                               [&](const State::Finger& finger) { return finger.id == id; })) {
                ++id;
            }
            m_state->fingers.push_back({event.tfinger.fingerId, id, fingerAt(event.tfinger)});
            pointer(PointerInput::Phase::Down, m_state->fingers.back().at, id);
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto finger = std::find_if(
                m_state->fingers.begin(), m_state->fingers.end(),
                [&](const State::Finger& each) { return each.system == event.tfinger.fingerId; });
            // A finger that was cancelled is no longer in the list, so the rest of its movement is
            // ignored until it touches anew.
            if (finger == m_state->fingers.end()) break;
            const bool up = event.type == SDL_FINGERUP;
            finger->at = fingerAt(event.tfinger);
            pointer(up ? PointerInput::Phase::Up : PointerInput::Phase::Move, finger->at,
                    finger->id);
            // Erased last, as the call above still reads the finger's place and number.
            if (up) m_state->fingers.erase(finger);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
                input.Push(KeyInput{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            break;
        case SDL_TEXTEDITING:
            // The flag tells text still being composed from the finished text of the next case.
            input.Push(TextInput{event.edit.text, true});
            break;
        case SDL_TEXTINPUT:
            input.Push(TextInput{event.text.text, false});
            break;
        default:
            break;
    }
}

// Cancels each pointer where it was last seen, as the events that lead here carry no position.
// Forgetting them all afterwards makes later motion and releases count for nothing until a new
// press.
void Window::CancelPointers() {
    Input& input = Input::Instance();
    if (m_state->mouseHeld) {
        input.Push(PointerInput{PointerInput::Phase::Cancel, WindowToScreen(m_state->mouseAt),
                                PointerInput::kMouse});
    }
    for (const State::Finger& finger : m_state->fingers) {
        input.Push(PointerInput{PointerInput::Phase::Cancel, WindowToScreen(finger.at), finger.id});
    }
    m_state->mouseHeld = false;
    m_state->fingers.clear();
}

void Window::FollowTextInput() {
    const std::optional<Rect>& area = Input::Instance().textInputArea;
    // Most frames end here: neither the area nor the on or off state has changed.
    if (area == m_state->textArea && area.has_value() == m_state->textInput) return;
    m_state->textArea = area;
    if (!area) {
        if (m_state->textInput) SDL_StopTextInput();
        m_state->textInput = false;
        return;
    }
    // The input method's window goes below the field, which in the window's points is from its
    // upper left corner.
    const Vec2 upperLeft = ScreenToWindow({area->min.x, area->Max().y});
    // The screen's y grows upwards, so the lower edge is `min.y`. Taken the other way round, the
    // rectangle's height would be negative.
    const Vec2 lowerRight = ScreenToWindow({area->Max().x, area->min.y});
    SDL_Rect rect{static_cast<int>(upperLeft.x), static_cast<int>(upperLeft.y),
                  static_cast<int>(lowerRight.x - upperLeft.x),
                  static_cast<int>(lowerRight.y - upperLeft.y)};
    SDL_SetTextInputRect(&rect);
    // A field that only moves gets a new rectangle; input is started just once.
    if (!m_state->textInput) SDL_StartTextInput();
    m_state->textInput = true;
}

// Does one turn of the loop and returns false once the window is closed or the engine has quit.
// Every waiting event is handled before the frame, so the frame sees the newest input.
bool Window::Step(Engine& engine) {
    Attach();
    SDL_Event event;
    // Waiting with a time limit keeps a hidden window from spinning, yet still returns regularly
    // to `Run`.
    if (m_state->minimised && !m_state->closed) {
        // Nothing runs while the window is out of sight, as on a phone in the background.
        if (SDL_WaitEventTimeout(&event, kMinimisedWaitMs)) Handle(engine, &event);
    }
    while (SDL_PollEvent(&event)) Handle(engine, &event);
    if (m_state->closed || engine.HasQuit()) return false;
    // No frame is run, but the loop goes on so that the event that brings the window back is seen.
    if (m_state->minimised) return true;
    engine.RunFrame();
    // The game may have asked to quit during the frame.
    if (engine.HasQuit()) return false;
    // Follows the frame, in which the game may have opened, moved or closed a text field.
    FollowTextInput();
    return true;
}

void Window::Run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    m_state->nextFrame = Clock::now();
    while (Step(engine)) {
        // The rate is read anew each time, so a change counts from the next frame. At 50 a frame
        // lasts 20 milliseconds; 0 or less is taken as 1 a second.
        const auto frame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, engine.TargetFrameRate())));
        // Counts from the time the last frame was due, not from now, so a frame that runs a little
        // late shortens the next wait and the average rate holds.
        m_state->nextFrame += frame;
        const Clock::time_point now = Clock::now();
        // After a stall the loop starts afresh rather than hurrying to catch up.
        if (m_state->nextFrame < now - frame) m_state->nextFrame = now;
        std::this_thread::sleep_until(m_state->nextFrame);
    }
    engine.Quit();
}

// Called from the destructor, so a failed write must not throw out of it and is only logged.
void Window::KeepPlacement() const {
    if (!m_options.placementFile) return;
    Placement place;
    SDL_GetWindowPosition(m_state->window, &place.x, &place.y);
    SDL_GetWindowSize(m_state->window, &place.width, &place.height);
    // A minimised or hidden window leaves the file as it was, with the place kept earlier.
    if (SDL_GetWindowFlags(m_state->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    try {
        // Writes the four names that `ReadPlacement` asks for. The doubled braces in the format
        // print as single ones.
        WriteWholeFile(*m_options.placementFile,
                       fmt::format("{{\"x\": {}, \"y\": {}, \"width\": {}, \"height\": {}}}\n",
                                   place.x, place.y, place.width, place.height));
    } catch (const std::exception& error) {
        LogWarning("The window's place could not be kept: {}", error.what());
    }
}

}  // namespace plume
