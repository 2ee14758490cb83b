/*
 * Makes the concrete tweens and hands them to the service through `StartTween`. A number tween
 * interpolates between two fixed ends and passes the result to a delegate, while a custom one
 * leaves both the start and the showing to functions. The kill and query calls at the end go
 * straight to the service.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/sequence_state.h"
#include "engine/tween/state_storage.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_service.h"
#include "engine/tween/tween_state.h"

namespace plume {

namespace {

/// Numbers handed to a callback, which ends the tween when its owner goes.
template <class Number>
class NumberTween final : public ValueTween {
public:
    NumberTween(Number from, Number to, Delegate<void(Number)> apply)
        : m_from(from), m_to(to), m_apply(std::move(apply)) {}

    // `Value` and `Count` give no target, so for their tweens the delegate alone decides whether
    // they go on.
    bool Holds() const override { return ValueTween::Holds() && static_cast<bool>(m_apply); }

private:
    double Begin() override {
        // The distance that a speed-based tween divides by its speed: from 3 to -5 it is 8.
        // Subtracting as doubles keeps far-apart integers from overflowing.
        return std::abs(static_cast<double>(m_to) - static_cast<double>(m_from));
    }
    void Apply(float progress) override {
        // Integers are interpolated as doubles, because a float cannot hold every whole number
        // beyond 2^24.
        if constexpr (std::is_same_v<Number, int>) {
            m_apply(
                RoundToInt(Lerp(static_cast<double>(m_from), static_cast<double>(m_to), progress)));
        } else {
            m_apply(Lerp(m_from, m_to, progress));
        }
    }

    Number m_from;
    Number m_to;
    Delegate<void(Number)> m_apply;
};

class CustomTween final : public ValueTween {
public:
    CustomTween(std::function<float()> begin, std::function<void(float)> apply)
        : m_begin(std::move(begin)), m_apply(std::move(apply)) {}

private:
    // Without a begin function the distance is 0, which gives a speed-based tween no length.
    double Begin() override { return m_begin ? m_begin() : 0; }
    void Apply(float progress) override {
        if (m_apply) m_apply(progress);
    }

    std::function<float()> m_begin;
    std::function<void(float)> m_apply;
};

}  // namespace

namespace Tweens {

Tween Value(float from, float to, float seconds, Delegate<void(float)> apply) {
    return StartTween(MakeState<NumberTween<float>>(from, to, std::move(apply)), nullptr, seconds);
}

Tween Count(int from, int to, float seconds, Delegate<void(int)> apply) {
    return StartTween(MakeState<NumberTween<int>>(from, to, std::move(apply)), nullptr, seconds);
}

Sequence MakeSequence(Ref<const Object> target) {
    auto state = MakeState<SequenceState>();
    // The service gets its own shared pointer to the state; the weak one returned below does not
    // keep the sequence alive.
    StartTween(state, std::move(target), 0);
    return Sequence(std::weak_ptr<TweenState>(state));
}

Tween Custom(Ref<const Object> target, float seconds, std::function<float()> begin,
             std::function<void(float)> apply) {
    return StartTween(MakeState<CustomTween>(std::move(begin), std::move(apply)), std::move(target),
                      seconds);
}

int Kill(Ref<const Object> targetOrId) {
    const Object* key = targetOrId.Get();
    TweenService* service = TweenService::Existing();
    // A reference to nothing, or a service that does not exist, counts as no tweens.
    return key && service ? service->Kill(*key) : 0;
}

bool IsTweening(Ref<const Object> targetOrId) {
    const Object* key = targetOrId.Get();
    const TweenService* service = TweenService::Existing();
    return key && service && service->IsTweening(*key);
}

}  // namespace Tweens

}  // namespace plume
