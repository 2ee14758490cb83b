#pragma once

#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace plume {

/// An engine on a stepped clock with a screen of a chosen size, and helpers that build canvases
/// and push real pointer input, as the window would.
class CanvasWorld {
public:
    explicit CanvasWorld(IVec2 screen = {750, 1334}) {
        const std::filesystem::path data = FindDataFolder();
        Settings settings = Settings::Defaults(data);
        settings.Override("screen.width=" + std::to_string(screen.x));
        settings.Override("screen.height=" + std::to_string(screen.y));
        m_engine =
            std::make_unique<Engine>(EngineSetup{data, m_folder.Path(), settings, 1}, m_clock);
    }

    void Frame(std::chrono::nanoseconds step = SteppedClock::kFrame) {
        m_clock.Advance(step);
        m_engine->RunFrame();
    }
    /// Lets time pass on the clock without a frame, as while the app is away.
    void Sleep(std::chrono::nanoseconds step) { m_clock.Advance(step); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// A root canvas that scales the phone's screen to fit by its width, with a raycaster.
    static Ref<Node> MakeCanvas(const std::string& name, int sortingOrder = 0) {
        const Ref<Node> node = Node::Create(name);
        node->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        node->AddComponent<CanvasScaler>();
        node->AddComponent<GraphicRaycaster>();
        return node;
    }

    /// A child rectangle anchored at one point of its parent.
    static Ref<Node> Box(const std::string& name, const Ref<Node>& parent, Vec2 anchor, Vec2 at,
                         Vec2 size) {
        const Ref<Node> node = Node::Create(name, parent);
        node->SetAnchors(anchor, anchor);
        node->SetAnchoredPosition(at);
        node->SetSizeDelta(size);
        return node;
    }

    void Push(PointerInput::Phase phase, Vec2 position, int id = 0) {
        Input::Instance().Push(PointerInput{phase, position, id});
    }
    /// A press and a release at one point, in one frame each.
    void Tap(Vec2 position, int id = 0) {
        Push(PointerInput::Phase::Down, position, id);
        Frame();
        Push(PointerInput::Phase::Up, position, id);
        Frame();
    }

    Engine& Get() { return *m_engine; }

private:
    TemporaryFolder m_folder;
    SteppedClock m_clock;
    std::unique_ptr<Engine> m_engine;
};

}  // namespace plume
