/*
 * Turns the clamped value into either a fill amount or the position of the image's upper right
 * corner. Only the Value setter redraws, so a change to the public paddings or FillFlag shows at
 * the next call of it.
 */
#include "ui/controls/progress_bar.h"

#include "engine/canvas/sprite_image.h"
#include "engine/core/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/utilities/component_utils.h"

namespace plume {

void ProgressBar::Describe(Fields& fields) {
    fields.Add("ProgressBarImage", ProgressBarImage);
    fields.Add("m_fValue", m_fValue);
    fields.Add("HorizontalPadding", HorizontalPadding);
    fields.Add("VerticalPadding", VerticalPadding);
    fields.Add("FillFlag", FillFlag);
}

void ProgressBar::Value(float value) {
    m_fValue = Clamp01(value);
    Redraw();
}

void ProgressBar::Redraw() {
    SpriteImage* image = ProgressBarImage.Get();
    if (!image) return;
    if (FillFlag) {
        image->SetFillAmount(m_fValue);
        return;
    }
    // OffsetMin is kept and only the other corner moves. With a bar of 202 by 20, a
    // HorizontalPadding of 2, a VerticalPadding of 1 and a value of 0.5, the new corner is at
    // (100, 9).
    const Vec2 own = GetNode().LocalRect().size;
    Node& stretched = image->GetNode();
    stretched.SetOffsets(stretched.OffsetMin(),
                         {Utils::RangeToRange(m_fValue, 0, 1, 0, own.x - HorizontalPadding),
                          (own.y - 2 * VerticalPadding) / 2});
}

}  // namespace plume
