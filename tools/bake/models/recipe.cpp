/*
 * Reads the text of a recipe into a `Recipe`, line by line, and reports wrong input as a
 * `DataError` with file and line. Each line is split into words, which a fresh `LineReader` hands
 * out in order, and the first word leads to the code that reads the rest. Part settings go to the
 * part begun last, so line order matters there. Colours may be used above the line that defines
 * them, because names are checked once the whole text is read. Rules that tie two settings
 * together are likewise checked after the last word of their line.
 */
#include "bake/models/recipe.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace plume::bake {

namespace {

// Takes only the full forms, `#` with 6 or 8 hex digits. `Split` relies on this to tell a colour
// from a comment, so "#fff" begins a comment.
bool IsHexColor(std::string_view token) {
    if (token.size() != 7 && token.size() != 9) return false;
    if (token[0] != '#') return false;
    for (char c : token.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

/// The words of one line, without its comment: a `#` that does not begin a colour.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        if (at >= line.size()) break;
        std::size_t end = at;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        const std::string_view token = line.substr(at, end - at);
        // Only a `#` at the start of a word can begin a comment, which keeps a recolour such as
        // "red=#3366FF" whole.
        if (token[0] == '#' && !IsHexColor(token)) break;
        tokens.push_back(token);
        at = end;
    }
    return tokens;
}

/// Reads the words of one line, and names the file and line in what it throws.
class LineReader {
public:
    // The words and the file name are views, so the recipe's text and the name must outlive the
    // reader.
    LineReader(std::vector<std::string_view> tokens, std::string_view file, int line)
        : m_tokens(std::move(tokens)), m_file(file), m_line(line) {}

    [[noreturn]] void Fail(std::string_view message) const {
        throw DataError(fmt::format("{}:{}: {}", m_file, m_line, message));
    }

    bool AtEnd() const { return m_at >= m_tokens.size(); }
    std::size_t Count() const { return m_tokens.size(); }
    std::string_view Peek() const { return AtEnd() ? std::string_view() : m_tokens[m_at]; }
    int Line() const { return m_line; }

    // The one place that moves `m_at` forward: the typed readers below all take their word through
    // here, so a missing word is reported in the same way for each.
    std::string_view Word(std::string_view what) {
        if (AtEnd()) Fail(fmt::format("{} is missing", what));
        return m_tokens[m_at++];
    }

    /// Whether the next word is a number or a point.
    bool NextIsNumeric() const {
        // Looks at the first character only, and takes nothing. A list of points or radii
        // therefore ends at the next setting's name, while a word like "-x" counts as numeric and
        // then fails when it is parsed.
        if (AtEnd()) return false;
        const char c = m_tokens[m_at][0];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }

    float Number(std::string_view what) {
        const std::string_view token = Word(what);
        return ParseNumber(token, what);
    }

    // Parsed as a float and then checked, so "3.0" is accepted as 3 and "2.5" is refused.
    int Integer(std::string_view what, int least) {
        const float value = Number(what);
        if (value != std::floor(value) || value < static_cast<float>(least)) {
            Fail(fmt::format("{} must be a whole number of at least {}", what, least));
        }
        return static_cast<int>(value);
    }

    float Positive(std::string_view what) {
        const float value = Number(what);
        if (!(value > 0)) Fail(fmt::format("{} must be above 0", what));
        return value;
    }

    /// "x,y" or "x,y,z"; one number stands for all parts when `single` allows it.
    std::vector<float> Point(std::string_view what, std::size_t count, bool single = false) {
        const std::string_view token = Word(what);
        std::vector<float> values;
        std::size_t at = 0;
        while (true) {
            const std::size_t comma = token.find(',', at);
            // For "0.3,-0.4" the first pass takes "0.3" and the second the rest, as `substr` cuts
            // the huge length that `npos` gives down to the end of the word. A trailing or doubled
            // comma yields an empty piece, which `ParseNumber` refuses.
            values.push_back(ParseNumber(token.substr(at, comma - at), what));
            if (comma == std::string_view::npos) break;
            at = comma + 1;
        }
        // With `single`, "0.5" becomes 0.5, 0.5, 0.5 for a count of 3; two numbers would still
        // fail the check below.
        if (single && values.size() == 1) values.assign(count, values[0]);
        if (values.size() != count) {
            Fail(fmt::format("{} needs {} numbers separated by commas, not \"{}\"", what, count,
                             token));
        }
        return values;
    }

