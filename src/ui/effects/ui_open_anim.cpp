/*
 * Plays a panel's opening as a chain of tweens, each stage started by the completion of the one
 * before. `Started` hides and places the bars, then the centre grows, settles and lets the bars
 * in. The bars run in two separate sequences, side by side.
 */
#include "ui/effects/ui_open_anim.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace plume {

namespace {

constexpr float kPopSeconds = 0.3F;
constexpr float kPopScale = 1.1F;
constexpr float kSettleSeconds = 0.1F;
constexpr float kSlideSeconds = 0.25F;
constexpr float kBarSettleSeconds = 0.1F;

}  // namespace

void UIOpenAnim::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Top", Top);
    fields.Add("Center", Center);
    fields.Add("Dwon", Dwon);
}

void UIOpenAnim::Started() {
    // Each part is optional; a missing bar is skipped here and again in `ShowBars`.
    if (Top) {
        Top->SetActive(false);
        Top->SetAnchoredPosition(kTopStart);
    }
    if (Dwon) {
        Dwon->SetActive(false);
        Dwon->SetAnchoredPosition(kBottomStart);
    }
    CenterShow();
}

void UIOpenAnim::CenterShow() {
    // Without a centre no tween would complete to call `ShowBars`, so the bars start at once.
    if (!Center) {
        ShowBars();
        return;
    }
    Center->SetLocalScale(Vec3(0));
    Tweens::Scale(Center, Vec3(kPopScale), kPopSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &UIOpenAnim::SettleCenter});
}

void UIOpenAnim::SettleCenter() {
    Tweens::Scale(Center, Vec3(1), kSettleSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, &UIOpenAnim::ShowBars});
}

void UIOpenAnim::ShowBars() {
    if (Dwon) {
        Dwon->SetActive(true);
        // Only y is animated: from -800 up to -508, 16 units past the rest at -524, then back. The
        // x is kept as it stands.
        const float x = Dwon->AnchoredPosition().x;
        Tweens::MakeSequence(Dwon)
            .Append(Tweens::AnchoredMove(Dwon, {x, kBottomOvershootY}, kSlideSeconds)
                        .SetEase(Ease::Linear))
            .Append(Tweens::AnchoredMove(Dwon, {x, kBottomRestY}, kBarSettleSeconds)
                        .SetEase(Ease::Linear));
    }
    if (Top) {
        Top->SetActive(true);
        // Here y is kept, and x runs from -300 to 185 and back to 162.
        const float y = Top->AnchoredPosition().y;
        Tweens::MakeSequence(Top)
            .Append(
                Tweens::AnchoredMove(Top, {kTopOvershootX, y}, kSlideSeconds).SetEase(Ease::Linear))
            .Append(
                Tweens::AnchoredMove(Top, {kTopRestX, y}, kBarSettleSeconds).SetEase(Ease::Linear));
    }
}

}  // namespace plume
