/*
 * Turns text and a style into placed quads, glyphs and lines for a box, in up to three stages:
 * shaping, breaking into lines at a size, and placing against the glyph atlas. `Lay` goes through
 * two least-recently-used caches, one of finished layouts and one of shaped texts, while `LayInto`
 * skips both. Both end in `Set`, which looks for the size and then places. `BreakLines` leaves its
 * lines in the shared scratch and `Place` reads them there, so the last call to `BreakLines` must
 * be for the size that is placed. Atlas lookups can start a new generation, which makes earlier
 * quads stale, so generations are compared around them.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <list>
#include <unordered_map>

#include <unicode/ubidi.h>

namespace plume {

namespace {

// Widths and heights this close to the room still fit: rounding must not make a line wrap.
constexpr float kSlack = 1e-3F;
// Some fonts keep room above and below for stacks of marks that labels never have, and their
// lines would be half as tall again as others. A line reserves no more than this, in ems, unless
// its ink reaches further.
constexpr float kTallestAscent = 1.1F;
constexpr float kDeepestDescent = 0.45F;

// Sizes from a template may be anything; NaN is taken as 0 too, and sizes above the largest
// (in units) as the largest.
constexpr float kLargestSize = 4096;

float NonNegative(float value) {
    // The comparison is false for NaN, which therefore gives 0; `std::max(value, 0.0F)` would hand
    // the NaN back.
    return value > 0 ? value : 0;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // The running hash is shifted into the sum, so the same values mixed in another order usually
    // give another hash.
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t Bits(float value) {
    // Hashes the exact bits: 10.2 and 10.7 stay apart, where a conversion to an integer would make
    // both 10.
    return std::bit_cast<std::uint32_t>(value);
}

// What decides the shaped text: not the box, the alignment or the outline.
bool SameShaping(const TextStyle& a, const TextStyle& b) {
    // Bold and italic are absent because only `Place` applies them, when it asks the atlas for
    // glyphs. A field that starts to affect shaping must be added here and to `ShapingHash`.
    return a.language == b.language && a.size == b.size && a.markup == b.markup &&
           a.direction == b.direction;
}

bool SameLayout(const TextStyle& a, const TextStyle& b) {
    // Gives the style's own equality the signature that `Kept` takes, so every field of the style
    // counts.
    return a == b;
}

// Mixes in the fields that `SameShaping` compares. A field compared but not hashed would make two
// styles push each other out of one entry; one hashed but not compared would cause needless
// misses.
std::uint64_t ShapingHash(std::string_view text, const TextStyle& style) {
    std::uint64_t hash = std::hash<std::string_view>{}(text);
    hash = Mix(hash, std::hash<std::string_view>{}(style.language));
    hash = Mix(hash, Bits(style.size));
    // The direction takes the low bits and markup bit 8, so they cannot overlap: markup with
    // `RightToLeft` gives 256 + 2 = 258.
    hash = Mix(hash, static_cast<std::uint64_t>(style.markup) << 8 |
                         static_cast<std::uint64_t>(style.direction));
    return hash;
}

std::uint64_t LayoutHash(std::string_view text, const TextStyle& style, Vec2 box, float density) {
    std::uint64_t hash = ShapingHash(text, style);
    for (const float value :
         {style.minSize, style.lineSpacing, style.outlineWidth, box.x, box.y, density}) {
        hash = Mix(hash, Bits(value));
    }
    // Each alignment has three values and needs two bits, so horizontal takes bits 4 and 5 and
    // vertical starts at 6. The default style gives 2 for wrapping, 16 for `Center` and 64 for
    // `Middle`: 82.
    const std::uint64_t flags = static_cast<std::uint64_t>(style.shrinkToFit) |
                                static_cast<std::uint64_t>(style.wrap) << 1 |
                                static_cast<std::uint64_t>(style.bold) << 2 |
                                static_cast<std::uint64_t>(style.italic) << 3 |
                                static_cast<std::uint64_t>(style.horizontal) << 4 |
                                static_cast<std::uint64_t>(style.vertical) << 6;
    return Mix(hash, flags);
}

/// Back to a layout of nothing, keeping the room of its lists.
void Empty(TextLayout& layout) {
    layout.quads.clear();
    layout.glyphs.clear();
    layout.lines.clear();
    layout.fontSize = 0;
    layout.fits = true;
    layout.extent = Rect{};
    layout.atlasGeneration = 0;
}

}  // namespace

// What one layout works on, kept from one to the next to spare allocations.
struct Typesetter::Scratch {
    // Units from `begin` to `end` belong to the line, and those from `visibleEnd` on are blanks
    // that are neither measured nor drawn. The measures are already multiplied by the size that
    // `BreakLines` was given.
    struct Line {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t visibleEnd = 0;
        float width = 0;
        float ascent = 0;
        // Positive downwards, unlike `inkBottoms`, whose sign is turned when the two are compared.
        float descent = 0;
        // Includes the fonts' line gap and the style's line spacing, so it can be more or less
        // than ascent plus descent.
        float height = 0;
    };
    // A line's piece of a run.
    struct Segment {
        std::uint32_t run;
        std::uint32_t begin;
        std::uint32_t end;
    };

    // The result of the latest `BreakLines`, whatever size it tried.
    std::vector<Line> lines;
    /// What `LayInto` shapes, kept for the next.
    ShapedText shaped;
    // Gathered apart from the fills while glyphs are placed, since every outline has to come
    // before the first fill.
    std::vector<GlyphQuad> outlineQuads;
    std::vector<Segment> segments;
    // Parallel to `segments`: the level at an index belongs to the piece at that index.
    // `visualOrder` then holds indices into both.
    std::vector<UBiDiLevel> levels;
    std::vector<std::int32_t> visualOrder;
};

/// Values by text and style, the least recently used going first when there are too many.
template <class Value>
class Typesetter::Kept {
public:
    using SameStyle = bool (*)(const TextStyle&, const TextStyle&);

    Kept(std::size_t capacity, SameStyle sameStyle)
        : m_capacity(capacity), m_sameStyle(sameStyle) {}

    // Returns null unless the whole key matches, and otherwise makes the entry the most recently
    // used. The pointer is into the entry, so it must be used before the next `Add` or `Clear`.
    const Value* Find(std::uint64_t hash, std::string_view text, const TextStyle& style, Vec2 box,
                      float density) {
        const auto found = m_index.find(hash);
        if (found == m_index.end()) return nullptr;
        const Entry& entry = *found->second;
        // Different keys can share a hash, so the key itself is compared. A NaN in the box or
        // density equals nothing and always misses.
        if (entry.text != text || !m_sameStyle(entry.style, style) || entry.box != box ||
            entry.density != density) {
            return nullptr;
        }
        // Splicing relinks the node without moving it, so the iterator in the index and the
        // returned address both stay valid.
        m_order.splice(m_order.begin(), m_order, found->second);
        return &found->second->value;
    }

    void Add(std::uint64_t hash, std::string_view text, const TextStyle& style, Vec2 box,
             float density, Value value) {
        // There is one entry for each hash. An entry left here, from another key with the same
        // hash or one that failed to compare equal, must go first: `emplace` would keep the old
        // iterator and leave the new entry out of the index.
        if (const auto old = m_index.find(hash); old != m_index.end()) {
            m_order.erase(old->second);
            m_index.erase(old);
        }
        m_order.push_front({hash, std::string(text), style, box, density, std::move(value)});
        m_index.emplace(hash, m_order.begin());
        // Each call adds at most one entry, so dropping one is enough. The index goes first,
        // because it needs the hash stored in the entry.
        if (m_order.size() > m_capacity) {
            m_index.erase(m_order.back().hash);
            m_order.pop_back();
        }
    }

    void Clear() {
        m_order.clear();
        m_index.clear();
    }

private:
    struct Entry {
        std::uint64_t hash;
        std::string text;
        TextStyle style;
        Vec2 box;
        float density;
        Value value;
    };

    std::size_t m_capacity;
    SameStyle m_sameStyle;
    // Owns the entries, the most recently used at the front. `m_index` points into it, so the two
    // must change together.
    std::list<Entry> m_order;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> m_index;
};

Typesetter::Typesetter()
    : m_layouts(
          std::make_unique<Kept<std::shared_ptr<const TextLayout>>>(kLayoutsKept, SameLayout)),
      m_shapedTexts(
          std::make_unique<Kept<std::shared_ptr<const ShapedText>>>(kShapedTextsKept, SameShaping)),
      m_scratch(std::make_unique<Scratch>()) {}

// Defined here because `Scratch` and `Kept` are complete only in this file, and the unique
// pointers need that to delete them.
Typesetter::~Typesetter() = default;

void Typesetter::SetLanguage(std::string language) {
    if (language == m_language) return;
    m_language = std::move(language);
    // Kept layouts of styles that name no language were made for the old one.
    m_layouts->Clear();
    // Shaped texts are also found by the style's own language, which may be empty, so the key
    // cannot tell the old language from the new.
    m_shapedTexts->Clear();
}

std::shared_ptr<const ShapedText> Typesetter::ShapeKept(std::string_view text,
                                                        const TextStyle& style,
                                                        std::string_view language) {
    const std::uint64_t hash = ShapingHash(text, style);
    // Shaping depends on neither box nor density, so both are constants in the key and one shaped
    // text serves every box.
    if (const auto* kept = m_shapedTexts->Find(hash, text, style, Vec2{0}, 0)) return *kept;
    auto shaped = m_shaper.Shape(text, style, language, m_fonts.ChainFor(language));
    m_shapedTexts->Add(hash, text, style, Vec2{0}, 0, shaped);
    return shaped;
}

std::shared_ptr<const TextLayout> Typesetter::Lay(std::string_view text, const TextStyle& style,
                                                  Vec2 boxSize, float pixelsPerUnit) {
    // Layouts of an earlier generation are dropped before the lookup, so a hit is never stale.
    // Shaped texts refer to no atlas page and stay.
    if (m_layoutsGeneration != m_atlas.Generation()) {
        m_layouts->Clear();
        m_layoutsGeneration = m_atlas.Generation();
    }
    const std::uint64_t hash = LayoutHash(text, style, boxSize, pixelsPerUnit);
    if (const auto* kept = m_layouts->Find(hash, text, style, boxSize, pixelsPerUnit)) {
        return *kept;
    }

    const std::string_view language = style.language.empty() ? m_language : style.language;
    // A layout that misses only because its box, density or alignment changed can still find its
    // shaped text here.
    const std::shared_ptr<const ShapedText> shaped = ShapeKept(text, style, language);
    auto layout = std::make_shared<TextLayout>();
    Set(*shaped, style, boxSize, pixelsPerUnit, *layout);
    if (m_layoutsGeneration != m_atlas.Generation()) {
        // The atlas started afresh while the text was placed: the kept layouts refer to dropped
        // pages.
        m_layouts->Clear();
        m_layoutsGeneration = m_atlas.Generation();
    }
    // Comes after the clearing above, which would otherwise drop the new layout as well.
    m_layouts->Add(hash, text, style, boxSize, pixelsPerUnit, layout);
    return layout;
}

void Typesetter::LayInto(std::string_view text, const TextStyle& style, Vec2 boxSize,
                         float pixelsPerUnit, TextLayout& layout) {
    const std::string_view language = style.language.empty() ? m_language : style.language;
    ShapedText& shaped = m_scratch->shaped;
    m_shaper.Shape(text, style, language, m_fonts.ChainFor(language), shaped);
    // `shaped` lies in the scratch too, but `Set` and what it calls write only to the scratch's
    // other lists.
    Set(shaped, style, boxSize, pixelsPerUnit, layout);
}

void Typesetter::Set(const ShapedText& shaped, const TextStyle& style, Vec2 boxSize,
                     float pixelsPerUnit, TextLayout& layout) {
    const float outline = NonNegative(style.outlineWidth);
    // The outline takes its width on both sides: a box 100 wide with an outline of 2 leaves 96 for
    // the text.
    const Vec2 room{NonNegative(boxSize.x - 2 * outline), NonNegative(boxSize.y - 2 * outline)};
    const float largest = std::min(NonNegative(style.size), kLargestSize);
    float size = largest;
    bool fits = BreakLines(shaped, style, size, room);
    if (!fits && style.shrinkToFit) {
        // The largest step from the smallest size up at which the text fits; sizes between
        // steps hardly differ to the eye.
        const float smallest = std::min(NonNegative(style.minSize), largest);
        int below = -1;  // the largest step known to fit
        // This step stands for the largest size, which has just failed, or for one just past it,
        // so it counts as not fitting. From 10 to 32 it is 22.
        int above = static_cast<int>(std::ceil((largest - smallest) / kShrinkStep));
        // Halves the gap, taking it that a text which fits at one size fits at smaller ones. From
        // 10 to 32, with a text that fits up to 17.5, it tries 20 (no), 14 (yes), 17 (yes) and 18
        // (no), and settles on 17.
        while (above - below > 1) {
            const int middle = below + (above - below) / 2;
            if (BreakLines(shaped, style, smallest + middle * kShrinkStep, room)) {
                below = middle;
            } else {
                above = middle;
            }
        }
        // `below` is still -1 when no step fitted, and the smallest size is taken then.
        size = smallest + std::max(below, 0) * kShrinkStep;
        // The search may have ended on a size that failed, so the lines are broken again for the
        // chosen one before `Place` reads them.
        fits = BreakLines(shaped, style, size, room);
    }

    const std::uint32_t generation = m_atlas.Generation();
    Empty(layout);
    Place(shaped, style, size, boxSize, pixelsPerUnit, layout);
    if (m_atlas.Generation() != generation) {
        // The atlas started afresh part way: what was placed before refers to dropped pages.
        Empty(layout);
        Place(shaped, style, size, boxSize, pixelsPerUnit, layout);
    }
    // Set last, because `Empty` puts it back to true.
    layout.fits = fits;
}

// Fills the scratch's lines for one size and tells whether they fit the room. Breaks are sought in
// ems, so trying another size needs no shaping. Each line takes at least one unit, so the loop
// ends, and a line break at the very end of the text adds no empty line after it.
bool Typesetter::BreakLines(const ShapedText& shaped, const TextStyle& style, float size,
                            Vec2 room) {
    std::vector<Scratch::Line>& lines = m_scratch->lines;
    lines.clear();
    const std::size_t length = shaped.text.size();
    const float maxWidth = size > 0 ? room.x / size : 0;

    const auto addLine = [&](std::size_t begin, std::size_t end) {
        Scratch::Line line;
        line.begin = static_cast<std::uint32_t>(begin);
        line.end = static_cast<std::uint32_t>(end);
        line.visibleEnd = static_cast<std::uint32_t>(shaped.TrimmedEnd(begin, end));
        line.width = shaped.Width(begin, line.visibleEnd) * size;
        // The line is as tall as the tallest font in it; an empty one as the font it is in.
        const std::size_t last = std::max<std::size_t>(line.visibleEnd, begin + 1);
        // Finds the first run that ends after `begin`. With runs ending at 4 and 9, a line from 4
        // gets the second.
        auto run =
            std::upper_bound(shaped.runs.begin(), shaped.runs.end(), begin,
                             [](std::size_t at, const ShapedText::Run& r) { return at < r.end; });
        float gap = 0;
        const auto reserve = [&](const FontMetrics& metrics, float em) {
            // A font with an ascent of 1.4 reserves 22 units at size 20, not 28. Ink that reaches
            // 1.3 raises this to 26 further down.
            line.ascent = std::max(line.ascent, std::min(metrics.ascent, kTallestAscent) * em);
            line.descent = std::max(line.descent, std::min(metrics.descent, kDeepestDescent) * em);
            gap = std::max(gap, metrics.lineGap * em);
        };
        if (shaped.runs.empty() && shaped.primary) reserve(shaped.primary->Metrics(), size);
        for (; run != shaped.runs.end() && run->begin < last; ++run) {
            reserve(run->font->Metrics(), size * run->scale);
        }
        for (std::size_t unit = begin; unit < line.visibleEnd; ++unit) {
            line.ascent = std::max(line.ascent, shaped.inkTops[unit] * size);
            line.descent = std::max(line.descent, -shaped.inkBottoms[unit] * size);
        }
        line.height = (line.ascent + line.descent + gap) * NonNegative(style.lineSpacing);
        lines.push_back(line);
    };

    // An empty text has one empty line, where a caret would stand.
    if (length == 0) addLine(0, 0);
    bool cutWord = false;
    std::size_t lineStart = 0;
    std::size_t scan = 0;
    // A break lies at least one unit after the start of the text, so 0 is free to mean none.
    std::size_t lastFit = 0;  // 0: no break yet where the line would fit
    while (lineStart < length) {
        // Goes to the next place where a line may end. The end of the text counts as forced, so
        // the last line is always added.
        std::size_t at = scan + 1;
        while (at < length && shaped.breaks[at] == ShapedText::Break::None) ++at;
        const bool forced = at == length || shaped.breaks[at] == ShapedText::Break::Forced;
        // Blanks at the end are left out, so a space after the last word cannot push that word to
        // the next line.
        const float width = shaped.Width(lineStart, shaped.TrimmedEnd(lineStart, at));
        if (!style.wrap || width <= maxWidth + kSlack) {
            if (forced) {
                addLine(lineStart, at);
                lineStart = at;
                lastFit = 0;
            } else {
                lastFit = at;
            }
            scan = at;
            continue;
        }
        // Goes back to the last break that fitted and scans again from there. With room for 5 ems
        // and breaks at units 3, 6 and 9 giving widths of 2, 4.5 and 7, the line ends at 6.
        std::size_t end = lastFit;
        if (end == 0) {
            // Not even one word fits: it is cut between clusters, as late as the width allows,
            // after the first cluster at least.
            std::size_t first = 0;
            for (std::size_t cut = lineStart + 1; cut < at; ++cut) {
                if (!shaped.clusterStarts[cut]) continue;
                if (first == 0) first = cut;
                if (shaped.Width(lineStart, cut) > maxWidth + kSlack) break;
                end = cut;
            }
            // When even the first cluster is too wide it goes on the line alone, and a word that
            // is a single cluster stays whole. Either way the line advances.
            if (end == 0) end = first != 0 ? first : at;
            cutWord = true;
        }
        addLine(lineStart, end);
        lineStart = end;
        scan = end;
        lastFit = 0;
    }

    // A word cut in two does not fit: shrinking goes on until it needs no cut.
    float height = 0;
    bool fits = !cutWord;
    for (const Scratch::Line& line : lines) {
        height += line.height;
        // Without wrapping, lines were added whatever their width, so this is where one that is
        // too wide shows.
        fits = fits && line.width <= room.x + kSlack;
    }
    return fits && height <= room.y + kSlack;
}

void Typesetter::Place(const ShapedText& shaped, const TextStyle& style, float size, Vec2 boxSize,
                       float pixelsPerUnit, TextLayout& layout) {
    layout.fontSize = size;
    // Noted before any lookup: if the atlas starts afresh on the way, the layout bears the old
    // generation and is known to be stale.
    layout.atlasGeneration = m_atlas.Generation();
    // Zero, negative and NaN densities become 1, since positions are divided by this.
    const float density = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
    const float outline = NonNegative(style.outlineWidth);

    Scratch& scratch = *m_scratch;
    float blockHeight = 0;
    for (const Scratch::Line& line : scratch.lines) blockHeight += line.height;
    float top = 0;
    switch (style.vertical) {
        case VerticalAlignment::Top:
            top = boxSize.y - outline;
            break;
        case VerticalAlignment::Middle:
            // y goes up, so this is the block's upper edge. A block of 60 in a box of 100 starts
            // at 80, with 20 free above and below; one of 120 starts at 110 and overflows by 10
            // each way.
            top = (boxSize.y + blockHeight) / 2;
            break;
        case VerticalAlignment::Bottom:
            top = outline + blockHeight;
            break;
    }

    scratch.outlineQuads.clear();
    const auto quadOf = [&](const AtlasGlyph& atlasGlyph, IVec2 origin) {
        constexpr float kPage = AtlasPage::kSize;
        const PixelRect& rect = atlasGlyph.rect;
        GlyphQuad quad;
        // Works in whole pixels and divides only at the end. At density 2, an origin of (10, 20)
        // with left 1, top 12 and a rectangle of 8 by 14 pixels has its corner at pixel (11, 18),
        // which is (5.5, 9) in units.
        quad.place =
            Rect{Vec2{static_cast<float>(origin.x + atlasGlyph.left),
                      static_cast<float>(origin.y + atlasGlyph.top - rect.height)} /
                     density,
                 Vec2{static_cast<float>(rect.width), static_cast<float>(rect.height)} / density};
        // Page rows count downwards while y goes up, so the lower edge of the quad takes the
        // rectangle's last row.
        quad.uvLowerLeft =
            Vec2{static_cast<float>(rect.x), static_cast<float>(rect.y + rect.height)} / kPage;
        quad.uvUpperRight =
            Vec2{static_cast<float>(rect.x + rect.width), static_cast<float>(rect.y)} / kPage;
        quad.page = atlasGlyph.page;
        return quad;
    };

    auto& segments = scratch.segments;
    auto& levels = scratch.levels;
    auto& visualOrder = scratch.visualOrder;
    for (std::size_t lineIndex = 0; lineIndex < scratch.lines.size(); ++lineIndex) {
        const Scratch::Line& line = scratch.lines[lineIndex];
        const float lineTop = top;
        top -= line.height;
        // What the line's height has beyond ascent and descent is split evenly above and below.
        // With ascent 20, descent 5 and height 30, the baseline is 2.5 + 20 = 22.5 under the top.
        const float baseline =
            lineTop - (line.height - line.ascent - line.descent) / 2 - line.ascent;
        float left = outline;
        if (style.horizontal == HorizontalAlignment::Center) left = (boxSize.x - line.width) / 2;
        if (style.horizontal == HorizontalAlignment::Right) left = boxSize.x - outline - line.width;
        layout.lines.push_back({Rect{Vec2{left, top}, Vec2{line.width, line.height}}, baseline,
                                shaped.sourceOffsets[line.begin], shaped.sourceOffsets[line.end]});
        // The first line replaces the extent; a union with the empty rectangle would pull in the
        // box's corner.
        layout.extent =
            layout.lines.size() == 1
                ? layout.lines.back().rect
                : Rect::FromCorners(glm::min(layout.extent.min, layout.lines.back().rect.min),
                                    glm::max(layout.extent.Max(), layout.lines.back().rect.Max()));

        // The line's pieces of runs, put in the order in which they show.
        segments.clear();
        levels.clear();
        for (std::uint32_t r = 0; r < shaped.runs.size(); ++r) {
            const ShapedText::Run& run = shaped.runs[r];
            const std::uint32_t begin = std::max(run.begin, line.begin);
            // Stops at `visibleEnd`, so blanks at the end take no room on either side, even in
            // right-to-left text.
            const std::uint32_t end = std::min(run.end, line.visibleEnd);
            if (begin >= end) continue;
            segments.push_back({r, begin, end});
            levels.push_back(run.level);
        }
        visualOrder.resize(segments.size());
        if (!segments.empty()) {
            // Gives, from left to right, the index of the piece to show: levels 0, 1, 1, 0 give 0,
            // 2, 1, 3.
            ubidi_reorderVisual(levels.data(), static_cast<std::int32_t>(levels.size()),
                                visualOrder.data());
        }

        float pen = left;
        for (const std::int32_t logical : visualOrder) {
            const Scratch::Segment& segment = segments[static_cast<std::size_t>(logical)];
            const ShapedText::Run& run = shaped.runs[segment.run];
            const float em = size * run.scale;
            for (std::uint32_t g = run.glyphBegin; g < run.glyphEnd; ++g) {
                const ShapedGlyph& glyph = shaped.glyphs[g];
                // A run may continue on other lines, so glyphs are picked by cluster. With a run
                // from 0 to 20 broken at 12, the glyph of cluster 13 is passed over on the first
                // line and does not move the pen.
                if (glyph.cluster < segment.begin || glyph.cluster >= segment.end) continue;
                const Vec2 origin{pen + glyph.offset.x * em, baseline + glyph.offset.y * em};
                const float advance = glyph.advance * em;
                pen += advance;
                // Skipped only after the pen has moved, so the widths still agree.
                if (glyph.glyph == ShapedText::kNoGlyph) continue;
                layout.glyphs.push_back({run.font, glyph.glyph, shaped.sourceOffsets[glyph.cluster],
                                         origin, advance, static_cast<std::uint16_t>(lineIndex)});

                const MarkupStyle& marked = shaped.styles[shaped.styleOf[glyph.cluster]];
                GlyphLook look{em * density, 0, style.bold || marked.bold,
                               style.italic || marked.italic};
                // Each glyph is rounded from the exact pen, so errors do not add up along the
                // line. Fill and outline share the rounded point and stay aligned, while
                // `layout.glyphs` keeps the exact one.
                const IVec2 snapped{static_cast<int>(std::lround(origin.x * density)),
                                    static_cast<int>(std::lround(origin.y * density))};
                // A glyph for which the atlas gives nothing has no quad, but it stays in
                // `layout.glyphs` and keeps its advance.
                if (const auto fill = m_atlas.Find(*run.font, glyph.glyph, look)) {
                    GlyphQuad& quad = layout.quads.emplace_back(quadOf(*fill, snapped));
                    quad.color = marked.color;
                }
                if (outline > 0) {
                    look.outlinePixels = outline * density;
                    if (const auto ring = m_atlas.Find(*run.font, glyph.glyph, look)) {
                        GlyphQuad& quad = scratch.outlineQuads.emplace_back(quadOf(*ring, snapped));
                        quad.outline = true;
                    }
                }
            }
        }
    }
    // Done once after all lines, so that the outlines of later lines cannot cover the fills of
    // earlier ones.
    layout.quads.insert(layout.quads.begin(), scratch.outlineQuads.begin(),
                        scratch.outlineQuads.end());
}

}  // namespace plume
