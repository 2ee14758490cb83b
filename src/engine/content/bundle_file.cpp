/*
 * Reads and writes bundles held whole in memory. `Parse` checks the header, then the body's
 * checksum, then walks the entries with a `Cursor`, unpacking each into the map that `Read` and
 * `Names` serve; `Open` only loads the bytes for it. `BundleWriter::Finish` writes the same fields
 * in the same order, so a change to the layout must be made on both sides. Names are lower-cased
 * in writing, parsing and lookup alike, which is what makes them match.
 */
#include "engine/content/bundle_file.h"

#include <array>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include <fmt/core.h>
#include <lz4.h>

#include "engine/core/failure.h"
#include "engine/core/strings.h"

namespace plume {

namespace {

constexpr std::string_view kMagic = "PLBF";
// The magic's 4 bytes and four numbers of 4 bytes each.
constexpr std::size_t kHeaderBytes = 20;
/// The smallest entry: a name of one byte and an empty file.
constexpr std::size_t kSmallestEntryBytes = 2 + 1 + 4 + 4;

// Each entry is the CRC step for one byte value, low bit first. For 128, seven shifts bring the
// set bit down to 1 and the eighth replaces it with the polynomial, so entry 128 is 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// Shifts rather than a memory copy keep the low byte first on any machine: 300 becomes 2C 01 00
// 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFU));
}
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFFU));
    out.push_back(static_cast<char>(value >> 8));
}

/// Reads forward through the body, refusing to step past its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t Left() const { return m_bytes.size() - m_at; }

    std::string_view Take(std::size_t count, std::string_view what) {
        // Comparing with what is left, instead of adding `count` to `m_at`, cannot overflow. It
        // also keeps `m_at` within the size, so `Left` never wraps below zero.
        if (count > Left()) {
            throw DataError(fmt::format("bundle is truncated: {} needs {} bytes at {}, {} left",
                                        what, count, m_at, Left()));
        }
        const std::string_view piece = m_bytes.substr(m_at, count);
        m_at += count;
        return piece;
    }
    std::uint32_t U32(std::string_view what) { return Number(Take(4, what)); }
    std::uint16_t U16(std::string_view what) {
        return static_cast<std::uint16_t>(Number(Take(2, what)));
    }

private:
    static std::uint32_t Number(std::string_view bytes) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Without the cast to unsigned, a byte from 0x80 up could be sign-extended and spill
            // ones into the higher bytes.
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        }
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes count. With the final inversion, no bytes at
    // all give 0.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

std::optional<std::uint32_t> BundleFile::PeekChecksum(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kMagic)) return std::nullopt;
    // The checksum follows the magic and three numbers: 4 + 3 * 4 = 16.
    Cursor header(bytes.substr(16, 4));
    return header.U32("checksum");
}

