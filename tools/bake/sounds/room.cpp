/*
 * Makes a room's reverberation and a bouncing echo out of ring buffers and mixes both into `out`,
 * on top of what is there. The room averages the two sides of the send, then passes that through
 * parallel combs and a chain of all-passes, once for each side; the echo crosses two delay lines.
 * Filters start silent on each call. Output stops at the send's last frame, so the send must end
 * in enough silence to hold the tail, and `out` must be at least as long.
 */
#include "bake/sounds/room.h"

#include <array>
#include <cmath>
#include <vector>

namespace plume::bake::sounds {

namespace {

/// The comb lengths, in milliseconds: apart enough that their echoes never line up.
constexpr std::array<double, 8> kCombMilliseconds{25.3, 26.9, 29.0, 30.7, 32.3, 33.8, 35.3, 36.7};
constexpr std::array<double, 4> kAllpassMilliseconds{12.6, 10.0, 7.7, 5.1};
/// How much longer the right side's delays are, which sets the two sides apart.
constexpr double kRightSpreadMilliseconds = 0.52;
constexpr double kAllpassFeedback = 0.5;
/// The echo's loss of brightness on each bounce, as the weight of the new sample.
constexpr double kEchoSoftening = 0.6;

// A ring in which `m_at` marks both the oldest sample and the next slot to overwrite. Read before
// pushing: the delay is then exactly the length, otherwise one frame less. A length of 0 becomes
// 1, which keeps the index and the modulo valid.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : m_samples(std::max<std::size_t>(length, 1)) {}

    double Oldest() const { return m_samples[m_at]; }
    void Push(double x) {
        m_samples[m_at] = x;
        m_at = (m_at + 1) % m_samples.size();
    }

private:
    std::vector<double> m_samples;
    std::size_t m_at = 0;
};

class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : m_line(length), m_feedback(feedback), m_damping(damping) {}

    double Step(double x) {
        const double y = m_line.Oldest();
        // A low-pass inside the loop makes high frequencies die sooner than low ones. Damping 0
        // passes `y` unchanged; 0.2 mixes 80 % of it with 20 % of the previous value.
        m_low = y * (1 - m_damping) + m_low * m_damping;
        m_line.Push(x + m_low * m_feedback);
        return y;
    }

private:
    DelayLine m_line;
    double m_feedback;
    double m_damping;
    double m_low = 0;
};

// Spreads a click in time without changing its energy: a 1 comes out as -0.5, then 0.75, 0.375 and
// so on, one delay apart, whose squares add up to 1.
class Allpass {
public:
    explicit Allpass(std::size_t length) : m_line(length) {}

    double Step(double x) {
        const double delayed = m_line.Oldest();
        const double v = x + delayed * kAllpassFeedback;
        m_line.Push(v);
        return delayed - v * kAllpassFeedback;
    }

private:
    DelayLine m_line;
};

// Rounds to the nearest frame: 25.3 ms at 44100 is 1116. The time must not be negative, or the
// cast wraps to a huge length.
std::size_t Frames(double milliseconds, double rate) {
    return static_cast<std::size_t>(std::lround(milliseconds / 1000 * rate));
}

std::vector<double> Room(const Reverb& reverb, const std::vector<double>& input,
                         double spreadMilliseconds, double rate) {
    std::vector<Comb> combs;
    double energy = 0;
    for (const double milliseconds : kCombMilliseconds) {
        const double length = milliseconds + spreadMilliseconds;
        // Each pass round the comb loses its share of 60 decibels over the room's time.
        const double feedback = std::pow(10.0, -3 * length / 1000 / reverb.seconds);
        combs.emplace_back(Frames(length, rate), feedback, reverb.damping * 0.5);
        // A click returns as 1, f, f² and so on, so its energy is 1 / (1 - f²): about 4 for f =
        // 0.864, the 25.3 ms comb in a 1.2 s room. The sum over the combs sets `inputGain`;
        // damping is left out of it.
        energy += 1 / (1 - feedback * feedback);
    }
    std::vector<Allpass> allpasses;
    allpasses.reserve(kAllpassMilliseconds.size());
    for (const double milliseconds : kAllpassMilliseconds) {
        allpasses.emplace_back(Frames(milliseconds + spreadMilliseconds, rate));
    }
    const double inputGain = 1 / std::sqrt(energy);
    DelayLine predelay(Frames(reverb.predelay * 1000, rate));
    std::vector<double> output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const double x = predelay.Oldest() * inputGain;
        predelay.Push(input[i]);
        double y = 0;
        for (Comb& comb : combs) y += comb.Step(x);
        for (Allpass& allpass : allpasses) y = allpass.Step(y);
        output[i] = y;
    }
    return output;
}

}  // namespace

void AddReverb(const Reverb& reverb, const StereoBuffer& send, double rate, StereoBuffer& out) {
    std::vector<double> middle(send.Frames());
    for (std::size_t i = 0; i < middle.size(); ++i) middle[i] = (send.left[i] + send.right[i]) / 2;
    const std::vector<double> left = Room(reverb, middle, 0, rate);
    const std::vector<double> right = Room(reverb, middle, kRightSpreadMilliseconds, rate);
    for (std::size_t i = 0; i < middle.size(); ++i) {
        out.left[i] += left[i];
        out.right[i] += right[i];
    }
}

void AddEcho(const Echo& echo, double delaySeconds, const StereoBuffer& send, double rate,
             StereoBuffer& out) {
    DelayLine toRight(Frames(delaySeconds * 1000, rate));
    DelayLine toLeft(Frames(delaySeconds * 1000, rate));
    double softRight = 0;
    double softLeft = 0;
    for (std::size_t i = 0; i < send.Frames(); ++i) {
        // What left the left side comes back on the right, and the other way round.
        const double fromLeft = toRight.Oldest();
        const double fromRight = toLeft.Oldest();
        // A click of 1 on the left gives 0.6 on the right after one delay. With feedback 0.35,
        // 0.21 of it enters the other line and peaks at 0.126 on the left after the next.
        softRight += (fromLeft - softRight) * kEchoSoftening;
        softLeft += (fromRight - softLeft) * kEchoSoftening;
        out.right[i] += softRight;
        out.left[i] += softLeft;
        toRight.Push(send.left[i] + softLeft * echo.feedback);
        toLeft.Push(send.right[i] + softRight * echo.feedback);
    }
}

}  // namespace plume::bake::sounds