    Vec2 Point2(std::string_view what) {
        const std::vector<float> v = Point(what, 2);
        return {v[0], v[1]};
    }
    Vec3 Point3(std::string_view what, bool single = false) {
        const std::vector<float> v = Point(what, 3, single);
        return {v[0], v[1], v[2]};
    }

    std::uint32_t Color(std::string_view what) {
        const std::string_view token = Word(what);
        const std::optional<std::uint32_t> color = ParseColor(token);
        if (!color) Fail(fmt::format("{} must be #RRGGBB or #RRGGBBAA, not \"{}\"", what, token));
        return *color;
    }

    int Axis() {
        const std::string_view token = Word("an axis");
        if (token == "x") return 0;
        if (token == "y") return 1;
        if (token == "z") return 2;
        // `Fail` does not return, so no path leaves this function without a value.
        Fail(fmt::format("an axis is x, y or z, not \"{}\"", token));
    }

    // Gives no value instead of throwing, so that the caller can word the message; `ReadRecipe`
    // uses it on the part of a word after the "=".
    static std::optional<std::uint32_t> ParseColor(std::string_view token) {
        if (!IsHexColor(token)) return std::nullopt;
        std::uint32_t value = 0;
        std::from_chars(token.data() + 1, token.data() + token.size(), value, 16);
        // Six digits get full opacity: "#E8313F" becomes 0xE8313FFF. Eight digits already hold the
        // alpha in the lowest byte.
        return token.size() == 7 ? value << 8 | 0xFF : value;
    }

    void ExpectEnd() const {
        if (!AtEnd()) Fail(fmt::format("\"{}\" is not understood here", Peek()));
    }

private:
    float ParseNumber(std::string_view token, std::string_view what) const {
        float value = 0;
        const char* begin = token.data();
        // `from_chars` does not accept a leading plus, so it is stepped over.
        if (!token.empty() && token[0] == '+') ++begin;
        const auto [end, error] = std::from_chars(begin, token.data() + token.size(), value);
        // The number must fill the whole word, which refuses "12px". `from_chars` also reads "inf"
        // and "nan", hence the test for finite values; callers may count on a finite result.
        if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) {
            Fail(fmt::format("{} must be a number, not \"{}\"", what, token));
        }
        return value;
    }

    std::vector<std::string_view> m_tokens;
    std::size_t m_at = 0;
    std::string_view m_file;
    int m_line;
};

// A new shape needs its word here and also in the message in `ReadShape`, which lists the names by
// hand.
constexpr std::pair<std::string_view, ShapeKind> kShapes[] = {
    {"sphere", ShapeKind::Sphere}, {"ellipsoid", ShapeKind::Ellipsoid}, {"lathe", ShapeKind::Lathe},
    {"box", ShapeKind::Box},       {"extrude", ShapeKind::Extrude},     {"tube", ShapeKind::Tube},
    {"torus", ShapeKind::Torus},   {"capsule", ShapeKind::Capsule},     {"cone", ShapeKind::Cone},
};

