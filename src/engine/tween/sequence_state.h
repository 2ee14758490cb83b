#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace plume {

/// The time line of a sequence: tweens and callbacks, each at a time from the start of a pass.
/// It is filled before it moves; when it begins, what it holds is put in the order of time.
class SequenceState final : public TweenState {
public:
    bool IsSequence() const override { return true; }

    /// Where `Append` puts the next: after all that is there.
    double End() const { return m_end; }
    /// Where `Join` puts the next: where the last appended began.
    double LastStart() const { return m_lastStart; }

    void Add(double at, std::shared_ptr<TweenState> tween, bool appended);
    void AddCallback(double at, Action action);
    void AddInterval(double seconds);

    void Rewind() override;

private:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool called = false;
    };

    double Begin() override;
    void Play(std::int64_t pass, double passTime) override;
    void StartPass(std::int64_t pass) override;
    void Lengthen(double end);

    std::vector<Entry> m_entries;
    double m_end = 0;
    double m_lastStart = 0;
};

}  // namespace plume
