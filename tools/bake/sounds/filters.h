#pragma once

#include <span>

namespace plume::bake::sounds {

/// A second-order filter of fixed corner, for the shaping of a whole signal: the master's low and
/// high cuts and the loudness meter's weighting.
class Biquad {
public:
    /// `hertz` and `rate` in hertz; `q` 0.707 is as flat as can be.
    static Biquad Lowpass(double hertz, double q, double rate);
    static Biquad Highpass(double hertz, double q, double rate);
    /// Lifts (or, for negative `decibels`, lowers) all above `hertz`, where the lift is half done.
    static Biquad HighShelf(double hertz, double decibels, double q, double rate);

    double Step(double x);
    void Run(std::span<double> samples) {
        for (double& x : samples) x = Step(x);
    }

private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : m_b0(b0), m_b1(b1), m_b2(b2), m_a1(a1), m_a2(a2) {}

    double m_b0, m_b1, m_b2, m_a1, m_a2;
    double m_z1 = 0, m_z2 = 0;
};

/// A state-variable filter whose corner may move from one sample to the next without a click:
/// it sweeps noise into whooshes and softens layers.
class SweepFilter {
public:
    /// The three answers of one step.
    struct Outputs {
        double lowpass, bandpass, highpass;
    };

    /// `hertz` is kept below the Nyquist frequency of `rate`.
    Outputs Step(double x, double hertz, double q, double rate);

private:
    double m_s1 = 0, m_s2 = 0;
    /// The corner last asked for, and its warped gain, which only a sweep changes.
    double m_hertz = -1, m_q = -1, m_g = 0;
};

}  // namespace plume::bake::sounds