/// The shape's name and its settings, as on a `part` line after the part's name.
void ReadShape(LineReader& in, RecipePart& part) {
    const std::string_view name = in.Word("the shape");
    bool known = false;
    for (const auto& [word, kind] : kShapes) {
        if (word == name) {
            part.shape = kind;
            known = true;
        }
    }
    if (!known) {
        in.Fail(
            fmt::format("\"{}\" is no shape; the shapes are sphere, ellipsoid, lathe, box, "
                        "extrude, tube, torus, capsule and cone",
                        name));
    }
    bool hasPoints = false;
    while (!in.AtEnd()) {
        const std::string_view key = in.Word("a setting");
        if (key == "radius") {
            part.radius = in.Positive("the radius");
        } else if (key == "top") {
            part.top = in.Number("the top radius");
            // As a given radius cannot be negative, a `top` below 0 can only be the default of -1,
            // meaning that the recipe set none.
            if (part.top < 0) in.Fail("the top radius must not be below 0");
        } else if (key == "thickness") {
            part.thickness = in.Positive("the thickness");
        } else if (key == "height") {
            part.height = in.Positive("the height");
        } else if (key == "length") {
            part.length = in.Positive("the length");
        } else if (key == "depth") {
            part.depth = in.Positive("the depth");
        } else if (key == "bevel") {
            part.bevel = in.Number("the bevel");
        } else if (key == "round") {
            part.round = in.Number("the rounding");
        } else if (key == "size") {
            part.size = in.Point3("the size", true);
        } else if (key == "radii") {
            part.radii = in.Point3("the radii", true);
        } else if (key == "detail") {
            part.detail = in.Integer("the detail", 3);
        } else if (key == "flat") {
            part.flatCaps = true;
        } else if (key == "radii-along") {
            while (in.NextIsNumeric()) part.pathRadii.push_back(in.Positive("a radius"));
        } else if (key == "points" || key == "curve") {
            // The two words take the same points and differ only in whether the line through them
            // is smooth.
            part.curved = key == "curve";
            hasPoints = true;
            // The shape comes before the settings on the line, so it is known here whether points
            // have three parts (a tube's path) or two (an outline or profile).
            const bool path = part.shape == ShapeKind::Tube;
            while (in.NextIsNumeric()) {
                if (path) {
                    part.path.push_back(in.Point3("a point of the path"));
                } else {
                    part.outline.push_back(in.Point2("a point of the outline"));
                }
            }
        } else {
            in.Fail(fmt::format("\"{}\" is no setting of a {}", key, name));
        }
    }
    const bool needsPoints = part.shape == ShapeKind::Lathe || part.shape == ShapeKind::Extrude ||
                             part.shape == ShapeKind::Tube;
    if (needsPoints && !hasPoints) in.Fail(fmt::format("a {} needs its points or curve", name));
    if (part.shape == ShapeKind::Lathe) {
        if (part.outline.size() < 2) in.Fail("a lathe needs at least 2 points");
        for (const Vec2& point : part.outline) {
            if (point.x < 0) in.Fail("a lathe's radii must not be below 0");
        }
    }
    if (part.shape == ShapeKind::Extrude && part.outline.size() < 3) {
        in.Fail("an outline needs at least 3 points");
    }
    if (part.shape == ShapeKind::Tube) {
        if (part.path.size() < 2) in.Fail("a path needs at least 2 points");
        // Checked after the loop because "radii-along" may stand before or after the points.
        // Without it the list is empty and the single `radius` applies.
        if (!part.pathRadii.empty() && part.pathRadii.size() != part.path.size()) {
            in.Fail("a tube needs one radius a point of its path");
        }
    }
    // The bevel takes room at both rims. With the default depth of 0.2, a bevel of 0.09 passes and
    // 0.1 is refused.
    if (part.shape == ShapeKind::Extrude && part.bevel * 2 >= part.depth) {
        in.Fail("the bevel must be less than half the depth");
    }
}

// The colour comes first and is kept as a name; `ReadRecipe` looks it up at the end and uses
// `line` to report an unknown one. Settings that belong to another kind of pattern are refused.
Pattern ReadPattern(LineReader& in, PatternKind kind) {
    Pattern pattern;
    pattern.kind = kind;
    pattern.line = in.Line();
    pattern.color = in.Word("the colour");
    bool hasRange = false;
    while (!in.AtEnd()) {
        const std::string_view key = in.Word("a setting");
        if (key == "axis") {
            pattern.axis = in.Axis();
        } else if (key == "from") {
            pattern.from = in.Number("where it begins");
            hasRange = true;
        } else if (key == "to") {
            pattern.to = in.Number("where it ends");
            hasRange = true;
        } else if (key == "every" && kind == PatternKind::Stripes) {
            pattern.every = in.Positive("the distance between stripes");
        } else if (key == "width" && kind == PatternKind::Stripes) {
            pattern.width = in.Positive("the width");
        } else if (key == "offset" && kind == PatternKind::Stripes) {
            pattern.offset = in.Number("the offset");
        } else if (key == "count" && (kind == PatternKind::Wedges || kind == PatternKind::Spots)) {
            pattern.count = in.Integer("the count", 1);
        } else if (key == "size" && kind == PatternKind::Spots) {
            pattern.size = in.Positive("the size");
        } else if (key == "height" && kind == PatternKind::Spots) {
            pattern.height = in.Number("the height");
        } else if (key == "seed" && kind == PatternKind::Spots) {
            pattern.seed = in.Integer("the seed", 0);
        } else {
            in.Fail(fmt::format("\"{}\" is no setting of this pattern", key));
        }
    }
    // Both ends default to 0, so a band that gives neither is refused, while "to 0.3" alone runs
    // from 0 to 0.3.
    if (kind == PatternKind::Band && !(pattern.to > pattern.from)) {
        in.Fail("a band goes from one place to a higher one");
    }
    // The defaults count too: "every 0.4" alone fails, because the width is then still 0.5.
    if (kind == PatternKind::Stripes && pattern.width >= pattern.every) {
        in.Fail("stripes must be narrower than the distance between them");
    }
    // Spots without "from" or "to" cover the whole surface. Once either is given the range must be
    // a real one, with 0 for the end left out.
    pattern.limited = kind == PatternKind::Spots && hasRange;
    if (pattern.limited && !(pattern.to > pattern.from)) {
        in.Fail("spots go from one place to a higher one");
    }
    return pattern;
}

