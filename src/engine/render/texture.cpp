/*
 * Keeps a picture's pixels in memory, with a record of what the renderer has still to upload.
 * Construction marks the whole picture as changed, `Update` adds its region to that mark, and
 * `TakeChangedRegion` hands the mark over and clears it. `PrepareUpload` can make a premultiplied
 * copy ahead of time; it covers the whole picture and is given away once. Render targets hold no
 * pixels here, so they have nothing to upload.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "engine/content/content_source.h"
#include "engine/core/failure.h"
#include "engine/render/image.h"

namespace plume {

namespace {

std::size_t PixelBytes(IVec2 size, PixelFormat format) {
    // Widened before multiplying, so the product is not computed in `int`.
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
           static_cast<std::size_t>(BytesPerPixel(format));
}

}  // namespace

std::shared_ptr<Texture> Texture::Read(const ContentSource& source, const std::string& path) {
    const std::optional<std::string> bytes = source.Read(path + ".png");
    if (!bytes) return nullptr;
    return FromPng(*bytes, path + ".png");
}

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes, std::string_view what) {
    Image image = DecodePicture(bytes, what);
    return std::make_shared<Texture>(image.size, PixelFormat::Rgba8, std::move(image.pixels));
}

Texture::Texture(IVec2 size, PixelFormat format)
    : Texture(size, format, std::vector<std::uint8_t>(PixelBytes(size, format))) {}

Texture::Texture(IVec2 size, PixelFormat format, std::vector<std::uint8_t> pixels)
    : m_size(size), m_format(format), m_pixels(std::move(pixels)), m_changed{0, 0, size.x, size.y} {
    Expect(size.x > 0 && size.y > 0, "a texture has pixels");
    Expect(m_pixels.size() == PixelBytes(size, format), "a texture's pixels fill its size");
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::MakeRenderTarget(IVec2 size) {
    Expect(size.x > 0 && size.y > 0, "a texture has pixels");
    // Made small, then emptied: its pixels are the graphics card's.
    auto texture = std::make_shared<Texture>(IVec2{1, 1}, PixelFormat::Rgba8);
    // Set afterwards, since the constructor insists that the pixels fill the size.
    texture->m_size = size;
    texture->m_pixels.clear();
    texture->m_pixels.shrink_to_fit();
    texture->m_renderTarget = true;
    texture->m_changed = {};
    return texture;
}

void Texture::Update(const PixelRect& region, std::span<const std::uint8_t> pixels) {
    Expect(!m_renderTarget, "a camera's target is changed only by drawing into it");
    Expect(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0 &&
               region.x + region.width <= m_size.x && region.y + region.height <= m_size.y,
           "an updated region lies inside its texture");
    const std::size_t rowBytes =
        static_cast<std::size_t>(region.width) * static_cast<std::size_t>(BytesPerPixel(m_format));
    Expect(pixels.size() == rowBytes * static_cast<std::size_t>(region.height),
           "an update brings the region's pixels");
    // An empty region leaves the revision and the prepared copy as they are.
    if (rowBytes == 0 || region.height == 0) return;
    const std::size_t stride =
        static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(BytesPerPixel(m_format));
    for (int row = 0; row < region.height; ++row) {
        // `pixels` is packed without gaps, while the texture's rows lie `stride` bytes apart. For
        // a region at (2, 1), 3 wide, in an `Rgba8` texture 8 wide, rows of 12 bytes go to offsets
        // 40, 72 and so on.
        std::memcpy(m_pixels.data() + (static_cast<std::size_t>(region.y + row) * stride) +
                        static_cast<std::size_t>(region.x * BytesPerPixel(m_format)),
                    pixels.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    m_changed = m_changed.United(region);
    ++m_revision;
    // Made from the old pixels, so it must not reach the renderer.
    m_preparedUpload = {};
}

void Texture::PrepareUpload() const {
    if (m_renderTarget || m_format != PixelFormat::Rgba8) return;
    m_preparedUpload.resize(m_pixels.size());
    PremultiplyAlpha(m_pixels, m_preparedUpload);
}

std::vector<std::uint8_t> Texture::TakePreparedUpload() const {
    return std::exchange(m_preparedUpload, {});
}

void Texture::SetSmooth(bool smooth) {
    if (smooth == m_smooth) return;
    m_smooth = smooth;
    // The pixels are the same, so neither the changed region nor the prepared copy is touched.
    ++m_revision;
}

PixelRect Texture::TakeChangedRegion() const {
    // A second call gives an empty region until the next `Update`, so whoever takes it has to
    // upload it.
    return std::exchange(m_changed, PixelRect{});
}

}  // namespace plume
