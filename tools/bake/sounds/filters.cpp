#include "bake/sounds/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plume::bake::sounds {

namespace {

/// The highest corner, as a share of the rate, at which the filters stay well behaved.
constexpr double kHighestCorner = 0.49;

}  // namespace

// The designs are the bilinear transform of the analogue prototypes, prewarped at the corner.

Biquad Biquad::Lowpass(double hertz, double q, double rate) {
    const double w = 2 * std::numbers::pi * hertz / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Biquad Biquad::Highpass(double hertz, double q, double rate) {
    const double w = 2 * std::numbers::pi * hertz / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

Biquad Biquad::HighShelf(double hertz, double decibels, double q, double rate) {
    const double k = std::tan(std::numbers::pi * hertz / rate);
    const double high = std::pow(10.0, decibels / 20);
    // The gain at the corner, half way in decibels.
    const double middle = std::sqrt(high);
    const double a0 = 1 + k / q + k * k;
    return {(high + middle * k / q + k * k) / a0, 2 * (k * k - high) / a0,
            (high - middle * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Biquad::Step(double x) {
    // Transposed direct form II.
    const double y = m_b0 * x + m_z1;
    m_z1 = m_b1 * x - m_a1 * y + m_z2;
    m_z2 = m_b2 * x - m_a2 * y;
    return y;
}

SweepFilter::Outputs SweepFilter::Step(double x, double hertz, double q, double rate) {
    // The trapezoidal form keeps its state meaningful while the corner moves.
    if (hertz != m_hertz || q != m_q) {
        const double corner = std::clamp(hertz, 1.0, kHighestCorner * rate);
        m_g = std::tan(std::numbers::pi * corner / rate);
        m_hertz = hertz;
        m_q = q;
    }
    const double g = m_g;
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - m_s2;
    const double v1 = a1 * m_s1 + a2 * v3;
    const double v2 = m_s2 + a2 * m_s1 + a3 * v3;
    m_s1 = 2 * v1 - m_s1;
    m_s2 = 2 * v2 - m_s2;
    return {v2, v1, x - k * v1 - v2};
}

}  // namespace plume::bake::sounds
