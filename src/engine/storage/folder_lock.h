#pragma once

#include <filesystem>

namespace plume {

/// Holds a file of a folder for one process at a time, for as long as it lives. The system lets
/// go of it when the process ends in any way, so a crash leaves nothing to clean.
class FolderLock {
public:
    enum class Outcome {
        Held,
        /// Another process holds it.
        Taken,
        /// The file can be neither made nor opened, as in a read-only folder that lacks it.
        Unavailable,
    };

    explicit FolderLock(const std::filesystem::path& file);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    Outcome GetOutcome() const { return m_outcome; }

private:
    int m_descriptor = -1;
    Outcome m_outcome = Outcome::Unavailable;
};

}  // namespace plume
