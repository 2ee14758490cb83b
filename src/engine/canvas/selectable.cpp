/*
 * Keeps the hovered and pressed flags from pointer events, derives one state from them and from
 * interactability, and shows it as a tint, a sprite or a lowered node. Events, enabling and `Tick`
 * all go through `EvaluateState` and then `ShowState`, which starts a fade that `Tick` carries on.
 * Sunk nodes are kept in one list shared by all controls, with a revision number that grows
 * whenever a control changes its entry.
 */
#include "engine/canvas/selectable.h"

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/sprite_field.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void StateColors::Describe(Fields& fields) {
    fields.Add("normal", normal);
    fields.Add("highlighted", highlighted);
    fields.Add("pressed", pressed);
    fields.Add("disabled", disabled);
    fields.Add("fadeDuration", fadeDuration);
}

void StateSprites::Describe(Fields& fields) {
    fields.Add("highlighted", highlighted);
    fields.Add("pressed", pressed);
    fields.Add("disabled", disabled);
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    // An inactive control only stores the switch; `Enabled` shows the resulting state later.
    if (IsActive()) ShowState(EvaluateState(), false);
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::At(GetNode()).interactable;
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    m_targetGraphic = std::move(graphic);
}

Node& Selectable::SinkTarget() const {
    const Graphic* graphic = m_targetGraphic.Get();
    return graphic ? graphic->GetNode() : GetNode();
}

// The order decides: not interactable beats everything, and a press counts only while hovered.
// Dragging off a held control therefore shows Normal, and coming back shows Pressed again.
Selectable::State Selectable::EvaluateState() const {
    if (!IsInteractable()) return State::Disabled;
    if (m_pressed && m_hovered) return State::Pressed;
    if (m_hovered) return State::Highlighted;
    return State::Normal;
}

namespace {

// One control's hold on one node. Both pointers serve only as identities to compare here and are
// not dereferenced.
struct Sunk {
    const Node* node;
    const Selectable* by;
    float depth;
};

/// The nodes that are drawn lower now: a few at most, one a finger.
std::vector<Sunk>& SunkNodes() {
    static std::vector<Sunk> sunk;
    return sunk;
}

std::uint32_t g_sinkRevision = 0;

}  // namespace

// Depths add up when several controls sink the same node: two of 8 give (0, -16). Only entries for
// this very node count, not those of its ancestors.
Vec2 Selectable::SinkOffsetOf(const Node& node) {
    float depth = 0;
    for (const Sunk& sunk : SunkNodes()) {
        if (sunk.node == &node) depth += sunk.depth;
    }
    return {0, -depth};
}

std::uint32_t Selectable::SinkRevision() {
    return g_sinkRevision;
}

// Replaces this control's entry, so it has at most one. The early return keeps repeated calls from
// raising the revision when neither depth nor node has changed.
void Selectable::ApplySink(bool sunk) {
    const float wanted = sunk ? sinkDepth : 0;
    const Node* target = sunk ? &SinkTarget() : nullptr;
    if (wanted == m_sunkBy && target == m_sunkNode.Get()) return;
    std::erase_if(SunkNodes(), [this](const Sunk& entry) { return entry.by == this; });
    if (target && wanted != 0) SunkNodes().push_back({target, this, wanted});
    m_sunkBy = wanted;
    // Remembers the node actually sunk, so a target changed during a press is noticed by the
    // comparison above.
    m_sunkNode = const_cast<Node*>(target);
    ++g_sinkRevision;
}

