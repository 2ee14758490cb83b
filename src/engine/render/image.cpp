/*
 * Turns picture bytes into RGBA pixels and back through the stb libraries, and multiplies colours
 * by their alpha for blending. Both encoders first check that the pixels fill the size, then let
 * stb hand its output to a callback that gathers it in a string. Bytes that cannot be decoded,
 * encoded or written end in a `DataError`, whereas a broken precondition goes to `Expect`.
 */
#include "engine/render/image.h"

#include <array>
#include <bit>
#include <cstring>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"

namespace plume {

std::uint32_t Image::At(int x, int y) const {
    // Rows lie one after another without gaps: in a picture 10 wide, pixel (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92. `x` must stay below the width, because `at` checks only against the
    // end of the whole buffer.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                            static_cast<std::size_t>(x)) *
                           4;
    return std::uint32_t{pixels.at(at)} << 24 | std::uint32_t{pixels.at(at + 1)} << 16 |
           std::uint32_t{pixels.at(at + 2)} << 8 | std::uint32_t{pixels.at(at + 3)};
}

Image DecodePicture(std::string_view bytes, std::string_view what) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks stb for four channels whatever the file has, so the copy below can
    // count on width * height * 4 bytes.
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!decoded) {
        throw DataError(
            fmt::format("{}: not a picture that can be read ({})", what, stbi_failure_reason()));
    }
    Image image{{width, height}, {}};
    image.pixels.assign(
        decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return image;
}

// Each pixel is copied to a local before its result is written, so `to` may be the very same
// memory as `from`.
void PremultiplyAlpha(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
    static_assert(std::endian::native == std::endian::little, "a pixel read whole has red low");
    Expect(from.size() == to.size() && from.size() % 4 == 0, "whole pixels are premultiplied");
    // Red and blue side by side in the halves of one word, then green: each half holds
    // colour * alpha + 128, below 65536, and adding its own high byte before keeping the high
    // byte rounds exactly as colour * alpha / 255 to the nearest would.
    constexpr std::uint32_t kHalves = 0x00FF00FFU;
    constexpr std::uint32_t kHalfRounding = 0x00800080U;
    // For colour 200 and alpha 128 the product is 25600 + 128 = 25728; its high byte is 100, and
    // (25728 + 100) >> 8 gives 100, as 200 * 128 / 255 = 100.4 rounds.
    const auto scale = [](std::uint32_t halves, std::uint32_t alpha) {
        const std::uint32_t product = halves * alpha + kHalfRounding;
        return ((product + ((product >> 8U) & kHalves)) >> 8U) & kHalves;
    };
    const auto premultiplied = [&](std::uint32_t pixel) {
        const std::uint32_t alpha = pixel >> 24U;
        // Green is moved down into the low half to be scaled and then back to its byte; alpha
        // itself goes through unchanged.
        return scale(pixel & kHalves, alpha) | scale((pixel >> 8U) & 0xFFU, alpha) << 8U |
               alpha << 24U;
    };
    // Blocks of a fixed length, which the compiler makes vector code of: the pictures of the
    // first screen are premultiplied four times faster than a byte at a time.
    constexpr std::size_t kBlockPixels = 8;
    std::size_t at = 0;
    for (; at + kBlockPixels * 4 <= from.size(); at += kBlockPixels * 4) {
        std::array<std::uint32_t, kBlockPixels> block;
        std::memcpy(block.data(), from.data() + at, sizeof block);
        for (std::uint32_t& pixel : block) pixel = premultiplied(pixel);
        std::memcpy(to.data() + at, block.data(), sizeof block);
    }
    // The pixels left after the last full block, seven at most: of 10 pixels, 8 go through the
    // block and 2 through here.
    for (; at < from.size(); at += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, from.data() + at, sizeof pixel);
        pixel = premultiplied(pixel);
        std::memcpy(to.data() + at, &pixel, sizeof pixel);
    }
}

namespace {

// stb gets a bare pointer and the dimensions, so with too few pixels it would read past the end of
// the buffer.
void ExpectFilled(const Image& image) {
    Expect(image.pixels.size() == static_cast<std::size_t>(image.size.x * image.size.y) * 4,
           "an image's pixels fill its size");
}

// stb may deliver one picture in several calls, so each piece is added behind those before it.
void Append(void* context, void* data, int length) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(length));
}

}  // namespace

std::string EncodePng(const Image& image) {
    ExpectFilled(image);
    std::string bytes;
    if (!stbi_write_png_to_func(Append, &bytes, image.size.x, image.size.y, 4, image.pixels.data(),
                                image.size.x * 4)) {
        throw DataError("a picture could not be encoded as PNG");
    }
    return bytes;
}

std::string EncodeJpeg(const Image& image, int quality) {
    ExpectFilled(image);
    Expect(quality >= 1 && quality <= 100, "a JPEG quality lies from 1 to 100");
    std::string bytes;
    // A picture without pixels never reaches stb and ends in the same error as a failed encoding.
    if (image.pixels.empty() || !stbi_write_jpg_to_func(Append, &bytes, image.size.x, image.size.y,
                                                        4, image.pixels.data(), quality)) {
        throw DataError("a picture could not be encoded as JPEG");
    }
    return bytes;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
    // Encoded before the file is touched, so a picture that cannot be encoded leaves an existing
    // file as it was.
    const std::string bytes = EncodePng(image);
    try {
        WriteWholeFile(path, bytes);
    } catch (const std::filesystem::filesystem_error& error) {
        throw DataError(fmt::format("{}: the picture could not be written ({})", path.string(),
                                    error.code().message()));
    }
}

}  // namespace plume
