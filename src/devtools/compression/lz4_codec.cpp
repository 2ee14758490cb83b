/*
 * Wraps the LZ4 library's raw block calls in spans and vectors. The variant is kept and reported
 * but does not change the calls. A raw block does not tell its restored size, so the decompressor
 * either gets the size from the target or tries ever larger buffers.
 */
#include "devtools/compression/lz4_codec.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <lz4.h>

namespace plume {

namespace {

/// LZ4 cannot restore more than about 255 bytes from one byte of a block.
constexpr std::size_t kLargestRatio = 255;
// A block that shrank to a quarter or less needs more than the first buffer, unless it is tiny.
constexpr std::size_t kFirstGuessRatio = 4;

const char* Chars(std::span<const std::byte> bytes) {
    return reinterpret_cast<const char*>(bytes.data());
}

char* Chars(std::span<std::byte> bytes) {
    return reinterpret_cast<char*>(bytes.data());
}

// The library takes lengths as `int`, so a larger size must be refused before the casts.
bool FitsInt(std::size_t n) {
    return n <= static_cast<std::size_t>(INT_MAX);
}

}  // namespace

std::string_view BitsOf(Lz4Variant variant) {
    return variant == Lz4Variant::Bits32 ? "32" : "64";
}

Lz4Compressor Lz4Compressor::Default() {
    return Lz4Compressor(sizeof(void*) == 4 ? Lz4Variant::Bits32 : Lz4Variant::Bits64);
}

std::size_t Lz4Compressor::MaximumOutputLength(std::size_t n) const {
    if (!FitsInt(n) || n > LZ4_MAX_INPUT_SIZE) throw std::length_error("too large for one block");
    // For 1000 bytes the bound is 1000 + 1000 / 255 + 16 = 1019, as data that does not compress
    // grows a little.
    return static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(n)));
}

Bytes Lz4Compressor::Compress(std::span<const std::byte> source) const {
    Bytes block(MaximumOutputLength(source.size()));
    // The vector starts at the worst case and is then cut to the bytes written.
    block.resize(Compress(source, block));
    return block;
}

std::size_t Lz4Compressor::Compress(std::span<const std::byte> source,
                                    std::span<std::byte> target) const {
    if (target.size() < MaximumOutputLength(source.size()))
        throw std::length_error("the target cannot hold the block");
    const int written =
        LZ4_compress_default(Chars(source), Chars(target), static_cast<int>(source.size()),
                             static_cast<int>(std::min<std::size_t>(target.size(), INT_MAX)));
    if (written <= 0 && !source.empty()) throw std::runtime_error("compression failed");
    return static_cast<std::size_t>(std::max(written, 0));
}

Lz4Decompressor Lz4Decompressor::Default() {
    return Lz4Decompressor(sizeof(void*) == 4 ? Lz4Variant::Bits32 : Lz4Variant::Bits64);
}

std::optional<Bytes> Lz4Decompressor::Decompress(std::span<const std::byte> block) const {
    if (block.empty() || !FitsInt(block.size())) return std::nullopt;
    // A block of 100 bytes can restore to at most 100 * 255 + 16 = 25516 bytes, so the buffers
    // tried are 400, 800 and so on up to 12800, then 25516. The floor of 64 below serves blocks
    // under 16 bytes.
    const std::size_t largest = std::min(kLargestUnknownSize, block.size() * kLargestRatio + 16);
    std::size_t capacity =
        std::min(largest, std::max<std::size_t>(64, block.size() * kFirstGuessRatio));
    while (true) {
        Bytes restored(capacity);
        const int n =
            LZ4_decompress_safe(Chars(block), Chars(std::span(restored)),
                                static_cast<int>(block.size()), static_cast<int>(capacity));
        if (n >= 0) {
            restored.resize(static_cast<std::size_t>(n));
            return restored;
        }
        // Too small a buffer and a corrupt block look alike; only the largest buffer tells.
        if (capacity >= largest) return std::nullopt;
        capacity = std::min(largest, capacity * 2);
    }
}

bool Lz4Decompressor::Decompress(std::span<const std::byte> block,
                                 std::span<std::byte> target) const {
    if (!FitsInt(block.size()) || !FitsInt(target.size())) return false;
    const int n = LZ4_decompress_safe(Chars(block), Chars(target), static_cast<int>(block.size()),
                                      static_cast<int>(target.size()));
    // The library accepts a target larger than the content and returns the true count, so a
    // shorter result has to be turned down here.
    return n >= 0 && static_cast<std::size_t>(n) == target.size();
}

}  // namespace plume
