#pragma once

#include <cstdint>
#include <memory>

#include "engine/canvas/event_handlers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Graphic;
class SpriteImage;
class Node;
struct Sprite;

/// How a control shows its state.
enum class Transition {
    None,
    /// Tints the target graphic with the colour of the state.
    ColorTint,
    /// Gives the target image the sprite of the state.
    SpriteSwap,
    /// Draws the target node and all below it `sinkDepth` lower while pressed, with the pressed
    /// sprite if there is one. Only the picture sinks: the rectangles stay, so layouts keep
    /// their places and the press stays over its target.
    Sink,
};

/// The tints of the states, which multiply the graphic's own colour.
struct StateColors {
    Color normal = kWhite;
    Color highlighted{0.96F, 0.96F, 0.96F, 1};
    Color pressed{0.78F, 0.78F, 0.78F, 1};
    Color disabled{0.78F, 0.78F, 0.78F, 0.5F};
    /// Seconds that a change of tint takes.
    float fadeDuration = 0.1F;

    void Describe(Fields& fields);
};

/// The sprites of the states; an empty one keeps the image's own.
struct StateSprites {
    std::shared_ptr<const Sprite> highlighted;
    std::shared_ptr<const Sprite> pressed;
    std::shared_ptr<const Sprite> disabled;

    void Describe(Fields& fields);
};

/// The base of the controls that the pointer works: it knows whether it is interactable (by
/// itself and by the groups above it), hovered and pressed, and shows that by its transition.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    StateColors colors;
    StateSprites sprites;
    /// Canvas units that the target sinks while pressed, with `Transition::Sink`.
    float sinkDepth = 8;

    /// Its own switch; groups above may still make it not interactable.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Whether it responds now: its own switch and every group above agree.
    bool IsInteractable() const;

    /// The graphic that shows the state; by default the first one on its node.
    const Ref<Graphic>& TargetGraphic() const { return m_targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);
    /// The node that sinks; the target graphic's by default.
    Node& SinkTarget() const;
    /// How far a node is drawn from its place by a pressed control, in its own units.
    static Vec2 SinkOffsetOf(const Node& node);
    /// Counts the changes of what sinks, so that canvases draw them anew.
    static std::uint32_t SinkRevision();

    State CurrentState() const { return m_shownState; }
    bool IsPressed() const { return m_pressed; }
    bool IsHovered() const { return m_hovered; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

    /// Shows the state at once, or over `colors.fadeDuration` unless `instant`.
    void ShowState(State state, bool instant);
    State EvaluateState() const;

private:
    void ApplySink(bool sunk);

    Ref<Graphic> m_targetGraphic;
    std::shared_ptr<const Sprite> m_normalSprite;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;
    State m_shownState = State::Normal;
    Color m_tintFrom = kWhite;
    Color m_tintTo = kWhite;
    float m_tintElapsed = 0;
    float m_sunkBy = 0;
    Ref<Node> m_sunkNode;
};

}  // namespace plume
