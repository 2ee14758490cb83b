// Paints laid-out lines of every script the game speaks into a picture, as the renderer would
// draw the quads: outlines first in the outline colour, then the fills.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/strings.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/font.h"
#include "engine/text/typesetter.h"

namespace plume {
namespace {

// A picture in memory that takes positions in units from its lower left corner, while its pixels
// are stored from the top row down. Paint and Fill convert between the two, and both go through
// Blend, which keeps writes inside the picture.
class Canvas {
public:
    /// A picture of the size in units, at `density` pixels a unit.
    Canvas(IVec2 size, float density, Color background)
        : m_density(density),
          m_width(static_cast<int>(std::lround(static_cast<float>(size.x) * density))),
          m_height(static_cast<int>(std::lround(static_cast<float>(size.y) * density))),
          m_pixels(static_cast<std::size_t>(m_width) * m_height, background) {}

    /// Paints a layout laid out at the picture's density, whose box has its lower left corner
    /// at `corner`, in units from the picture's lower left. Answers how many pixels of ink fell
    /// outside the box.
    int Paint(const TextLayout& layout, const GlyphAtlas& atlas, IVec2 corner, Vec2 box, Color text,
              Color outline) {
        // The box is left unrounded, while the quads below are snapped to whole pixels.
        const Rect boxPixels{Vec2(corner) * m_density, box * m_density};
        int outside = 0;
        for (const GlyphQuad& quad : layout.quads) {
            const AtlasPage& page = atlas.Page(quad.page);
            // The atlas keeps the top row of a glyph first, so the upper right corner gives the
            // first row to read and the lower left corner the first column.
            const int column = static_cast<int>(std::lround(quad.uvLowerLeft.x * page.Width()));
            const int row = static_cast<int>(std::lround(quad.uvUpperRight.y * page.Height()));
            const IVec2 size = Pixels(quad.place.size);
            const IVec2 lowerLeft = Pixels(Vec2(corner) + quad.place.min);
            // Turns the glyph's upper edge, measured from the bottom, into a row counted from the
            // top.
            const int top = m_height - (lowerLeft.y + size.y);
            // A colour from markup wins over the text colour for a fill, but an outline takes no
            // colour from markup.
            const Color color = quad.outline ? outline : quad.color.value_or(text);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Atlas pixels are copied one to one, without scaling. This holds only if the
                    // layout was made at the same density as the canvas.
                    const std::size_t at =
                        static_cast<std::size_t>(row + y) * page.Width() + column + x;
                    const float coverage = page.Pixels()[at] / 255.0F;
                    // The blank margin of a quad may reach outside the box, so it has to be
                    // skipped before the count.
                    if (coverage == 0) continue;
                    // The middle of the pixel, with y turned back to count from the bottom. For y
                    // 0 it lies half a pixel below the glyph's upper edge.
                    const Vec2 center{static_cast<float>(lowerLeft.x + x) + 0.5F,
                                      static_cast<float>(m_height - top - y) - 0.5F};
                    // Counted before Blend, so ink beyond the picture's edge or drawn with no
                    // alpha counts as well.
                    if (!boxPixels.Contains(center)) ++outside;
                    Blend(lowerLeft.x + x, top + y, color, coverage * color.a);
                }
            }
        }
        return outside;
    }

    /// Fills a rectangle given in units.
    void Fill(IVec2 corner, IVec2 size, Color color) {
        const IVec2 lowerLeft = Pixels(Vec2(corner));
        const IVec2 pixels = Pixels(Vec2(size));
        for (int y = 0; y < pixels.y; ++y) {
            for (int x = 0; x < pixels.x; ++x) {
                // Row 0 from the bottom is the last stored row, hence the minus 1. In a picture
                // 591 pixels high, a fill that starts 24 pixels up begins in row 590 - 24 = 566.
                Blend(lowerLeft.x + x, m_height - 1 - (lowerLeft.y + y), color, 1);
            }
        }
    }

