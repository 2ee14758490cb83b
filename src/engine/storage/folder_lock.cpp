#include "engine/storage/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace plume {

FolderLock::FolderLock(const std::filesystem::path& file) {
    m_descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock needs no writing: a read-only folder that has the file still serves.
    if (m_descriptor < 0) m_descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0) return;

    int result = 0;
    do {
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_outcome = Outcome::Held;
        return;
    }
    m_outcome = errno == EWOULDBLOCK ? Outcome::Taken : Outcome::Unavailable;
    ::close(m_descriptor);
    m_descriptor = -1;
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock.
    if (m_descriptor >= 0) ::close(m_descriptor);
}

}  // namespace plume
