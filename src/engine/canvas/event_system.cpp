/*
 * Turns the frame's input into pointer events on canvas nodes. Each pointer or wheel event is cast
 * against the active raycasters, the hits are sorted with the topmost first, and the first becomes
 * the pointer's current target. From that target, hover, press, drag and release look up the tree
 * for nodes with the right handler and call them. What a press decides, such as its press and drag
 * nodes, stays in the pointer's record until the release clears it. Handlers run in the middle of
 * these steps and may even switch the system off, so state is updated in a deliberate order around
 * the calls.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>
#include <variant>

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/layout_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

// Inactive components do not count, so an event passes by a node whose handler is switched off and
// goes on to its ancestors.
template <class Handler>
bool Has(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (component.IsActive() && dynamic_cast<const Handler*>(&component)) return true;
    }
    return false;
}

/// The node itself or the nearest above it that has the handler.
template <class Handler>
Node* FindHandler(Node* node) {
    for (; node; node = node->Parent().Get()) {
        if (Has<Handler>(*node)) return node;
    }
    return nullptr;
}

/// Calls every active handler on the node; false if it has none.
template <class Handler, class Call>
bool Execute(Node* node, Call call) {
    if (!node) return false;
    bool handled = false;
    // A handler may add or remove components, so the count is read afresh.
    for (int i = 0; i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsActive()) continue;
        handled = true;
        call(*handler);
    }
    return handled;
}

// Returns the node that was chosen, or null if none has the handler. Only that node is called; the
// event does not climb further.
template <class Handler, class Call>
Node* ExecuteHierarchy(Node* node, Call call) {
    Node* found = FindHandler<Handler>(node);
    Execute<Handler>(found, call);
    return found;
}

// A nested canvas without its own sorting shares its owner's list, so the serial comes from the
// owner. A result without a raycaster or canvas counts as 0.
std::uint64_t SerialOf(const RaycastResult& result) {
    const GraphicRaycaster* module = result.module.Get();
    Canvas* canvas = module ? module->GetCanvas() : nullptr;
    return canvas ? canvas->ListOwner().DrawList().Serial() : 0;
}

/// Whether `a` is drawn over `b`.
bool DrawnOver(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    // Camera depth matters only between two canvases seen through cameras; two overlays go
    // straight on to the sorting order.
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Results of different raycasters are settled by serial alone, higher first. Depth, distance
    // and index are compared only within one raycaster.
    if (a.module != b.module) return SerialOf(a) > SerialOf(b);
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// Null if either node is null or the two share no ancestor; `HoverOver` then treats both chains up
// to their roots as changed.
Node* CommonAncestor(Node* a, Node* b) {
    for (Node* at = a; at; at = at->Parent().Get()) {
        if (b && b->IsInside(*at)) return at;
    }
    return nullptr;
}

}  // namespace

// The camera of the raycaster hit by the latest cast, which can differ during a drag from the one
// the press began on. Null without a raycaster.
Camera* PointerEventData::EnterEventCamera() const {
    const GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
    const GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->EventCamera() : nullptr;
}

// One pointer's event data, kept from event to event. `seen` tells whether `data.position` holds
// an earlier position to measure a move from.
struct EventSystem::Tracked {
    PointerEventData data;
    bool seen = false;
};

EventSystem::EventSystem() {
    // Input must read its events before this takes them, each frame.
    Input::Instance();
}

// Defined here because deleting the records in `m_pointers` needs the full type of `Tracked`.
EventSystem::~EventSystem() = default;

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    // Presses and hovers are ended before the flag changes, so the handlers concerned hear of it.
    // Switching on sends nothing.
    if (!enabled) ForgetAll();
    m_enabled = enabled;
}

void EventSystem::ForgetAll() {
    // The pointers stay: a handler of the very event that is being sent may have switched the
    // system off, and the event's data must outlive its handlers.
    for (std::size_t i = 0; i < m_pointers.size(); ++i) {
        Tracked& pointer = *m_pointers[i];
        if (pointer.data.m_pressed) Release(pointer.data, true);
        HoverOver(pointer.data, nullptr);
        // The next event of this pointer then has a delta of zero instead of a jump from its old
        // position.
        pointer.seen = false;
    }
}

void EventSystem::AddRaycaster(GraphicRaycaster& raycaster) {
    if (std::find(m_raycasters.begin(), m_raycasters.end(), &raycaster) == m_raycasters.end()) {
        m_raycasters.push_back(&raycaster);
    }
}

void EventSystem::RemoveRaycaster(GraphicRaycaster& raycaster) {
    std::erase(m_raycasters, &raycaster);
}

void EventSystem::SetSelected(Ref<Node> node) {
    m_selected = std::move(node);
}

void EventSystem::RaycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    results.clear();
    for (std::size_t i = 0; i < m_raycasters.size(); ++i) {
        GraphicRaycaster& raycaster = *m_raycasters[i];
        if (raycaster.IsActive()) raycaster.Raycast(pointer, results);
    }
    std::sort(results.begin(), results.end(), DrawnOver);
}

// Casts with a temporary pointer, so no tracked pointer changes. It does overwrite `m_results`,
// which all casts here share; that is why callers copy the first result out before they run any
// handler.
RaycastResult EventSystem::RaycastTop(Vec2 screen) {
    PointerEventData probe;
    probe.position = screen;
    RaycastAll(probe, m_results);
    return m_results.empty() ? RaycastResult{} : m_results.front();
}

// Answers from the cast stored at the pointer's latest event and makes no new one. An id that was
// never tracked gives false.
bool EventSystem::IsPointerOverCanvas(int pointerId) const {
    const PointerEventData* pointer = Pointer(pointerId);
    return pointer && pointer->pointerCurrentRaycast.IsValid();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const auto& pointer : m_pointers) {
        if (pointer->data.pointerId == pointerId) return &pointer->data;
    }
    return nullptr;
}

EventSystem::Tracked& EventSystem::PointerFor(int id) {
    for (const auto& pointer : m_pointers) {
        if (pointer->data.pointerId == id) return *pointer;
    }
    // Each record is allocated by itself, so references to it stay valid when the vector grows.
    auto& made = m_pointers.emplace_back(std::make_unique<Tracked>());
    made->data.pointerId = id;
    return *made;
}

// Sends the frame's events in the order in which they arrived. Layouts are applied at most once,
// and not at all in a frame with only key and text input.
void EventSystem::BeforeTick() {
    if (!m_enabled) return;
    const auto events = Input::Instance().Events();
    bool laidOut = false;
    for (const InputEvent& event : events) {
        if (!laidOut && !std::holds_alternative<KeyInput>(event) &&
            !std::holds_alternative<TextInput>(event)) {
            // What the pointer hits must be where it is drawn this frame.
            Layouts::Apply();
            laidOut = true;
        }
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            Process(PointerFor(pointer->id), static_cast<int>(pointer->phase), pointer->position);
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            Scroll(wheel->position, wheel->scroll);
        }
        // A handler may have switched the system off, in which case the rest of the frame's events
        // are dropped.
        if (!m_enabled) return;
    }
}

// Updates the position, delta and current hit before acting on the phase, so handlers see where
// the pointer is now.
void EventSystem::Process(Tracked& pointer, int phase, Vec2 position) {
    PointerEventData& data = pointer.data;
    data.delta = pointer.seen ? position - data.position : Vec2(0);
    data.position = position;
    pointer.seen = true;
    RaycastAll(data, m_results);
    data.pointerCurrentRaycast = m_results.empty() ? RaycastResult{} : m_results.front();
    Node* target = data.pointerCurrentRaycast.node.Get();
    const bool mouse = data.pointerId == PointerInput::kMouse;
    switch (static_cast<PointerInput::Phase>(phase)) {
        case PointerInput::Phase::Down:
            // Hovering comes before the press, so a node hears enter before down. On `Up` the
            // order is reversed: up and click come before any exit.
            HoverOver(data, target);
            Press(data);
            break;
        case PointerInput::Phase::Move:
            // A finger hovers only while it touches, but the mouse hovers without a button held.
            if (mouse || data.m_pressed) HoverOver(data, target);
            Move(data);
            break;
        case PointerInput::Phase::Up:
            Release(data, false);
            // A lifted finger is over nothing, so its nodes hear exit; the mouse stays over its
            // target.
            HoverOver(data, mouse ? target : nullptr);
            break;
        case PointerInput::Phase::Cancel:
            Release(data, true);
            HoverOver(data, nullptr);
            break;
    }
}

// Sends exits and enters only to the nodes whose state changes. Going from C to D, both children
// of B, sends exit to C and enter to D, while B and its ancestors hear nothing. With a null target
// the whole old chain hears exit.
void EventSystem::HoverOver(PointerEventData& data, Node* target) {
    Node* entered = data.pointerEnter.Get();
    if (!target || !entered) {
        for (Node* at = entered; at; at = at->Parent().Get()) {
            Execute<PointerExitHandler>(at, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.pointerEnter = nullptr;
        entered = nullptr;
        if (!target) return;
    }
    if (entered == target) return;
    Node* common = CommonAncestor(entered, target);
    for (Node* at = entered; at && at != common; at = at->Parent().Get()) {
        Execute<PointerExitHandler>(at, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // Set between the two loops, so exit handlers still find the old node in `pointerEnter` and
    // enter handlers find the new one.
    data.pointerEnter = target;
    for (Node* at = target; at && at != common; at = at->Parent().Get()) {
        Execute<PointerEnterHandler>(at, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.m_pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    data.delta = Vec2(0);
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Node* hit = data.pointerCurrentRaycast.node.Get();
    // The selection is dropped unless the press falls inside the selected node. This precedes the
    // down event, so that a handler can select its own node and keep it selected.
    if (Node* selected = m_selected.Get(); selected && (!hit || !hit->IsInside(*selected))) {
        m_selected = nullptr;
    }

    Node* pressed = ExecuteHierarchy<PointerDownHandler>(
        hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler at or above the hit, the nearest click handler takes the press, so a
    // node that handles only clicks can still get one.
    if (!pressed) pressed = FindHandler<PointerClickHandler>(hit);
    const double now = Time::GameTime();
    if (pressed && pressed == data.pointerPress.Get() && now - data.clickTime < multiClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // The drag node is looked up apart from the press node, so a button can take the press while a
    // scrolling area above it takes the drag.
    Node* drag = FindHandler<DragHandler>(hit);
    data.pointerDrag = drag;
    // `useDragThreshold` was set to true above, so a handler that clears it here makes the first
    // move start the drag.
    Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
    if (!data.m_pressed) return;
    Node* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured from the press, not from the last event, so slow moves add up. With a threshold
        // of 5, a pointer 3 across and 4 up from the press has gone exactly 5 and starts dragging.
        const bool far = glm::length(data.position - data.pressPosition) >= dragThreshold;
        if (data.useDragThreshold && !far) return;
        data.dragging = true;
        data.eligibleForClick = false;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        Node* pressed = data.pointerPress.Get();
        // A press node other than the drag node loses the press now. Clearing `pointerPress` keeps
        // `Release` from sending it a second up.
        if (pressed && pressed != drag) {
            Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Reads the drag node again, because a begin handler that switched the system off has already
    // cleared it through `Release`, and then no drag event is sent.
    Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

// Ends a press in the order up, click, drop, end drag. A cancelled one sends only up and, if a
// drag was under way, end drag.
void EventSystem::Release(PointerEventData& data, bool cancelled) {
    if (!data.m_pressed) return;
    // Cleared before any handler runs, so a handler that switches the system off does not release
    // the same press again.
    data.m_pressed = false;
    Node* pressed = data.pointerPress.Get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    Node* target = data.pointerCurrentRaycast.node.Get();
    // The press node must also be the nearest click handler under the pointer now. Sliding off a
    // button before letting go gives no click, and neither does a press that became a drag.
    if (!cancelled && pressed && data.eligibleForClick &&
        pressed == FindHandler<PointerClickHandler>(target)) {
        Execute<PointerClickHandler>(pressed,
                                     [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // The drop comes before the end of the drag, so its handler can still read `pointerDrag` and
    // `dragging`.
    if (!cancelled && data.dragging && target) {
        ExecuteHierarchy<DropHandler>(target, [&](DropHandler& h) { h.OnDrop(data); });
    }
    if (data.dragging) {
        Execute<EndDragHandler>(data.pointerDrag.Get(),
                                [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

// The wheel shares the mouse's record, so its position and current hit are updated, but hover and
// press are left alone. `scrollDelta` is set back to zero afterwards, so it holds a value only
// while the scroll handlers run.
void EventSystem::Scroll(Vec2 position, Vec2 notches) {
    PointerEventData& data = PointerFor(PointerInput::kMouse).data;
    data.position = position;
    data.scrollDelta = notches;
    RaycastAll(data, m_results);
    data.pointerCurrentRaycast = m_results.empty() ? RaycastResult{} : m_results.front();
    ExecuteHierarchy<ScrollHandler>(data.pointerCurrentRaycast.node.Get(),
                                    [&](ScrollHandler& h) { h.OnScroll(data); });
    data.scrollDelta = Vec2(0);
}

}  // namespace plume
