#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/canvas/event_handlers.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace plume {

class AudioClip;

/// The kinds of event that an `EventTriggerListener` may be told to ignore.
enum class UIEventType : std::uint32_t { OnClick, OnDown, OnUp, OnLongPress, OnEnter, OnExit };

/// A pointer listener on its own, for the developer tools: handlers for click, down, up, enter,
/// exit and long press, each of which can be switched off, and a shortest time between clicks.
/// A long press fires once a press, at the fixed step at which it has lasted
/// `longPressThreshold`, and the click that ends that press is dropped. Times are game seconds.
///
///     auto listener = EventTriggerListener::Get(*button);
///     listener->longPressThreshold = 0.5F;
///     listener->onLongPress({this, &Overlay::ShowMenu});
class EventTriggerListener final : public Component,
                                   public PointerClickHandler,
                                   public PointerDownHandler,
                                   public PointerUpHandler,
                                   public PointerEnterHandler,
                                   public PointerExitHandler {
public:
    static constexpr std::string_view kTypeName = "EventTriggerListener";
    static constexpr int TYPE_NUM = 6;

    using VoidDelegate = Delegate<void(Node&)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onUp;
    VoidDelegate onEnter;
    VoidDelegate onExit;

    /// The shortest time between two clicks, in seconds; 0 lets every click through.
    float Interval = 0.25F;
    /// How long a press lasts before it is a long press, in seconds; 0 or less: never.
    float longPressThreshold = -1;

    /// The node's listener, added when it has none.
    static Ref<EventTriggerListener> Get(Node& go);
    static Ref<EventTriggerListener> AddTrigger(Node& go) { return Get(go); }
    /// Switches every kind of event on, unless that was done.
    void Init();

    const VoidDelegate& onLongPress() const { return _onLongPress; }
    /// Also gives the long press a threshold of 1 second, when it has none.
    void onLongPress(VoidDelegate handler);

    void SetEventEnable(UIEventType type, bool enable);
    bool EnableTrigger(UIEventType type) const;
    /// Forgets the press.
    void ResetState();
    /// Forgets the press and the handlers, but for the long press.
    void Clear();
    /// Calls the node's handler of the kind at once, whatever is switched off; logs an error
    /// for no node.
    static void TriggerEvent(Node* obj, UIEventType ev);
    void UnInit() {}
    /// This listener plays no sounds: a clip given is not kept.
    void SetAudio(UIEventType /*type*/, const std::shared_ptr<const AudioClip>& /*clip*/) {}
    void PlayAudio(UIEventType /*type*/) {}

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void Describe(Fields& fields) override;

protected:
    void Created() override { Init(); }
    void FixedTick() override;

private:
    bool m_isDown = false;
    bool m_isUp = false;
    bool m_isLongPress = false;
    double m_downTime = 0;
    /// So that the first click of a run is never taken for a second one.
    double m_lastClickTime = -std::numeric_limits<double>::infinity();
    VoidDelegate _onLongPress;
    std::optional<std::array<bool, TYPE_NUM>> eventActives;
};

}  // namespace plume