// A repeated setting replaces the earlier value, but patterns add up in the order of their lines.
// "detail" writes the same field as on the `part` line, so the later one wins.
void ReadPartLine(LineReader& in, std::string_view key, RecipePart& part) {
    if (key == "at") {
        part.at = in.Point3("the place");
    } else if (key == "turn") {
        part.turn = in.Point3("the angles");
    } else if (key == "scale") {
        part.scale = in.Point3("the scale", true);
    } else if (key == "colour") {
        part.color = in.Word("the colour");
    } else if (key == "mirror") {
        part.mirror = in.Axis();
    } else if (key == "around") {
        part.around = in.Integer("the number of copies", 1);
        // The axis is optional: "around 6" turns the copies about y, the default, and "around 6
        // axis z" about z.
        if (!in.AtEnd()) {
            const std::string_view word = in.Word("axis");
            if (word != "axis") in.Fail("after the copies comes \"axis\" and the axis");
            part.aroundAxis = in.Axis();
        }
    } else if (key == "detail") {
        part.detail = in.Integer("the detail", 3);
    } else if (key == "crease") {
        part.crease = in.Number("the crease angle");
        if (part.crease < 0 || part.crease > 180) in.Fail("a crease angle is 0 to 180 degrees");
    } else if (key == "band") {
        part.patterns.push_back(ReadPattern(in, PatternKind::Band));
    } else if (key == "stripes") {
        part.patterns.push_back(ReadPattern(in, PatternKind::Stripes));
    } else if (key == "wedges") {
        part.patterns.push_back(ReadPattern(in, PatternKind::Wedges));
    } else if (key == "spots") {
        part.patterns.push_back(ReadPattern(in, PatternKind::Spots));
    } else {
        in.Fail(fmt::format("\"{}\" is not understood", key));
    }
}

}  // namespace

// The pointer leads into `colors`, so adding a colour may invalidate it. `ReadRecipe` refuses a
// second colour of the same name, so the first match is the only one.
const RecipeColor* Recipe::FindColor(std::string_view name) const {
    for (const RecipeColor& color : colors) {
        if (color.name == name) return &color;
    }
    return nullptr;
}

