#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "ui/input/input_handler.h"

namespace plume {

/// The input status of one widget: whether it is pressed, held (pressed a second or more) or
/// dragged, and whether the press may still become a click. Clicked, it may close its form; a
/// hold or a drag makes the press no click. A pause of the app in the middle of a press that
/// lasts 2 seconds or more ends the press as a release and a click on return.
///
/// Its other role is to mark the images that the tile raycaster tests. Hold and pause times are
/// real seconds since the start.
class CUIEventScript : public CUIInputHandler,
                       public PointerClickHandler,
                       public DropHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "CUIEventScript";
    /// A pause this long, in real seconds, ends a press.
    static constexpr double kPauseEndsPressSeconds = 2;

    /// Whether a click closes the form.
    bool m_closeFormWhenClicked = false;
    /// Real seconds of pressing after which a press is a hold.
    float c_holdTimeValue = 1;

    /// Takes both per-frame hooks, then registers.
    void Initialize(CUIForm* formScript) override;
    void UnInitialize() override;
    void OnClose() override;
    void CustomUpdate() override;
    void CustomLateUpdate() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Forgets the press at once.
    void ExecuteClearInputStatus();
    /// Whether it was pressed; the status is forgotten after this frame.
    bool ClearInputStatus();
    /// Sounds are not played by this widget; the names are only looked at.
    void SetSoundEvents(std::span<const std::string> names);

    bool IsDown() const { return m_isDown; }
    bool IsHold() const { return m_isHold; }

    void Describe(Fields& fields) override;

protected:
    void Disabled() override;
    void Destroyed() override;
    void Paused(bool paused) override;

private:
    /// A drag means that the press is no click or hold any more.
    void EndClickOrHold(const PointerEventData& eventData);
    void ClearIfAsked();

    bool m_isDown = false;
    bool m_isHold = false;
    bool m_canClickOrHold = false;
    double m_downTimestamp = 0;
    Vec2 m_downPosition{0};
    std::optional<PointerEventData> m_holdPointerEventData;
    bool m_needClearInputStatus = false;
    bool m_isApplicationPaused = false;
    double m_applicationPausedTimestamp = 0;
};

}  // namespace plume
