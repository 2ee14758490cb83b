#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace plume {

/// What a phone keeps about its install of the game and that the host reports: the device's
/// id, when the game was installed, the version it was installed at, and whether the player
/// bought the removal of advertisements. It lives in the player's folder as "host.json".
struct InstallRecord {
    /// Sixteen lowercase hexadecimal digits, drawn once.
    std::string deviceId;
    /// Unix milliseconds.
    std::int64_t installedAt = 0;
    /// The app's version code at the first start.
    int firstVersion = 0;
    bool removesAds = false;

    /// The record of the folder, or a new one made now, at `nowMs` and the app version
    /// `appVersion`, and stored. A record that cannot be read is set aside as
    /// "host.damaged-<unix ms>.json" rather than overwritten. A new record that cannot be
    /// stored, as in a read-only folder, is logged and lasts this run.
    static InstallRecord LoadOrCreate(const std::filesystem::path& folder, std::int64_t nowMs,
                                      int appVersion);

    /// Writes the record whole, so that a crash leaves the old one or the new. Throws
    /// `std::filesystem::filesystem_error` if it fails.
    void Store(const std::filesystem::path& folder) const;
};

}  // namespace plume
