#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/canvas/event_handlers.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class SpriteImage;
struct Sprite;

/// What the two frame animations share: sprites shown one after another on an image, each for
/// `tweenInterval` seconds of game time, with a pause of `tweenCD` after the last frame. With n
/// frames one loop lasts (n + 1) × `tweenInterval` + `tweenCD`.
class FrameAnimation : public Component {
public:
    std::vector<std::shared_ptr<const Sprite>> frames;
    /// Seconds a frame.
    float tweenInterval = 0.25F;
    /// Seconds added to the last frame before the loop begins again.
    float tweenCD = 0;
    bool isLoop = true;

    void Describe(Fields& fields) override;

protected:
    /// Takes one step when one is due. False when a pass without looping has just ended.
    bool StepWhenDue(SpriteImage* image);
    void Rewind() { m_weenIdx = 0; }

private:
    bool PlayStep(SpriteImage* image);

    double m_nextTweenTime = 0;
    int m_weenIdx = 0;
};

/// A sprite animation that plays when it is tapped, or on its own from the start, once or in a
/// loop.
class UIBookTween final : public FrameAnimation, public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "UIBookTween";

    Ref<SpriteImage> uiImg;
    bool playOnAwake = false;

    bool isPlaying() const { return m_isPlaying; }
    /// Starts from the first frame, unless it is playing already.
    void Play();
    /// One step, when one is due.
    void PlayTween();

    void OnPointerUp(PointerEventData& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Tick() override;

private:
    bool m_isPlaying = false;
};

/// A sprite animation that always runs while it is enabled, from the first frame each time.
class UIGif final : public FrameAnimation {
public:
    static constexpr std::string_view kTypeName = "UIGif";

    /// The image beside it if not set.
    Ref<SpriteImage> uiImg;

    SpriteImage* tweenImg();
    void PlayTween();

    void Describe(Fields& fields) override;

protected:
    void Enabled() override { Rewind(); }
    void Tick() override { PlayTween(); }
};

}  // namespace plume
