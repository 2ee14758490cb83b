#pragma once

#include <chrono>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/engine.h"

namespace plume::tween_tests {

/// A value with a getter and a setter that remembers what it was set to.
class Probe : public Object {
public:
    explicit Probe(float start = 0) : m_value(start) {}

    float Get() const { return m_value; }
    void Set(float value) {
        m_value = value;
        seen.push_back(value);
    }

    std::vector<float> seen;

private:
    float m_value;
};

/// An engine of its own, whose frames last as long as a test says.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : m_engine(EngineSetup{}, m_clock) {}

    void Frames(int count, double seconds = 0.0625) {
        for (int i = 0; i < count; ++i) {
            m_clock.Advance(std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::duration<double>(seconds)));
            m_engine.RunFrame();
        }
    }

private:
    SteppedClock m_clock;
    Engine m_engine;
};

}  // namespace plume::tween_tests
