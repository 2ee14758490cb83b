/*
 * Encodes a small picture as JPEG and reads it back through a texture, then multiplies colours by
 * their alpha and compares each byte with the same sum done in whole numbers.
 */
#include "engine/render/image.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace plume {
namespace {

TEST(Image, AJpegKeepsTheColoursAndDropsTheAlpha) {
    // Left half red, right half blue with alpha 0, in blocks that JPEG keeps nearly intact.
    Image picture{{16, 8}, {}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool left = x < 8;
            picture.pixels.insert(picture.pixels.end(),
                                  {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255),
                                   std::uint8_t(left ? 255 : 0)});
        }
    }
    const std::string jpeg = EncodeJpeg(picture);
    EXPECT_EQ(jpeg, EncodeJpeg(picture));
    // The second argument is the quality: a lower one must give fewer bytes.
    EXPECT_LT(EncodeJpeg(picture, 10).size(), EncodeJpeg(picture, 100).size());

    // FromPng reads the JPEG bytes as well and gives four parts a pixel.
    const auto decoded = Texture::FromPng(jpeg, "two.jpg");
    ASSERT_EQ(decoded->Size(), (IVec2{16, 8}));
    const auto channel = [&](int x, int y, int c) {
        return int(decoded->Pixels()[static_cast<std::size_t>((y * 16 + x) * 4 + c)]);
    };
    EXPECT_LT(std::abs(channel(2, 2, 0) - 255), 12);
    EXPECT_LT(std::abs(channel(2, 2, 2) - 0), 12);
    EXPECT_LT(std::abs(channel(13, 5, 2) - 255), 12);
    // This pixel went in with alpha 0. It comes back opaque and still blue, so the alpha was
    // dropped and not multiplied into the colour.
    EXPECT_EQ(channel(13, 5, 3), 255);
}

TEST(Image, PremultipliesEveryColourAndAlphaRoundedToTheNearest) {
    // Every colour under every alpha, and three pixels more, so that the end of the run is not
    // a whole block.
    constexpr int kPixels = 256 * 256 + 3;
    std::vector<std::uint8_t> straight;
    // The colour runs through 0 to 255 before the alpha goes up by one. The last three pixels
    // start over at alpha 0.
    for (int i = 0; i < kPixels; ++i) {
        const int colour = i % 256;
        const int alpha = (i / 256) % 256;
        // The three parts differ so that mixed-up channels show; the product with 7 wraps at 256
        // and still reaches every value.
        straight.insert(straight.end(), {std::uint8_t(colour), std::uint8_t(255 - colour),
                                         std::uint8_t(colour * 7), std::uint8_t(alpha)});
    }
    std::vector<std::uint8_t> premultiplied(straight.size());
    PremultiplyAlpha(straight, premultiplied);
    for (std::size_t at = 0; at < straight.size(); at += 4) {
        const unsigned alpha = straight[at + 3];
        for (std::size_t part = 0; part < 3; ++part) {
            // Adding 127 rounds to the nearest: 3 under alpha 128 is 384 / 255 = 1.506, and (384 +
            // 127) / 255 gives 2. As 255 is odd, no exact half occurs.
            ASSERT_EQ(premultiplied[at + part], (straight[at + part] * alpha + 127) / 255)
                << "colour " << int(straight[at + part]) << " under alpha " << alpha;
        }
        ASSERT_EQ(premultiplied[at + 3], alpha);
    }
}

}  // namespace
}  // namespace plume
