#include "engine/core/files.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace plume {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    int Get() const { return m_descriptor; }
    /// Closes it now, and tells the error that closing gave, or 0.
    int Close() {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_descriptor;
};

void WriteAll(int descriptor, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// A name beside the file that no other writer of this or another process picks.
fs::path SideName(const fs::path& path) {
    static std::atomic<unsigned> s_count{0};
    return fs::path(path).concat(fmt::format(".{}-{}.partial", ::getpid(), ++s_count));
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    std::string bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + kChunk);
        const ssize_t got = ::read(file.Get(), bytes.data() + used, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(used);
            continue;
        }
        // A folder opens, but reading it fails.
        if (got < 0) return std::nullopt;
        bytes.resize(used + static_cast<std::size_t>(got));
        if (got == 0) return bytes;
    }
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    fs::create_directories(folder);

    const fs::path side = SideName(path);
    try {
        Descriptor file(::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (file.Get() < 0) Fail("cannot create", side, errno);
        WriteAll(file.Get(), bytes, side);
        // The bytes must be on the disk before the name points at them, or a power cut could
        // leave an empty file under the old name.
        if (::fsync(file.Get()) != 0) Fail("cannot store", side, errno);
        if (const int error = file.Close()) Fail("cannot store", side, error);
        if (::rename(side.c_str(), path.c_str()) != 0) Fail("cannot replace", path, errno);
    } catch (...) {
        std::error_code ignored;
        fs::remove(side, ignored);
        throw;
    }

    // The new name itself is stored with the folder.
    Descriptor folderFile(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFile.Get() >= 0) ::fsync(folderFile.Get());
}

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "plume-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder", pattern, errno);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace plume
