#pragma once

namespace plume {

/// One state of a `UIFrame`: registered under an id, entered when first pushed, paused while
/// another is above it, resumed when it is on top again and left when it is popped.
class UIState {
public:
    virtual ~UIState() = default;

    /// From its first push until it is popped.
    bool IsEnter() const { return m_isEnter; }
    void IsEnter(bool entered) { m_isEnter = entered; }

    virtual void OnRegister() {}
    virtual void OnRemove() {}
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnPause() {}
    virtual void OnResume() {}

private:
    bool m_isEnter = false;
};

}  // namespace plume
