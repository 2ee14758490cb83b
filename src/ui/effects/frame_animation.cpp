/*
 * Steps through sprites by comparing game time with the moment the next step is due. StepWhenDue
 * sets that moment and PlayStep then shows a sprite, rewinds or reports the end. UIBookTween stops
 * on that report, while UIGif ignores it and keeps ticking.
 */
#include "ui/effects/frame_animation.h"

#include "engine/canvas/sprite_field.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void FrameAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("frames", frames);
    fields.Add("tweenInterval", tweenInterval);
    fields.Add("tweenCD", tweenCD);
    fields.Add("isLoop", isLoop);
}

bool FrameAnimation::StepWhenDue(SpriteImage* image) {
    const double now = Time::GameTime();
    if (m_nextTweenTime >= now) return true;
    // Counted from now, not from the missed moment, so a slow frame delays the animation and no
    // steps are caught up.
    m_nextTweenTime = now + tweenInterval;
    return PlayStep(image);
}

bool FrameAnimation::PlayStep(SpriteImage* image) {
    // The step after the last sprite shows nothing new; it ends the pass or rewinds. With 3
    // frames, an interval of 0.25 and a tweenCD of 1, sprites come at 0, 0.25 and 0.5, the rewind
    // at 0.75 and the first sprite again at 1.75, apart from waiting for the next tick.
    if (m_weenIdx < static_cast<int>(frames.size())) {
        // Without an image the index still advances, so the timing stays the same.
        if (image) image->SetSprite(frames[static_cast<std::size_t>(m_weenIdx)]);
        ++m_weenIdx;
        return true;
    }
    if (!isLoop) return false;
    m_weenIdx = 0;
    // The pause replaces the interval just set, so the last frame stays for both.
    m_nextTweenTime = Time::GameTime() + tweenCD;
    return true;
}

void UIBookTween::Describe(Fields& fields) {
    FrameAnimation::Describe(fields);
    fields.Add("uiImg", uiImg);
    fields.Add("playOnAwake", playOnAwake);
}

void UIBookTween::Created() {
    if (playOnAwake) Play();
}

void UIBookTween::Play() {
    if (m_isPlaying) return;
    m_isPlaying = true;
    // Resets only the index, not the due time, so a replay right after a pass may first wait out
    // the rest of an interval.
    Rewind();
}

void UIBookTween::OnPointerUp(PointerEventData& /*event*/) {
    Play();
}

void UIBookTween::PlayTween() {
    if (!StepWhenDue(uiImg.Get())) m_isPlaying = false;
}

void UIBookTween::Tick() {
    if (m_isPlaying) PlayTween();
}

void UIGif::Describe(Fields& fields) {
    FrameAnimation::Describe(fields);
    fields.Add("uiImg", uiImg);
}

SpriteImage* UIGif::tweenImg() {
    // Looked up while unset, so a node without an image is asked again at each tick.
    if (!uiImg) uiImg = GetNode().GetComponent<SpriteImage>();
    return uiImg.Get();
}

void UIGif::PlayTween() {
    // Without looping it keeps asking, and stays on its last frame.
    StepWhenDue(tweenImg());
}

}  // namespace plume