    // Writes three bytes a pixel and leaves the alpha out. Answers false if the file could not be
    // written.
    bool WritePng(const std::filesystem::path& file) const {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(m_pixels.size() * 3);
        for (const Color& pixel : m_pixels) {
            for (const float part : {pixel.r, pixel.g, pixel.b}) {
                // Clamped first, as a value outside 0 to 1 would wrap around in a byte.
                bytes.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(part) * 255)));
            }
        }
        return stbi_write_png(file.c_str(), m_width, m_height, 3, bytes.data(), m_width * 3) != 0;
    }

private:
    IVec2 Pixels(Vec2 units) const {
        return {static_cast<int>(std::lround(units.x * m_density)),
                static_cast<int>(std::lround(units.y * m_density))};
    }

    // Mixes the colour into what is already there, so the order of painting matters. Pixels
    // outside the picture are dropped, which also guards the index below.
    void Blend(int x, int y, Color color, float alpha) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height || alpha <= 0) return;
        Color& pixel = m_pixels[static_cast<std::size_t>(y) * m_width + x];
        pixel = Lerp(pixel, color, alpha);
    }

    // The constructor computes the width and height from the density and the pixel count from
    // both, and members are initialised in the order they are declared here, so these four must
    // keep their order.
    float m_density;
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
};

// Lays each line unwrapped in a box of 860 by 68 units and shrinks it if needed. A line fails if
// it does not fit, lacks a glyph or puts ink outside its box.
TEST(TextPicture, EveryScriptShowsOutlinedWhiteOnColour) {
    struct Line {
        std::string language;
        std::string text;
    };
    const std::vector<Line> lines = {
        {"en", "Level complete! Tap three alike"},
        {"vi", "Hoàn thành cấp độ! Chạm ba vật giống nhau"},
        {"ru", "Уровень пройден! Соберите три"},
        {"zh-Hans", "关卡完成！点击三个相同的物品"},
        {"zh-Hant", "關卡完成！點擊三個相同的物品"},
        {"ja", "レベルクリア！同じものを3つ集めよう"},
        {"ko", "레벨 완료! 같은 물건 세 개를 모으세요"},
        {"th", "ผ่านด่านแล้ว! แตะของที่เหมือนกันสามชิ้น"},
        {"hi", "स्तर पूरा हुआ! तीन एक जैसी चीज़ें चुनें"},
        {"ar", "اكتمل المستوى! اجمع ثلاثة متشابهة"},
        {"ar", ShapeArabicForDisplay("مَرْحَبًا بِكَ 2024")},
    };
    constexpr int kWidth = 900;
    constexpr int kRowHeight = 76;
    constexpr int kMargin = 20;
    const int height = kRowHeight * static_cast<int>(lines.size()) + 2 * kMargin;
    Canvas canvas({kWidth, height}, 1, Color::FromHex(0x2FA4D8));

    Typesetter typesetter;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextStyle style;
        style.language = lines[i].language;
        style.size = 40;
        style.outlineWidth = 3;
        style.shrinkToFit = true;
        style.wrap = false;
        const Vec2 box{kWidth - 2 * kMargin, kRowHeight - 8};
        const auto layout = typesetter.Lay(lines[i].text, style, box);
        EXPECT_TRUE(layout->fits) << lines[i].text;
        for (const PlacedGlyph& glyph : layout->glyphs) {
            // Glyph 0 is a font's own missing glyph. The typesetter shows a replacement mark for
            // characters it cannot find, so that mark has to be ruled out as well.
            EXPECT_NE(glyph.glyph, 0U) << lines[i].language << " has a missing glyph";
            EXPECT_NE(glyph.glyph, glyph.font->GlyphFor(kReplacementCharacter))
                << lines[i].language;
        }
        // Rows go down from the top. With 11 lines the picture is 876 units high, so the first box
        // starts at 876 - 20 - 76 + 4 = 784 and ends at 852, four units inside its row at both
        // ends.
        const IVec2 corner{kMargin, height - kMargin - kRowHeight * static_cast<int>(i + 1) + 4};
        // Painted before the next line is laid, because the quads point into the atlas as it is
        // now, and a later line could make it start afresh.
        EXPECT_EQ(canvas.Paint(*layout, typesetter.Atlas(), corner, box, kWhite,
                               Color::FromHex(0x1D2A44)),
                  0)
            << lines[i].language << " is clipped by its box";
    }

    const std::filesystem::path file = std::filesystem::current_path() / "text_lines.png";
    ASSERT_TRUE(canvas.WritePng(file));
    std::printf("The picture is at %s\n", file.c_str());
}

