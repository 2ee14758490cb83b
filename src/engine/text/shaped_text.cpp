/*
 * Turns a string, with or without markup, into positioned glyphs and the per-unit tables that line
 * layout needs. Shape first builds UTF-16 text with a source offset, style and blank flag for each
 * unit, then finds the bidi level, script and font of each. Stretches that agree in these and in
 * size become runs, which their fonts shape, and the glyphs' advances are summed into running
 * totals. Line breaks come last, from an ICU iterator kept for each language. The scratch and
 * iterators are shared between calls, so one shaper can serve only one call at a time.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <map>

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace plume {

namespace {

struct BidiDeleter {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};
struct BreakDeleter {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};

// Characters that show nothing by themselves and so need no font that has them.
bool IsInvisible(char32_t character) {
    // Besides controls such as a newline, this takes in joiners and variation selectors, which
    // Unicode marks as ignorable.
    return u_charType(character) == U_CONTROL_CHAR ||
           u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Marks and joiners belong with the character before them.
bool SticksToPrevious(char32_t character) {
    const auto type = u_charType(character);
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
           type == U_COMBINING_SPACING_MARK || IsInvisible(character);
}

bool IsBlank(char32_t character) {
    // Controls are counted as well as white space, so that a newline at a line's end can be
    // trimmed with the spaces before it.
    return u_isUWhiteSpace(character) || u_charType(character) == U_CONTROL_CHAR;
}

bool Covered(std::span<const Font* const> chain, char32_t character) {
    return std::any_of(chain.begin(), chain.end(),
                       [&](const Font* font) { return font->Covers(character); });
}

// Falls back to the chain's first font if none has the character, so the result is null only for
// an empty chain.
const Font* FirstCovering(std::span<const Font* const> chain, char32_t character) {
    for (const Font* font : chain) {
        if (font->Covers(character)) return font;
    }
    return chain.empty() ? nullptr : chain.front();
}

bool IsWeakScript(UScriptCode script) {
    return script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN;
}

// Whether the tag's first part is the language, as "ko" in "ko", "ko-KR" and "KO_kr".
bool IsLanguage(std::string_view tag, std::string_view language) {
    // The length is tested first, so that the look at the next character stays inside the tag.
    // That character must be a separator, or "kok" would pass for "ko".
    return tag.size() >= language.size() &&
           EqualsIgnoringCase(tag.substr(0, language.size()), language) &&
           (tag.size() == language.size() || tag[language.size()] == '-' ||
            tag[language.size()] == '_');
}

ScriptTag TagOf(UScriptCode script) {
    const char* name = uscript_getShortName(script);
    return MakeScriptTag(name ? name : "Zyyy");
}

}  // namespace

// Moves the end back over blanks but never past the beginning: for "ab  " the range 0 to 4 ends at
// 2, and a range of blanks alone comes out empty.
std::size_t ShapedText::TrimmedEnd(std::size_t begin, std::size_t end) const {
    while (end > begin && blanks[end - 1]) --end;
    return end;
}

// What a shaper keeps from one call to the next: ICU objects that are costly to open, and buffers
// that Shape refills before it reads them.
struct TextShaper::Iterators {
    std::unique_ptr<UBiDi, BidiDeleter> bidi{ubidi_open()};
    std::map<std::string, std::unique_ptr<UBreakIterator, BreakDeleter>, std::less<>> lineBreaks;
    // Scratch, kept to spare allocations.
    std::vector<MarkupPiece> pieces;
    std::vector<std::uint8_t> levels;
    std::vector<UScriptCode> scripts;
    std::vector<const Font*> fonts;

    // Opens the iterator for a language once and keeps it under the tag as given, so "zh_TW" and
    // "zh-TW" have an entry each. Null if ICU cannot open one.
    UBreakIterator* LineBreaks(std::string_view language) {
        if (const auto known = lineBreaks.find(language); known != lineBreaks.end()) {
            return known->second.get();
        }
        char locale[ULOC_FULLNAME_CAPACITY] = "";
        UErrorCode status = U_ZERO_ERROR;
        // ICU parses language tags with hyphens, while callers may also pass the underscore form.
        const std::string tag = ReplaceAll(language, "_", "-");
        uloc_forLanguageTag(tag.c_str(), locale, sizeof locale, nullptr, &status);
        // A tag that ICU cannot read leaves the locale empty, which asks for the root rules
        // instead of giving up on line breaks.
        if (U_FAILURE(status)) locale[0] = '\0';
        std::string rules = locale;
        // Japanese reads best broken between phrases, not between any two characters.
        if (IsLanguage(language, "ja")) rules += "@lw=phrase";
        status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, BreakDeleter> iterator(
            ubrk_open(UBRK_LINE, rules.c_str(), nullptr, 0, &status));
        if (U_FAILURE(status)) {
            LogWarning("No line breaking for the language {}", language);
            iterator.reset();
        }
        // A failure is stored as null too, so the warning comes once for a language and later
        // calls do not try again.
        return lineBreaks.emplace(std::string(language), std::move(iterator)).first->second.get();
    }
};

TextShaper::TextShaper() : m_iterators(std::make_unique<Iterators>()) {}
TextShaper::~TextShaper() = default;

std::shared_ptr<const ShapedText> TextShaper::Shape(std::string_view source, const TextStyle& style,
                                                    std::string_view language,
                                                    std::span<const Font* const> chain) {
    auto result = std::make_shared<ShapedText>();
    Shape(source, style, language, chain, *result);
    return result;
}

// Refills the result in place. Tables that describe units have one entry for each UTF-16 unit,
// while offsets, advances and breaks have one more, for the end of the text. The chain may be
// empty but must hold no null fonts.
void TextShaper::Shape(std::string_view source, const TextStyle& style, std::string_view language,
                       std::span<const Font* const> chain, ShapedText& shaped) {
    // Emptied, not replaced, so that its room is kept.
    shaped.text.clear();
    shaped.sourceOffsets.clear();
    shaped.styleOf.clear();
    shaped.styles.clear();
    shaped.blanks.clear();
    shaped.runs.clear();
    shaped.glyphs.clear();

    // The characters without markup, each with where it came from and its style.
    std::vector<MarkupPiece>& pieces = m_iterators->pieces;
    // The pieces view the caller's source. They stay in the scratch after the call, but the next
    // call overwrites them before it reads any.
    if (style.markup) {
        pieces = ParseMarkup(source);
    } else {
        pieces.clear();
        pieces.push_back({source, 0, {}});
    }
    shaped.text.reserve(source.size());
    for (const MarkupPiece& piece : pieces) {
        // Styles are few, however many tags there are.
        auto known = std::find(shaped.styles.begin(), shaped.styles.end(), piece.style);
        if (known == shaped.styles.end()) known = shaped.styles.insert(known, piece.style);
        // Equal styles share an index, so text that goes from plain to red and back to plain has
        // the indices 0, 1, 0.
        const auto styleIndex = static_cast<std::uint16_t>(known - shaped.styles.begin());
        std::size_t position = 0;
        while (position < piece.text.size()) {
            // Taken before NextCharacter moves the position on, so that it marks the character's
            // first byte.
            const auto offset = static_cast<std::uint32_t>(piece.sourceOffset + position);
            char32_t character = NextCharacter(piece.text, position);
            // Must come before the control check: a tab is a control character, and as such would
            // lose its glyph and its width further down.
            if (character == U'\t') character = U' ';
            if (!IsInvisible(character) && !Covered(chain, character)) {
                character = kReplacementCharacter;
            }
            const std::size_t units = U16_LENGTH(character);
            if (units == 1) {
                shaped.text.push_back(static_cast<char16_t>(character));
            } else {
                shaped.text.push_back(static_cast<char16_t>(U16_LEAD(character)));
                shaped.text.push_back(static_cast<char16_t>(U16_TRAIL(character)));
            }
            // Both halves of a surrogate pair get the same offset, style and blank flag. For
            // "<b>é</b>x" the offsets are 3 and 9, and the closing entry added after the loop is
            // 10.
            shaped.sourceOffsets.insert(shaped.sourceOffsets.end(), units, offset);
            shaped.styleOf.insert(shaped.styleOf.end(), units, styleIndex);
            shaped.blanks.insert(shaped.blanks.end(), units, IsBlank(character));
        }
    }
    shaped.sourceOffsets.push_back(static_cast<std::uint32_t>(source.size()));
    const auto length = static_cast<std::int32_t>(shaped.text.size());
    const std::u16string_view text = shaped.text;
    shaped.advances.assign(text.size() + 1, 0);
    shaped.breaks.assign(text.size() + 1, ShapedText::Break::None);
    shaped.clusterStarts.assign(text.size(), false);
    shaped.inkTops.assign(text.size(), 0);
    shaped.inkBottoms.assign(text.size(), 0);
    shaped.primary = chain.empty() ? nullptr : chain.front();
    // Leaves only after the tables have their sizes, so that a result without runs can still be
    // indexed like any other.
    if (text.empty() || chain.empty()) return;

    // Bidi levels.
    std::vector<std::uint8_t>& levels = m_iterators->levels;
    levels.assign(text.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    // Without a set direction the first strong character decides, and text that has none runs left
    // to right.
    const UBiDiLevel paragraphLevel = style.direction == TextDirection::LeftToRight ? 0
                                      : style.direction == TextDirection::RightToLeft
                                          ? 1
                                          : UBIDI_DEFAULT_LTR;
    UBiDi* bidi = m_iterators->bidi.get();
    ubidi_setPara(bidi, text.data(), length, paragraphLevel, nullptr, &status);
    // If ICU fails, the levels stay at 0 and all the text is treated as left to right. The levels
    // belong to the bidi object, so they are copied out.
    if (const UBiDiLevel* resolved = U_SUCCESS(status) ? ubidi_getLevels(bidi, &status) : nullptr;
        resolved && U_SUCCESS(status)) {
        std::copy(resolved, resolved + length, levels.begin());
    }

    // The script of each unit: characters of any script take that of their neighbours.
    std::vector<UScriptCode>& scripts = m_iterators->scripts;
    scripts.assign(text.size(), USCRIPT_COMMON);
    UScriptCode last = USCRIPT_COMMON;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 character = 0;
        // Steps over a whole character and moves the index on by one or two units, so the fill
        // below gives both halves of a pair the same script.
        U16_NEXT(text.data(), i, length, character);
        status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(character, &status);
        if (!IsWeakScript(script)) last = script;
        std::fill(scripts.begin() + start, scripts.begin() + i,
                  IsWeakScript(script) ? last : script);
    }
    const auto firstStrong = std::find_if(scripts.begin(), scripts.end(),
                                          [](UScriptCode s) { return !IsWeakScript(s); });
    // Weak characters at the start had no script before them to take, so they get the first strong
    // one: in "(abc)" both brackets become Latin. Text with no strong character stays common.
    if (firstStrong != scripts.end()) {
        std::fill(scripts.begin(), firstStrong, *firstStrong);
    }

    // The font of each unit: the first of the chain that has the character, except that marks,
    // spaces and punctuation stay with the font before them while it has them.
    std::vector<const Font*>& fonts = m_iterators->fonts;
    fonts.assign(text.size(), nullptr);
    const Font* previous = nullptr;
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 character = 0;
        U16_NEXT(text.data(), i, length, character);
        status = U_ZERO_ERROR;
        const bool weak = IsWeakScript(uscript_getScript(character, &status));
        const Font* font = nullptr;
        // Keeping the font avoids needless run breaks: a space between two Thai words stays in the
        // Thai font if that has one. Invisible characters stay even without coverage, since a font
        // change there could part the letters that a joiner links.
        const bool keepsPrevious =
            previous && (IsInvisible(character) ||
                         ((weak || SticksToPrevious(character)) && previous->Covers(character)));
        if (keepsPrevious) {
            font = previous;
        } else {
            font = FirstCovering(chain, character);
        }
        std::fill(fonts.begin() + start, fonts.begin() + i, font);
        previous = font;
    }

    // Runs of one font, script, level and size, shaped one by one.
    const auto scaleOf = [&](std::size_t unit) {
        const std::optional<float>& size = shaped.styles[shaped.styleOf[unit]].size;
        // A size tag of 36 in a label of 24 gives 1.5. A label without a positive size gives 1,
        // which avoids a division by zero.
        return size && style.size > 0 ? *size / style.size : 1.0F;
    };
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = begin + 1;
        // Colour, bold and italic are not compared, so a change in these alone does not split a
        // run, and letters on both sides of it are still shaped together.
        while (end < text.size() && fonts[end] == fonts[begin] && scripts[end] == scripts[begin] &&
               levels[end] == levels[begin] && scaleOf(end) == scaleOf(begin)) {
            ++end;
        }
        ShapedText::Run run;
        run.begin = static_cast<std::uint32_t>(begin);
        run.end = static_cast<std::uint32_t>(end);
        run.font = fonts[begin];
        run.level = levels[begin];
        run.scale = scaleOf(begin);
        run.glyphBegin = static_cast<std::uint32_t>(shaped.glyphs.size());
        // Appends to the glyphs of earlier runs, which is why the count is taken before and after.
        // An odd bidi level means right to left.
        run.font->Shape(text, begin, end, TagOf(scripts[begin]), (run.level & 1) != 0, language,
                        shaped.glyphs);
        run.glyphEnd = static_cast<std::uint32_t>(shaped.glyphs.size());
        for (std::uint32_t g = run.glyphBegin; g < run.glyphEnd; ++g) {
            ShapedGlyph& glyph = shaped.glyphs[g];
            // A newline must not show a missing-glyph box or take up width, but its glyph entry
            // stays and still marks a cluster.
            if (u_charType(text[glyph.cluster]) == U_CONTROL_CHAR) {
                glyph.glyph = ShapedText::kNoGlyph;
                glyph.advance = 0;
            }
            shaped.clusterStarts[glyph.cluster] = true;
            // Each cluster's width is gathered one slot after its start, ready to be summed below.
            // It is added, not set, because a cluster may have several glyphs.
            shaped.advances[glyph.cluster + 1] += glyph.advance * run.scale;
            float& top = shaped.inkTops[glyph.cluster];
            float& bottom = shaped.inkBottoms[glyph.cluster];
            // Both tables start at 0, so the extent always includes the baseline: a glyph that
            // lies wholly above it has a bottom of 0.
            top = std::max(top, glyph.inkTop * run.scale);
            bottom = std::min(bottom, glyph.inkBottom * run.scale);
        }
        shaped.runs.push_back(run);
        begin = end;
    }
    // Afterwards entry i is the width of all units before i in text order, and the difference of
    // two entries is the width of a range. A cluster of 5 at unit 0 and one of 7 over units 1 and
    // 2 give 0, 5, 12, 12.
    for (std::size_t i = 1; i <= text.size(); ++i) shaped.advances[i] += shaped.advances[i - 1];

    // Where lines may break, by the rules of the language.
    if (UBreakIterator* lineBreaks = m_iterators->LineBreaks(language)) {
        status = U_ZERO_ERROR;
        ubrk_setText(lineBreaks, text.data(), length, &status);
        for (std::int32_t at = ubrk_first(lineBreaks); at != UBRK_DONE && U_SUCCESS(status);
             at = ubrk_next(lineBreaks)) {
            // The iterator reports the start of the text as a boundary, but no line can end there.
            // Other entries mean a break before the unit of that index.
            if (at == 0) continue;
            const std::int32_t rule = ubrk_getRuleStatus(lineBreaks);
            shaped.breaks[static_cast<std::size_t>(at)] =
                rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT ? ShapedText::Break::Forced
                                                                      : ShapedText::Break::Allowed;
        }
        // Korean breaks between words, as its readers expect, and not inside them as between
        // ideographs.
        if (IsLanguage(language, "ko")) {
            // Only allowed breaks between two letters or digits are taken back, so those after
            // spaces and hyphens stay, as do forced ones. The loop stops short of the end, where
            // there is no next unit to look at.
            for (std::size_t at = 1; at < text.size(); ++at) {
                if (shaped.breaks[at] == ShapedText::Break::Allowed && !shaped.blanks[at - 1] &&
                    u_isalnum(text[at - 1]) && u_isalnum(text[at])) {
                    shaped.breaks[at] = ShapedText::Break::None;
                }
            }
        }
        // The iterator must not keep the text, which goes with the result.
        static constexpr UChar kNothing[] = {0};
        status = U_ZERO_ERROR;
        // The iterator holds on to the pointer it is given, so the empty text is static and
        // outlives the call.
        ubrk_setText(lineBreaks, kNothing, 0, &status);
    }
}

}  // namespace plume
