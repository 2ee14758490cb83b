// A level whose heap has come to rest, as a player looks at it before the next tap.

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/screen_rect.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "host/desktop_host.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_manager.h"
#include "app/program.h"
#include "support/allocation_counter.h"

namespace plume {
namespace {

constexpr int kFramesASecond = 60;

bool IsOpen(std::string_view path) {
    if (!CUIManager::HasInstance()) return false;
    const CUIForm* form = CUIManager::Instance()->GetUnClosedForm(path);
    return form && !form->IsNeedClose();
}

/// The whole game with no window, on a clock of a sixtieth of a second a frame.
class Game {
public:
    Game()
        : m_settings(LoadSettings(FindDataFolder(),
                                  {"host.openLinks=false",
                                   // Ten kinds, and an hour on the clock.
                                   "host.levelConfig={\"defaultMinProps\":10,\"defaultMaxProps\":"
                                   "10,\"defaultMinTime\":3600,\"defaultMaxTime\":3600,"
                                   "\"Items\":[{\"level\":2,\"minProps\":10,\"maxProds\":10,"
                                   "\"minTime\":3600,\"maxTime\":3600,\"model\":\"default\"}]}"})),
          m_host(m_settings, m_folder.Path()),
          m_engine(EngineSetup{FindDataFolder(), m_folder.Path(), m_settings, 1}, m_clock) {
        m_host.Attach();
        Prefs::Open();
        Prefs::SetInt("gameLevel", 2);
        StartGame();
    }

    void Frame() {
        m_clock.Advance();
        m_engine.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// Every item of the heap that still moves.
    int Moving() const {
        int moving = 0;
        for (const Ref<Node>& top : Scene::Instance().TopNodes()) {
            for (const Ref<RigidBody>& body : top->GetComponentsInChildren<RigidBody>()) {
                if (!body->IsKinematic() && !body->IsSleeping()) ++moving;
            }
        }
        return moving;
    }

private:
    TemporaryFolder m_folder;
    SteppedClock m_clock;
    Settings m_settings;
    DesktopHost m_host;
    Engine m_engine;
};

TEST(RestingLevel, AllocatesNothingFrameAfterFrame) {
    Game game;
    for (int frame = 0; !IsOpen("UIForm/Canvas_Main"); ++frame) {
        ASSERT_LT(frame, 60 * kFramesASecond) << "the main menu never opened";
        game.Frame();
    }
    game.Frames(kFramesASecond);
    const Vec2 play = ScreenRect::Bounds(*Scene::Instance().FindByName("PlayBtn")).Center();
    Input::Instance().Push(PointerInput{PointerInput::Phase::Down, play, PointerInput::kMouse});
    game.Frame();
    Input::Instance().Push(PointerInput{PointerInput::Phase::Up, play, PointerInput::kMouse});
    game.Frame();
    ASSERT_TRUE(IsOpen("UIForm/Canvas_Touch"));

    // The heap comes to rest, the sweep lets the menu's template go, and the clock shows every
    // digit once, so that the atlas has drawn them all.
    game.Frames(15 * kFramesASecond);
    ASSERT_EQ(game.Moving(), 0) << "the heap is still falling";
    const Ref<Label> clock = Scene::Instance().FindByName("TimeText")->GetComponent<Label>();
    ASSERT_TRUE(clock);
    const std::string before = clock->Text();

    // Ten seconds of looking at it: ten ticks of the clock and its bar, ten end checks and two
    // sweeps.
    int allocating = 0;
    int allocations = 0;
    for (int frame = 0; frame < 10 * kFramesASecond; ++frame) {
        const AllocationCounter counter;
        game.Frame();
        allocating += counter.Count() > 0 ? 1 : 0;
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0) << allocating << " frames allocated";
    EXPECT_NE(clock->Text(), before) << "the clock went on";
    EXPECT_EQ(game.Moving(), 0);
}

}  // namespace
}  // namespace plume