std::shared_ptr<BundleFile> BundleFile::Parse(std::string_view bytes,
                                              std::optional<std::uint32_t> expectedCrc) {
    Cursor header(bytes);
    // Taking no more than there is lets input shorter than the magic, even empty, fail as "not a
    // bundle file" rather than as truncated.
    if (header.Take(std::min(bytes.size(), kMagic.size()), "magic") != kMagic) {
        throw DataError("not a bundle file");
    }
    const std::uint32_t version = header.U32("version");
    if (version != kVersion) throw DataError(fmt::format("bundle version {} is unknown", version));
    const std::uint32_t count = header.U32("file count");
    const std::uint32_t bodySize = header.U32("body size");
    const std::uint32_t checksum = header.U32("checksum");
    // The sizes must be equal, so bytes added after the body are refused as well as missing ones.
    if (bodySize != header.Left()) {
        throw DataError(
            fmt::format("bundle body should be {} bytes, is {}", bodySize, header.Left()));
    }
    const std::string_view body = bytes.substr(kHeaderBytes);
    if (Crc32(body) != checksum) throw DataError("bundle checksum does not match its bytes");
    // By now the body matches its own header; a difference here means an intact bundle, but not
    // the one asked for.
    if (expectedCrc && *expectedCrc != checksum) {
        throw DataError(fmt::format("bundle checksum is {}, expected {}", checksum, *expectedCrc));
    }
    // Bounds the count before the loop: at 11 bytes for the smallest entry, a body of 100 bytes
    // can hold at most 9 files.
    if (count > body.size() / kSmallestEntryBytes) {
        throw DataError(fmt::format("bundle claims {} files in {} bytes", count, body.size()));
    }

    auto bundle = std::make_shared<BundleFile>();
    bundle->m_checksum = checksum;
    Cursor cursor(body);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint16_t nameSize = cursor.U16("name size");
        if (nameSize == 0) throw DataError(fmt::format("bundle file {} has no name", i));
        const std::string name = ToLowerAscii(cursor.Take(nameSize, "name"));
        const std::uint32_t size = cursor.U32("size");
        const std::uint32_t packedSize = cursor.U32("packed size");
        const std::string_view packed = cursor.Take(packedSize, name);
        // Must come before the string is allocated, so that a false size cannot claim gigabytes.
        // It also keeps both sizes within the `int` that LZ4 takes. A size of 1000 allows 1000 + 3
        // + 16 = 1019 packed bytes.
        if (size > kMaxFileBytes ||
            packedSize > static_cast<std::uint32_t>(
                             LZ4_compressBound(static_cast<int>(std::min(size, kMaxFileBytes))))) {
            throw DataError(
                fmt::format("bundle file {} claims {} bytes from {}", name, size, packedSize));
        }
        std::string file(size, '\0');
        if (size > 0) {
            const int unpacked = LZ4_decompress_safe(
                packed.data(), file.data(), static_cast<int>(packedSize), static_cast<int>(size));
            // LZ4 returns the bytes it wrote, or a negative number for a malformed block, so this
            // one test catches damage and a short result.
            if (unpacked != static_cast<int>(size)) {
                throw DataError(fmt::format("bundle file {} does not unpack", name));
            }
        } else if (packedSize != 0) {
            throw DataError(fmt::format("empty bundle file {} has packed bytes", name));
        }
        // `emplace` leaves an existing entry alone and reports it. Names that differ only in case
        // clash here too, being lower-cased already.
        if (!bundle->m_files.emplace(name, std::move(file)).second) {
            throw DataError(fmt::format("bundle holds {} twice", name));
        }
    }
    // Catches a file count that is too low; one that is too high runs out of bytes in `Take`.
    if (cursor.Left() != 0) {
        throw DataError(fmt::format("bundle has {} bytes after its files", cursor.Left()));
    }
    return bundle;
}

std::shared_ptr<BundleFile> BundleFile::Open(const std::filesystem::path& file,
                                             std::optional<std::uint32_t> expectedCrc) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(fmt::format("cannot read the bundle {}", file.string()));
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The bundle keeps its own copies of names and files, so `bytes` may go when this returns.
    return Parse(bytes, expectedCrc);
}

std::optional<std::string> BundleFile::Read(std::string_view name) const {
    const auto found = m_files.find(ToLowerAscii(name));
    if (found == m_files.end()) return std::nullopt;
    // An empty file gives an empty string, which differs from none.
    return found->second;
}

std::vector<std::string> BundleFile::Names() const {
    std::vector<std::string> names;
    names.reserve(m_files.size());
    for (const auto& [name, bytes] : m_files) names.push_back(name);
    return names;
}

void BundleWriter::Add(std::string_view name, std::string bytes) {
    // The name's size must fit the two bytes that `Finish` gives it, and the file's size the limit
    // that `Parse` enforces.
    Expect(!name.empty() && name.size() <= std::numeric_limits<std::uint16_t>::max(),
           "a bundle file's name has 1 to 65535 bytes");
    Expect(bytes.size() <= BundleFile::kMaxFileBytes, "a bundle file fits the largest size");
    m_files[ToLowerAscii(name)] = std::move(bytes);
}

std::string BundleWriter::Finish() const {
    std::string body;
    // The map is sorted by name, so the order of the `Add` calls does not show in the bundle.
    for (const auto& [name, bytes] : m_files) {
        PutU16(body, static_cast<std::uint16_t>(name.size()));
        body += name;
        PutU32(body, static_cast<std::uint32_t>(bytes.size()));
        std::string packed(
            static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))), '\0');
        const int packedSize =
            bytes.empty()
                ? 0
                : LZ4_compress_default(bytes.data(), packed.data(), static_cast<int>(bytes.size()),
                                       static_cast<int>(packed.size()));
        Expect(packedSize >= 0, "LZ4 packs what fits its bound");
        PutU32(body, static_cast<std::uint32_t>(packedSize));
        body.append(packed, 0, static_cast<std::size_t>(packedSize));
    }
    // The header comes last because it needs the finished body's size and CRC. With no files it is
    // the whole bundle: 20 bytes, with count, size and checksum all 0.
    std::string out(kMagic);
    PutU32(out, BundleFile::kVersion);
    PutU32(out, static_cast<std::uint32_t>(m_files.size()));
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    PutU32(out, Crc32(body));
    return out + body;
}

}  // namespace plume
