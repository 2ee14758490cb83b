#pragma once

#include "engine/core/delegate.h"

namespace plume {

/// What the slot row needs of the banner that announces a lost level, which a higher floor
/// implements and the row finds as `GetForm<LossBanner>(UIFormName::Canvas_Banners)`.
class LossBanner {
public:
    virtual ~LossBanner() = default;

    /// Shows the title of the loss, 0 for a full row and 1 for time up, then the continue screen;
    /// the callback, if any, runs on the time-up branch just before that screen opens.
    virtual void ShowTitleType(int type, Action callback) = 0;
};

}  // namespace plume
