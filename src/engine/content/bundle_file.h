#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_source.h"

namespace plume {

/// The CRC-32 of the bytes (the common polynomial 0xEDB88320, as in PNG and ZIP).
std::uint32_t Crc32(std::string_view bytes);

/// A bundle file: named files packed together, each compressed as one LZ4 block, behind a
/// header with the CRC-32 of all that follows it. Layout, little-endian:
///
///     "PLBF", u32 version 1, u32 file count, u32 body size, u32 body CRC-32
///     per file: u16 name size, name, u32 size, u32 packed size, packed bytes
///
/// Names are lower case with "/" between folders, as bundle assets are looked up. The reader
/// trusts no length or offset: a damaged bundle throws `DataError` and gives nothing.
class BundleFile final : public ContentSource {
public:
    static constexpr std::uint32_t kVersion = 1;
    /// The largest file that a bundle may hold unpacked, in bytes; a bigger claim is damage.
    static constexpr std::uint32_t kMaxFileBytes = 256U << 20;

    /// Opens the bytes of a bundle. Throws `DataError`, saying what is wrong, for a truncated or
    /// damaged one, or one whose checksum is not `expectedCrc` when that is given.
    static std::shared_ptr<BundleFile> Parse(std::string_view bytes,
                                             std::optional<std::uint32_t> expectedCrc = {});
    /// Opens a bundle on disk; throws `DataError` as `Parse`, or when the file cannot be read.
    static std::shared_ptr<BundleFile> Open(const std::filesystem::path& file,
                                            std::optional<std::uint32_t> expectedCrc = {});
    /// The checksum in the header of a bundle's bytes, without checking the rest; none when
    /// the bytes are too short to have a header.
    static std::optional<std::uint32_t> PeekChecksum(std::string_view bytes);

    /// The CRC-32 of the body, which a bundle configuration records.
    std::uint32_t Checksum() const { return m_checksum; }

    std::optional<std::string> Read(std::string_view name) const override;
    std::vector<std::string> Names() const override;

private:
    std::uint32_t m_checksum = 0;
    /// By lower-cased name.
    std::map<std::string, std::string, std::less<>> m_files;
};

/// Packs files into the bytes of a bundle file. Names are lower-cased; a name given twice keeps
/// the last bytes.
class BundleWriter {
public:
    void Add(std::string_view name, std::string bytes);
    /// The bundle's bytes.
    std::string Finish() const;

private:
    std::map<std::string, std::string> m_files;
};

}  // namespace plume
