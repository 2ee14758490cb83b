#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/math.h"

namespace plume {

class ContentSource;

/// How the bytes of a pixel are laid out.
enum class PixelFormat : std::uint8_t {
    /// Four bytes, red first, in sRGB with straight alpha.
    Rgba8,
    /// One byte of coverage, drawn as white with that alpha: glyph atlases.
    Alpha8,
};

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba8 ? 4 : 1;
}

/// A picture that can be drawn: a PNG of the game's data, or a bitmap made at run time such as a
/// glyph or sprite atlas. The pixels stay in memory; the renderer uploads them when it first
/// draws the texture and again, only the part that changed, after `Update`. So a texture can be
/// made and changed without a graphics context. Main thread only.
class Texture final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Texture";
    /// Reads `path` + ".png".
    static std::shared_ptr<Texture> Read(const ContentSource& source, const std::string& path);

    /// Decodes a PNG into an `Rgba8` texture; throws `DataError` naming `what` if it is damaged.
    static std::shared_ptr<Texture> FromPng(std::string_view bytes, std::string_view what);

    /// Every pixel 0: transparent.
    Texture(IVec2 size, PixelFormat format);
    /// `pixels` holds the rows from the top, each `size.x` pixels long.
    Texture(IVec2 size, PixelFormat format, std::vector<std::uint8_t> pixels);
    ~Texture() override;

    /// A texture that a camera draws into (`Camera::targetTexture`), in colour with a depth
    /// buffer of its own: a 3D object shown inside a form, or a picture to treat before it is
    /// shown. Its pixels live on the graphics card only, so `Pixels()` is empty and `Update` may
    /// not be called; it reads as transparent until a camera has drawn into it. Its colour is
    /// multiplied by alpha already, as the renderer blends.
    static std::shared_ptr<Texture> MakeRenderTarget(IVec2 size);
    bool IsRenderTarget() const { return m_renderTarget; }

    IVec2 Size() const { return m_size; }
    PixelFormat Format() const { return m_format; }
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }

    /// Replaces the pixels of a region with `pixels`, its rows from the top. The region must lie
    /// inside the texture.
    void Update(const PixelRect& region, std::span<const std::uint8_t> pixels);

    /// Makes, on the calling thread, the copy that the renderer uploads, with each colour
    /// multiplied by its alpha, rather than leaving that to the first frame that draws it: for
    /// a picture read behind the start. The first upload takes the copy; a change of the pixels
    /// drops it. Nothing for a render target or an `Alpha8` texture.
    void PrepareUpload() const;
    /// The copy that `PrepareUpload` made, once; empty if there is none.
    std::vector<std::uint8_t> TakePreparedUpload() const;

    /// Whether drawing it larger or smaller blends neighbouring pixels (the default) or shows
    /// them as blocks.
    void SetSmooth(bool smooth);
    bool IsSmooth() const { return m_smooth; }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override {
        return m_renderTarget ? static_cast<std::size_t>(m_size.x * m_size.y) * 8
                              : m_pixels.size() * 2 + m_preparedUpload.size();
    }

    // What the renderer reads.

    /// Changes with every change of the pixels or of smoothing.
    std::uint32_t Revision() const { return m_revision; }
    /// The region changed since the renderer last took it; empty if none.
    PixelRect TakeChangedRegion() const;

    /// Whatever the renderer keeps on the graphics card for it.
    struct GpuCopy;
    GpuCopy* Gpu() const { return m_gpu.get(); }
    void SetGpu(std::shared_ptr<GpuCopy> copy) const { m_gpu = std::move(copy); }

private:
    IVec2 m_size;
    PixelFormat m_format;
    std::vector<std::uint8_t> m_pixels;
    bool m_smooth = true;
    bool m_renderTarget = false;
    std::uint32_t m_revision = 0;
    mutable PixelRect m_changed;
    mutable std::vector<std::uint8_t> m_preparedUpload;
    mutable std::shared_ptr<GpuCopy> m_gpu;
};

}  // namespace plume
