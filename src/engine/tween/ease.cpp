/*
 * Turns a tween's time into progress. Evaluate answers times at or beyond the ends itself and
 * hands the rest to Curve, which picks the formula and leaves the bouncing one to OutBounce. No
 * state is kept. Between the ends, the back and elastic curves leave the range from 0 to 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace plume {

namespace {

/// How far "back" goes beyond its ends: a tenth of the way.
constexpr float kBackOvershoot = 1.70158F;
/// The period of "elastic", as a fraction of the whole time.
constexpr float kElasticPeriod = 0.3F;

float OutBounce(float t) {
    constexpr float kScale = 7.5625F;
    constexpr float kSpan = 2.75F;
    // Four arcs of one parabola. As kScale is kSpan squared, neighbouring arcs meet at 1, and the
    // number added to each later arc is its lowest point: t = 0.5 falls in the second, 0.0455 from
    // its middle, and gives about 0.0156 + 0.75 = 0.766.
    if (t < 1 / kSpan) return kScale * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5F / kSpan;
        return kScale * t * t + 0.75F;
    }
    if (t < 2.5F / kSpan) {
        t -= 2.25F / kSpan;
        return kScale * t * t + 0.9375F;
    }
    t -= 2.625F / kSpan;
    return kScale * t * t + 0.984375F;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5F) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            return std::pow(2.0F, -10 * t) *
                       std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) +
                   1;
    }
    // A value outside the enum plays as linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // The formulas alone may miss the ends: elastic at 1 comes to about 1.0005.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    return Curve(ease, time);
}

}  // namespace plume
