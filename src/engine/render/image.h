#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace plume {

/// A picture in memory: RGBA, one byte each, in sRGB, rows from the top.
struct Image {
    IVec2 size{0};
    std::vector<std::uint8_t> pixels;

    /// The colour of a pixel, from the upper left.
    std::uint32_t At(int x, int y) const;

    friend bool operator==(const Image&, const Image&) = default;
};

/// The picture that PNG (or JPEG) bytes hold, as RGBA whatever their own format. Throws
/// `DataError` naming `what` if they hold none.
Image DecodePicture(std::string_view bytes, std::string_view what);

/// Copies RGBA pixels with each colour multiplied by the pixel's alpha and rounded to the
/// nearest, as the renderer blends them. `to` is as long as `from`, a whole number of pixels.
void PremultiplyAlpha(std::span<const std::uint8_t> from, std::span<std::uint8_t> to);

/// The same picture always gives the same bytes.
std::string EncodePng(const Image& image);
/// Throws `DataError` with the path if the file cannot be written.
void WritePng(const std::filesystem::path& path, const Image& image);

/// The JPEG quality that a caller who names none gets, from 1 (smallest) to 100 (finest).
inline constexpr int kDefaultJpegQuality = 75;
/// JPEG has no alpha: the colours are kept as they are and the alpha is dropped. The same
/// picture always gives the same bytes.
std::string EncodeJpeg(const Image& image, int quality = kDefaultJpegQuality);

}  // namespace plume
