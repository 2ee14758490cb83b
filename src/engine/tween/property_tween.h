#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/state_storage.h"
#include "engine/tween/tween_state.h"

namespace plume {

/// A tween of a value that a getter reads and a setter writes on the target, as
/// `Tweens::Property` makes it. It holds what it needs by value, so that one made in a kept block
/// allocates nothing.
template <class Target, class Getter, class Setter, class Value>
class PropertyTween final : public ValueTween {
public:
    PropertyTween(Ref<Target> target, Getter get, Setter set, Value to)
        : m_target(std::move(target)), m_get(get), m_set(set), m_from(to), m_to(to) {}

private:
    double Begin() override {
        m_from = std::invoke(m_get, *m_target);
        // A colour has no distance of its own: its way counts as one.
        if constexpr (std::is_same_v<Value, Color>) {
            return 1;
        } else {
            return glm::distance(m_from, m_to);
        }
    }
    void Apply(float progress) override {
        std::invoke(m_set, *m_target, Lerp(m_from, m_to, progress));
    }

    Ref<Target> m_target;
    Getter m_get;
    Setter m_set;
    Value m_from;
    Value m_to;
};

}  // namespace plume
