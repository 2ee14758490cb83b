#pragma once

#include "engine/core/delegate.h"

namespace plume {

class Component;

/// Holds a callback for whoever decides that a time is up; it starts no timer of its own.
class TimeOutDealwith {
public:
    /// Keeps the callback; the component and the number are not used.
    void TimeDealWith(Component* component, Action CallBack, int timeOutNamber);
    /// Runs the callback, if one is kept, and logs that the time is up.
    void TimeFinish();

    int TimeSequence = 0;
    Action CallBack;
};

}  // namespace plume