void Selectable::ShowState(State state, bool instant) {
    // Recorded before any early return, or `Tick` would see a difference and call this again every
    // frame.
    m_shownState = state;
    Graphic* graphic = m_targetGraphic.Get();
    Color tint = kWhite;
    switch (state) {
        case State::Normal:
            tint = colors.normal;
            break;
        case State::Highlighted:
            tint = colors.highlighted;
            break;
        case State::Pressed:
            tint = colors.pressed;
            break;
        case State::Disabled:
            tint = colors.disabled;
            break;
    }
    if (transition == Transition::Sink) {
        // Called for every state, since leaving Pressed is what raises the node again. Hover and
        // press get no tint in this mode; only Disabled does.
        ApplySink(state == State::Pressed);
        tint = state == State::Disabled ? colors.disabled : kWhite;
        if (auto* image = dynamic_cast<SpriteImage*>(graphic); image && sprites.pressed) {
            image->SetSprite(state == State::Pressed ? sprites.pressed : m_normalSprite);
        }
    }
    if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<SpriteImage*>(graphic)) {
            // Starts from the image's own sprite, which stays when the state has none of its own.
            std::shared_ptr<const Sprite> sprite = m_normalSprite;
            if (state == State::Highlighted && sprites.highlighted) sprite = sprites.highlighted;
            if (state == State::Pressed && sprites.pressed) sprite = sprites.pressed;
            if (state == State::Disabled && sprites.disabled) sprite = sprites.disabled;
            image->SetSprite(std::move(sprite));
        }
        return;
    }
    if (transition == Transition::None || !graphic) return;
    // Fading from the present tint lets a change that interrupts a fade go on without a jump.
    m_tintFrom = graphic->Tint();
    m_tintTo = tint;
    m_tintElapsed = 0;
    if (instant || colors.fadeDuration <= 0) {
        // Marks the fade as finished, so `Tick` leaves the tint alone.
        m_tintElapsed = colors.fadeDuration;
        graphic->SetTint(tint);
    }
}

void Selectable::Created() {
    if (!m_targetGraphic) m_targetGraphic = GetNode().GetComponent<Graphic>();
    if (const auto* image = dynamic_cast<const SpriteImage*>(m_targetGraphic.Get())) {
        // Taken once, before any state is shown, as the sprite to return to after a swap.
        m_normalSprite = image->GetSprite();
    }
}

void Selectable::Enabled() {
    ShowState(EvaluateState(), true);
}

void Selectable::Disabled() {
    // Forgets the pointer, so that enabling the control again does not show an old press or hover.
    // The sink entry must go too, as the shared list outlives this control.
    m_pressed = false;
    m_hovered = false;
    ApplySink(false);
    if (Graphic* graphic = m_targetGraphic.Get(); graphic && transition != Transition::SpriteSwap) {
        graphic->SetTint(kWhite);
    }
}

void Selectable::Tick() {
    // Asks anew each frame because a group above can change interactability without calling this
    // control.
    const State state = EvaluateState();
    if (state != m_shownState) ShowState(state, false);
    // A zero duration fails this test, so the division below is not reached with it. With 0.1
    // seconds, 0.025 elapsed gives a quarter of the way.
    if (m_tintElapsed < colors.fadeDuration) {
        m_tintElapsed += Time::DeltaTime();
        if (Graphic* graphic = m_targetGraphic.Get()) {
            graphic->SetTint(
                Lerp(m_tintFrom, m_tintTo, Clamp01(m_tintElapsed / colors.fadeDuration)));
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    // A press begun while not interactable stays unpressed, even if the control becomes
    // interactable before the release.
    m_pressed = IsInteractable();
    ShowState(EvaluateState(), false);
}

void Selectable::OnPointerUp(PointerEventData& event) {
    if (event.button != PointerButton::Left) return;
    m_pressed = false;
    ShowState(EvaluateState(), false);
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/) {
    m_hovered = true;
    ShowState(EvaluateState(), false);
}

void Selectable::OnPointerExit(PointerEventData& /*event*/) {
    m_hovered = false;
    ShowState(EvaluateState(), false);
}

void Selectable::Describe(Fields& fields) {
    fields.Add("interactable", m_interactable);
    fields.AddEnum("transition", transition, {"None", "ColorTint", "SpriteSwap", "Sink"});
    fields.Add("colors", colors);
    fields.Add("sprites", sprites);
    fields.Add("sinkDepth", sinkDepth);
    fields.Add("targetGraphic", m_targetGraphic);
}

}  // namespace plume