Recipe ReadRecipe(std::string_view text, std::string_view file) {
    Recipe recipe;
    recipe.file = file;
    int number = 0;
    std::size_t at = 0;
    // `<=` lets an empty text, or the empty rest after a final newline, pass as one blank line. On
    // the last line `end` is the text's size, so `at` goes one beyond it and the loop stops.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines are counted before they are skipped, so that messages give the
        // line an editor shows.
        ++number;
        LineReader in(Split(line), file, number);
        if (in.AtEnd()) continue;
        const std::string_view key = in.Word("a word");
        if (key != "item" && recipe.name.empty())
            in.Fail("a recipe begins with \"item\" and a name");
        if (key == "item") {
            if (!recipe.name.empty()) in.Fail("a recipe names one item");
            while (!in.AtEnd()) {
                // Words are joined by one space, however far apart they stood in the text.
                if (!recipe.name.empty()) recipe.name += ' ';
                recipe.name += in.Word("the name");
            }
            if (recipe.name.empty()) in.Fail("the item needs a name");
        } else if (key == "kind") {
            RecipeKind kind;
            kind.line = number;
            kind.theme = in.Word("the theme");
            kind.number = in.Integer("the kind's number", 1);
            while (!in.AtEnd()) {
                const std::string_view recolor = in.Word("a colour");
                const std::size_t equals = recolor.find('=');
                // "red=#3366FF" splits at 3 into the name "red" and 0x3366FFFF. A word without "="
                // takes the same failure as a bad colour.
                const std::optional<std::uint32_t> rgba =
                    equals == std::string_view::npos
                        ? std::nullopt
                        : LineReader::ParseColor(recolor.substr(equals + 1));
                if (!rgba) in.Fail(fmt::format("\"{}\" is not name=#RRGGBB", recolor));
                kind.recolors.emplace_back(std::string(recolor.substr(0, equals)), *rgba);
            }
            recipe.kinds.push_back(std::move(kind));
        } else if (key == "colour" && in.Count() > 2) {
            // The word "colour" has two uses, told apart by the count of words: "colour red
            // #E8313F" defines a colour, and "colour red", with two words, falls through to the
            // part above it.
            RecipeColor color;
            color.name = in.Word("the colour's name");
            if (recipe.FindColor(color.name)) {
                in.Fail(fmt::format("the colour \"{}\" is named twice", color.name));
            }
            color.rgba = in.Color("the colour");
            while (!in.AtEnd()) {
                const std::string_view setting = in.Word("a setting");
                if (setting == "gloss") {
                    color.gloss = in.Number("the gloss");
                } else if (setting == "smooth") {
                    color.smoothness = in.Number("the smoothness");
                } else {
                    in.Fail(fmt::format("\"{}\" is no setting of a colour", setting));
                }
            }
            if (color.gloss < 0 || color.gloss > 1 || color.smoothness < 0 ||
                color.smoothness > 1) {
                in.Fail("gloss and smoothness go from 0 to 1");
            }
            recipe.colors.push_back(std::move(color));
        } else if (key == "part") {
            RecipePart part;
            part.line = number;
            part.name = in.Word("the part's name");
            ReadShape(in, part);
            recipe.parts.push_back(std::move(part));
        } else {
            // Indentation means nothing here: the line belongs to the last part read, and before
            // the first part it is an error.
            if (recipe.parts.empty()) in.Fail(fmt::format("\"{}\" belongs to a part", key));
            ReadPartLine(in, key, recipe.parts.back());
        }
        // Catches words that the branch above left over, such as the 5 in "at 0,0,0 5".
        in.ExpectEnd();
    }

    const std::string_view name = file;
    // Reached only when the text holds nothing but blanks and comments, since any other first word
    // than "item" has failed already.
    if (recipe.name.empty()) throw DataError(fmt::format("{}:1: the recipe is empty", name));
    if (recipe.kinds.empty()) throw DataError(fmt::format("{}:1: the item has no kind", name));
    if (recipe.kinds.size() > 3) {
        throw DataError(fmt::format("{}:{}: an item comes in three colourings at most", name,
                                    recipe.kinds[3].line));
    }
    if (recipe.parts.empty()) throw DataError(fmt::format("{}:1: the item has no part", name));
    // Runs after all lines are read, so a part may name a colour that is defined further down.
    // Parts, patterns and recolours all go through it, each with its own line for the message.
    const auto checkColor = [&](const std::string& color, int line) {
        if (!recipe.FindColor(color)) {
            throw DataError(fmt::format("{}:{}: there is no colour \"{}\"", name, line, color));
        }
    };
    for (const RecipePart& part : recipe.parts) {
        if (part.color.empty()) {
            throw DataError(
                fmt::format("{}:{}: the part \"{}\" has no colour", name, part.line, part.name));
        }
        checkColor(part.color, part.line);
        for (const Pattern& pattern : part.patterns) checkColor(pattern.color, pattern.line);
    }
    for (const RecipeKind& kind : recipe.kinds) {
        for (const auto& [color, rgba] : kind.recolors) checkColor(color, kind.line);
    }
    return recipe;
}

}  // namespace plume::bake
