#pragma once

namespace plume {

/// The answers of Android's permission checks.
struct PackageManager {
    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -1;
};

}  // namespace plume
