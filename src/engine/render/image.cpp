#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"

namespace plume {

std::uint32_t Image::At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                            static_cast<std::size_t>(x)) *
                           4;
    return std::uint32_t{pixels.at(at)} << 24 | std::uint32_t{pixels.at(at + 1)} << 16 |
           std::uint32_t{pixels.at(at + 2)} << 8 | std::uint32_t{pixels.at(at + 3)};
}

std::string EncodePng(const Image& image) {
    Expect(image.pixels.size() == static_cast<std::size_t>(image.size.x * image.size.y) * 4,
           "an image's pixels fill its size");
    std::string bytes;
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(length));
    };
    if (!stbi_write_png_to_func(append, &bytes, image.size.x, image.size.y, 4, image.pixels.data(),
                                image.size.x * 4)) {
        throw DataError("a picture could not be encoded as PNG");
    }
    return bytes;
}

void WritePng(const std::filesystem::path& path, const Image& image) {
    const std::string bytes = EncodePng(image);
    try {
        WriteWholeFile(path, bytes);
    } catch (const std::filesystem::filesystem_error& error) {
        throw DataError(fmt::format("{}: the picture could not be written ({})", path.string(),
                                    error.code().message()));
    }
}

}  // namespace plume
