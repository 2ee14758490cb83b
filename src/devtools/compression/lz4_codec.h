#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace plume {

/// Which word width a codec works in. Both read and write the same raw LZ4 blocks.
enum class Lz4Variant { Bits32, Bits64 };

using Bytes = std::vector<std::byte>;

/// Writes raw LZ4 blocks, with no frame header.
class Lz4Compressor {
public:
    explicit Lz4Compressor(Lz4Variant variant) : m_variant(variant) {}
    /// The variant that suits this process.
    static Lz4Compressor Default();

    Lz4Variant Variant() const { return m_variant; }
    /// The largest block that `n` bytes can become.
    std::size_t MaximumOutputLength(std::size_t n) const;
    Bytes Compress(std::span<const std::byte> source) const;
    /// Writes the block into `target`, which must hold `MaximumOutputLength` bytes; returns the
    /// block's length.
    std::size_t Compress(std::span<const std::byte> source, std::span<std::byte> target) const;

private:
    Lz4Variant m_variant;
};

/// Reads raw LZ4 blocks. A corrupt block gives none rather than a guess.
class Lz4Decompressor {
public:
    /// A block of unknown size may restore to this many bytes at most, so that a forged block
    /// cannot make it take all the memory.
    static constexpr std::size_t kLargestUnknownSize = std::size_t{1} << 30;

    explicit Lz4Decompressor(Lz4Variant variant) : m_variant(variant) {}
    static Lz4Decompressor Default();

    Lz4Variant Variant() const { return m_variant; }
    /// Restores a block whose size is not known; none if it is corrupt or would restore to more
    /// than `kLargestUnknownSize`.
    std::optional<Bytes> Decompress(std::span<const std::byte> block) const;
    /// Restores a block into exactly `target.size()` bytes; false if it is corrupt or of another
    /// size.
    bool Decompress(std::span<const std::byte> block, std::span<std::byte> target) const;

private:
    Lz4Variant m_variant;
};

/// "32" or "64", as the variant's width.
std::string_view BitsOf(Lz4Variant variant);

}  // namespace plume
