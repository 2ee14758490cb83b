/*
 * Opens one face of a font file twice, with HarfBuzz to shape text and with FreeType to draw
 * glyphs. Shaping works in ems and knows no pixel size, so its results serve at each size;
 * rendering takes the glyph numbers that shaping chose and makes coverage at the size asked for.
 * Both use state that outlives a call: one shaping buffer for all fonts, and in each font the
 * FreeType face with its current size, glyph slot and stroker. Hence calls must not overlap.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <fmt/core.h>
#include <hb-ot.h>
#include <hb.h>

#include "engine/core/failure.h"

namespace plume {

namespace {

// How far the computed slant leans: the tangent of about 12 degrees, in 16.16.
constexpr FT_Fixed kItalicShear = 0x3600;
// The computed bold thickens each stem by this fraction of the em, on each side.
constexpr float kBoldStrength = 1.0F / 48;

// Sizes past this many pixels are no text that anybody reads.
constexpr float kLargestPixels = 4096;

// Rounds to the nearest 64th of a pixel: 16.5 gives 1056. Zero, negative and NaN sizes give 0,
// since none of them is greater than 0.
FT_F26Dot6 To26Dot6(float pixels) {
    return pixels > 0 ? static_cast<FT_F26Dot6>(std::lround(std::min(pixels, kLargestPixels) * 64))
                      : 0;
}

// FreeType's library lives as long as the last font that uses it.
std::shared_ptr<FT_LibraryRec_> SharedFreeType() {
    // Being weak, this does not keep the library alive by itself. Once the last font is gone,
    // `lock` yields null and the next font starts FreeType anew.
    static std::weak_ptr<FT_LibraryRec_> shared;
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) throw DataError("FreeType cannot start");
    std::shared_ptr<FT_LibraryRec_> library(raw, FT_Done_FreeType);
    shared = library;
    return library;
}

struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

// Counting starts at 1, apart from the 0 that `m_id` has by default. Relaxed order is enough, as
// the number guards no other data.
std::uint16_t NextFontId() {
    static std::atomic<std::uint16_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// One buffer serves every shaping call: the text system runs on the main thread alone.
hb_buffer_t* ShapingBuffer() {
    // The static keeps ownership, so callers must not destroy the buffer, and what they read from
    // it holds only until the next shaping call.
    static std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                             hb_buffer_destroy);
    return buffer.get();
}

}  // namespace

struct Font::Faces {
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaping = nullptr;
    float upem = 1000;
    // The size that the FreeType face is set to, in 26.6 pixels.
    FT_F26Dot6 size = 0;

    // The stroker and the face belong to the FreeType library, so they go first. `library` is
    // released after this body, which may shut FreeType down.
    ~Faces() {
        if (shaping) hb_font_destroy(shaping);
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(const std::filesystem::path& file, int faceIndex, std::string family)
    : m_faces(std::make_unique<Faces>()),
      m_file(file),
      m_family(std::move(family)),
      m_faceIndex(faceIndex),
      m_id(NextFontId()) {
    // If a step below throws, `m_faces` is already built and its destructor frees whatever was
    // opened by then, which is why each handle is stored there at once.
    Faces& faces = *m_faces;
    faces.library = SharedFreeType();
    if (FT_New_Face(faces.library.get(), file.c_str(), faceIndex, &faces.face) != 0) {
        throw DataError(fmt::format("{}: not a font, or no face {}", file.string(), faceIndex));
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) throw DataError(fmt::format("{}: cannot be read", file.string()));
    // The bits of a FreeType index above the low 16 select a named instance of a variable font.
    // The mask leaves the face number alone: 0x10002 becomes 2.
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(faceIndex) & 0xFFFF);
    // The HarfBuzz face holds its own reference to the blob, and the font to the face, so only
    // this function's references are dropped here and below.
    hb_blob_destroy(blob);
    faces.shaping = hb_font_create(face);
    faces.upem = static_cast<float>(hb_face_get_upem(face));
    hb_face_destroy(face);

    hb_font_extents_t extents{};
    hb_font_get_h_extents(faces.shaping, &extents);
    m_metrics.ascent = static_cast<float>(extents.ascender) / faces.upem;
    // HarfBuzz gives the descender as negative below the baseline: -200 at 1000 units per em is
    // stored as 0.2.
    m_metrics.descent = static_cast<float>(-extents.descender) / faces.upem;
    m_metrics.lineGap = static_cast<float>(extents.line_gap) / faces.upem;
}

// Defaulted here rather than in the header because `unique_ptr` needs the complete `Faces` to
// delete it.
Font::~Font() = default;

std::uint32_t Font::GlyphFor(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_faces->shaping, character, &glyph) ? glyph : 0;
}

void Font::Shape(std::u16string_view text, std::size_t begin, std::size_t end, ScriptTag script,
                 bool rightToLeft, std::string_view language,
                 std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = ShapingBuffer();
    hb_buffer_clear_contents(buffer);
    // With the whole text and an offset, clusters count from the start of the text, not of the
    // run: a run from 5 to 8 yields clusters 5 to 7. `begin` must not exceed `end`, nor `end` the
    // text's size.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(begin),
                        static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(script));
    hb_buffer_set_language(
        buffer, hb_language_from_string(language.data(), static_cast<int>(language.size())));
    // Clusters run in one direction along the line, and a mark shares its base's cluster: a letter
    // at unit 3 with a combining accent at 4 is reported as 3 throughout.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    hb_shape(m_faces->shaping, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // The HarfBuzz font keeps its default scale, which is the units per em, so one division turns
    // its positions into ems.
    const float perUnit = 1 / m_faces->upem;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = glyphs.emplace_back();
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.advance = static_cast<float>(positions[i].x_advance) * perUnit;
        glyph.offset = Vec2{static_cast<float>(positions[i].x_offset) * perUnit,
                            static_cast<float>(positions[i].y_offset) * perUnit};
        // `height` is negative, as it runs down from the top: bearing 700 and height -900 at 1000
        // units per em give ink from 0.7 to -0.2, before the offset. Without extents both stay 0.
        hb_glyph_extents_t extents{};
        if (hb_font_get_glyph_extents(m_faces->shaping, glyph.glyph, &extents)) {
            glyph.inkTop = static_cast<float>(extents.y_bearing) * perUnit + glyph.offset.y;
            glyph.inkBottom =
                static_cast<float>(extents.y_bearing + extents.height) * perUnit + glyph.offset.y;
        }
    }
}

GlyphBitmap Font::Render(std::uint32_t glyph, const GlyphLook& look) const {
    Faces& faces = *m_faces;
    const FT_F26Dot6 size = To26Dot6(look.pixelSize);
    // Setting the size is skipped when the face already has it. A failed attempt leaves
    // `faces.size` alone, so the next call tries again.
    if (size != faces.size) {
        // At 72 dots per inch a point is a pixel, so the pixel size can be passed as points.
        if (FT_Set_Char_Size(faces.face, 0, size, 72, 72) != 0) return {};
        faces.size = size;
    }
    // Embedded bitmaps are passed over, as bold, slant and outline need curves. Light hinting fits
    // the shapes vertically only, which suits the unhinted advances from `Shape`.
    if (FT_Load_Glyph(faces.face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlot slot = faces.face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (look.bold) {
            // Doubled because FreeType takes the growth of both sides together: at 48 pixels the
            // strength is 2 pixels, or 128. The advance from `Shape` does not change.
            const FT_Pos strength = To26Dot6(look.pixelSize * kBoldStrength * 2);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
        if (look.italic) {
            // Moves each point right by 0.21 of its height, so 32 pixels up shifts by 6.75 while
            // the baseline stays put.
            const FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }

    FT_Glyph raw = nullptr;
    // The slot is overwritten by the next load, so a copy is taken. It is freed by hand on each
    // early return until `GlyphHandle` takes it over.
    if (FT_Get_Glyph(slot, &raw) != 0) return {};
    if (look.outlinePixels > 0 && raw->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!faces.stroker && FT_Stroker_New(faces.library.get(), &faces.stroker) != 0) {
            FT_Done_Glyph(raw);
            return {};
        }
        FT_Stroker_Set(faces.stroker, To26Dot6(look.outlinePixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border, filled, is the glyph grown by the outline's width.
        FT_Glyph_StrokeBorder(&raw, faces.stroker, false, true);
    }
    // On success the outline is destroyed and `raw` becomes the bitmap; on failure `raw` is still
    // the outline and must be freed.
    if (FT_Glyph_To_Bitmap(&raw, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(raw);
        return {};
    }
    const GlyphHandle rendered(raw);
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(rendered.get());
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    GlyphBitmap result;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return result;
    }
    result.width = static_cast<int>(bitmap.width);
    result.height = static_cast<int>(bitmap.rows);
    result.left = bitmapGlyph->left;
    result.top = bitmapGlyph->top;
    result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int row = 0; row < result.height; ++row) {
        // A negative pitch means that the bottom row comes first in memory: with 10 rows and a
        // pitch of -16, the top row starts at byte 144. Rows may be padded, so only `width` bytes
        // are copied.
        const unsigned char* source =
            bitmap.pitch >= 0
                ? bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch
                : bitmap.buffer +
                      static_cast<std::ptrdiff_t>(result.height - 1 - row) * -bitmap.pitch;
        std::memcpy(result.coverage.data() + static_cast<std::size_t>(row) * result.width, source,
                    static_cast<std::size_t>(result.width));
    }
    return result;
}

}  // namespace plume
