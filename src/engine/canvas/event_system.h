#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/pointer_event.h"
#include "engine/core/service.h"

namespace plume {

class GraphicRaycaster;

/// Turns the frame's pointer input into events on the canvases: each pointer is tested by every
/// enabled `GraphicRaycaster`, topmost canvas first, and the handlers of `event_handlers.h` on
/// the node hit, or the nearest above it, hear of presses, releases, clicks, drags, hovering and
/// the wheel. Fingers are pointers of their own. It runs before the components' `Tick`.
///
/// A click is a release over the node that took the press, without a drag. A press becomes a
/// drag once it has moved `dragThreshold` pixels, and is no click from then on.
class EventSystem final : public Service<EventSystem> {
public:
    /// Screen pixels that a pressed pointer moves before it drags.
    float dragThreshold = 10;
    /// Presses closer than this, in seconds, count up `PointerEventData::clickCount`.
    float multiClickTime = 0.3F;

    EventSystem();
    ~EventSystem() override;

    /// While disabled it sends nothing and forgets the pointers that are down.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Everything under a screen point, the topmost first.
    void RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results);
    /// The topmost thing under a screen point; empty if there is none.
    RaycastResult RaycastTop(Vec2 screen);

    /// Whether the pointer, as last seen, is over something that a raycaster hits.
    bool IsPointerOverCanvas(int pointerId = -1) const;
    /// What is known of a pointer that has been seen; null otherwise.
    const PointerEventData* Pointer(int pointerId) const;

    /// The node that keyboard and text input go to, such as a focused input field; empty if none.
    const Ref<Node>& Selected() const { return m_selected; }
    void SetSelected(Ref<Node> node);

    /// Raycasters add themselves while they are enabled.
    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);

    void BeforeTick() override;

private:
    struct Tracked;

    Tracked& PointerFor(int id);
    void Process(Tracked& pointer, int phase, Vec2 position);
    void Press(PointerEventData& event);
    void Release(PointerEventData& event, bool cancelled);
    void Move(PointerEventData& event);
    void HoverOver(PointerEventData& event, Node* target);
    void Scroll(Vec2 position, Vec2 notches);
    void ForgetAll();

    std::vector<std::unique_ptr<Tracked>> m_pointers;
    std::vector<GraphicRaycaster*> m_raycasters;
    std::vector<RaycastResult> m_results;
    Ref<Node> m_selected;
    bool m_enabled = true;
};

}  // namespace plume
