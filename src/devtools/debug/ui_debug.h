#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/input/event_script.h"
#include "devtools/debug/fps_counter.h"
#include "devtools/debug/memory_figures.h"

namespace plume {
class Canvas;
class Label;
class Node;
}  // namespace plume

namespace plume::Framework {

/// The debug overlay: a button that can be dragged anywhere on the view and shows the frame
/// rate, four memory figures and the app's version. A short tap opens the test menu; a press of
/// half a second or more opens nothing. The rate is rewritten every frame, the memory once every
/// cap frames.
class UIDebug final : public CUIEventScript {
public:
    static constexpr std::string_view kTypeName = "UIDebug";
    static constexpr std::int32_t N = 1048576;
    /// Real seconds of a period of the frame counter.
    static constexpr float kMeasurePeriod = 0.5F;
    /// Seconds of pressing after which a press is a long press.
    static constexpr float kLongPressSeconds = 0.5F;

    Ref<Label> txtFpsCur;
    Ref<Label> txtFpsMax;
    Ref<Label> txtAssetMenUsed;
    Ref<Label> txtAssetMenTotal;
    Ref<Label> txtMonoMenUsed;
    Ref<Label> txtMonoMenTotal;
    Ref<Label> txtConfigTimeStamp;
    Ref<Canvas> uiCanvas;
    Ref<Node> btnFPS;
    Ref<Label> txtInfo;

    /// Opens the overlay's form, pooled, over every screen.
    static void Open();

    void Initialize(CUIForm* formScript) override;
    void CustomUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnFPSClick(Node& button);
    void OnFPSLongPress(Node& button);
    /// Moves the button under the pointer, kept inside the view.
    void SetPosition(const PointerEventData& eventData);
    /// Clamps an anchored position, from the view's centre, so that the rectangle stays inside
    /// the view; for a rectangle larger than the view, its far edge wins.
    void OnFpsFixedPosition(const Node& rect, Vec2& position) const;

    /// What the memory labels show, in MiB; replaced in tests.
    std::unique_ptr<IGCTools> gcTools = std::make_unique<GCKORVEN>();
    EFPSCounter fps = EFPSCounter::Create(kMeasurePeriod);

    void Describe(Fields& fields) override;

protected:
    void Created() override;

private:
    std::string strConfigTimeStamp;
};

}  // namespace plume::Framework