// Lays longer texts into six equal boxes, two to a row, with wrapping and shrinking together. Each
// must fit, take more than one line and keep its ink inside the box.
TEST(TextPicture, PopupTextWrapsAndShrinksIntoItsBoxes) {
    struct Label {
        std::string language;
        std::string text;
        HorizontalAlignment horizontal;
    };
    const std::vector<Label> labels = {
        {"en", "Out of lives! Wait <color=#2E8B3A>30:00</color> or get <b>5 more</b> now.",
         HorizontalAlignment::Left},
        {"de", "Möchtest du das Level wirklich verlassen? Du verlierst ein Leben.",
         HorizontalAlignment::Center},
        {"ru", "Смотрите видео, чтобы удвоить награду за уровень и получить больше звёзд",
         HorizontalAlignment::Center},
        {"th", "ดูวิดีโอเพื่อรับรางวัลสองเท่าและเหรียญทองเพิ่มเติมทุกวัน", HorizontalAlignment::Center},
        {"ja", "動画を見て報酬を2倍にしよう。毎日ボーナスがもらえます！",
         HorizontalAlignment::Center},
        {"ar", "شاهد الفيديو لمضاعفة المكافأة والحصول على المزيد من النجوم",
         HorizontalAlignment::Right},
    };
    constexpr IVec2 kBox{400, 110};
    constexpr int kGap = 16;
    const int width = 2 * kBox.x + 3 * kGap;
    const int height = 3 * kBox.y + 4 * kGap;
    const Color cream = Color::FromHex(0xFFF4DC);
    // At a phone's density, as a screen 1125 pixels wide shows the game's 750 units.
    constexpr float kDensity = 1.5F;
    Canvas canvas({width, height}, kDensity, Color::FromHex(0xF2C46D));

    Typesetter typesetter;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        TextStyle style;
        style.language = labels[i].language;
        style.size = 44;
        style.shrinkToFit = true;
        style.minSize = 16;
        style.horizontal = labels[i].horizontal;
        style.markup = true;
        const int column = static_cast<int>(i % 2);
        const int row = static_cast<int>(i / 2);
        // The picture is 394 units high, so the top row of boxes starts at 394 - 126 = 268 and
        // leaves a gap of 16 above it.
        const IVec2 corner{kGap + column * (kBox.x + kGap), height - (row + 1) * (kBox.y + kGap)};
        // The panel covers what lies under it completely, so it has to come before the text.
        canvas.Fill(corner, kBox, cream);
        // The layout needs the canvas's density, or its quads would not match the atlas pixels
        // that Paint copies.
        const auto layout = typesetter.Lay(labels[i].text, style, Vec2(kBox), kDensity);
        EXPECT_TRUE(layout->fits) << labels[i].language;
        EXPECT_GT(layout->lines.size(), 1U) << labels[i].language << " did not wrap";
        EXPECT_EQ(canvas.Paint(*layout, typesetter.Atlas(), corner, Vec2(kBox),
                               Color::FromHex(0x5A3A1E), kClear),
                  0)
            << labels[i].language << " is clipped by its box";
    }
    const std::filesystem::path file = std::filesystem::current_path() / "text_popups.png";
    ASSERT_TRUE(canvas.WritePng(file));
    std::printf("The picture is at %s\n", file.c_str());
}

}  // namespace
}  // namespace plume
