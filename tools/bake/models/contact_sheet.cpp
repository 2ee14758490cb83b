/*
 * Draws baked models with the engine offscreen, for contact sheets to look at and for a numeric
 * measure of how alike two kinds look. Both uses work through a `Studio`: place items at screen
 * points, draw, and get a picture back. Sheets get labels and a copy in simulated colours; the
 * measure cuts pictures into cells, reduces each to a small grid of CIELAB colours and compares
 * kinds within a theme. Screen points count y upward and picture pixels count it downward, so
 * positions are worked out both ways.
 */
#include "bake/models/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "bake/models/models_stage.h"
#include "bake/models/slot_pose.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

/// The tray's felt.
constexpr std::uint32_t kFelt = 0x1F6F78;
// Fits the grid exactly: 5 columns of two 130-pixel views are 1300 wide, and 10 rows of a view
// with its label, 130 + 26, are 1560 high. A change to one of these constants needs the others to
// follow.
constexpr IVec2 kSheet{1300, 1560};
constexpr int kColumns = 5;
constexpr int kRows = 10;
constexpr int kView = 130;
constexpr int kLabel = 26;
/// Screen pixels a unit: a board-sized item fills most of its view.
constexpr float kPixelsPerUnit = 78;

// `recipe` points into the caller's vector, which must stay alive and must not grow while entries
// are in use; `kind` is a copy.
struct Entry {
    const Recipe* recipe;
    RecipeKind kind;
};

// Groups kinds by theme, in order of theme name, and sorts each group by number. The pages, and
// the order of the two numbers in a compared pair, follow from this.
std::map<std::string, std::vector<Entry>> ByTheme(const std::vector<Recipe>& recipes) {
    std::map<std::string, std::vector<Entry>> themes;
    for (const Recipe& recipe : recipes) {
        for (const RecipeKind& kind : recipe.kinds) themes[kind.theme].push_back({&recipe, kind});
    }
    for (auto& [theme, entries] : themes) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.kind.number < b.kind.number; });
    }
    return themes;
}

/// An engine whose screen is the sheet, with a camera that looks at it square and the sun.
class Studio {
public:
    explicit Studio(const StageFolders& folders) {
        Settings settings = Settings::Defaults(folders.assets);
        // The screen must have exactly the sheet's size, because `Place` and the labels reckon in
        // its pixels.
        settings.Override(fmt::format("screen.width={}", kSheet.x));
        settings.Override(fmt::format("screen.height={}", kSheet.y));
        m_engine = std::make_unique<Engine>(EngineSetup{folders.data, {}, settings, 1}, m_clock);
        Renderer::Instance().Attach(OpenOffscreenContext());

        m_eye = Node::Create("Eye");
        // From the front and above, as the row is seen.
        m_forward = glm::normalize(Vec3(0, -0.5F, 0.866F));
        m_eye->SetRotation(LookRotation(m_forward));
        m_camera = m_eye->AddComponent<Camera>();
        m_camera->projection = Projection::Orthographic;
        // Half the visible height in units: 1560 / 2 / 78 = 10.
        m_camera->orthographicSize = static_cast<float>(kSheet.y) / 2 / kPixelsPerUnit;
        m_camera->nearClip = 0.1F;
        m_camera->farClip = 100;
        m_camera->clearColor = Color::FromHex(kFelt);
        Ref<Node> sun = Node::Create("Sun");
        sun->SetRotation(LookRotation(Vec3(0.4F, -0.85F, 0.35F)));
        sun->AddComponent<Light>();
    }

    /// Puts the kind's model with its middle at a screen point, turned as given.
    void Place(const Entry& entry, Vec2 screen, Quat rotation) {
        // A mesh is loaded once per path and kept as long as the studio, since a kind is placed
        // several times.
        if (!m_meshes.contains(MeshPathOf(entry.kind))) {
            const std::optional<std::string> bytes =
                ReadWholeFile(m_engine->Setup().dataFolder / (MeshPathOf(entry.kind) + ".mesh"));
            if (!bytes) throw DataError(fmt::format("{}: not baked", MeshPathOf(entry.kind)));
            m_meshes[MeshPathOf(entry.kind)] =
                std::make_shared<Mesh>(ReadMeshData(*bytes, MeshPathOf(entry.kind)));
        }
        const Vec3 right = m_eye->Rotation() * kRight;
        const Vec3 up = m_eye->Rotation() * kUp;
        // Offset from the sheet's middle in units: screen point (65, 1495) gives about (-7.5,
        // 9.17), to the left and above. The position below adds no eye position, so the eye has to
        // stay at the origin.
        const Vec2 offset = (screen - Vec2(kSheet) * 0.5F) / kPixelsPerUnit;
        Ref<Node> node = Node::Create("Item");
        node->SetPosition(right * offset.x + up * offset.y + m_forward * 20.0F);
        node->SetRotation(rotation);
        Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
        renderer->SetMesh(m_meshes[MeshPathOf(entry.kind)]);
        // A shadow falling on a neighbour would change how that one looks and compares.
        renderer->castsShadows = false;
        m_placed.push_back(node);
    }

    // Pictures what was placed since the last call, then destroys it and runs one more frame
    // before returning. Callers place everything anew for each picture.
    Image Draw() {
        m_engine->RunFrame();
        Image image = Renderer::Instance().DrawScreen();
        for (Ref<Node>& node : m_placed) node->Destroy();
        m_placed.clear();
        m_engine->RunFrame();
        return image;
    }

private:
    // Declared before the engine that is built on it, so that it is destroyed after the engine.
    SteppedClock m_clock;
    std::unique_ptr<Engine> m_engine;
    Ref<Node> m_eye;
    Ref<Camera> m_camera;
    Vec3 m_forward{0};
    std::map<std::string, std::shared_ptr<Mesh>> m_meshes;
    std::vector<Ref<Node>> m_placed;
};

/// The model's rotation in the slot row, turned `spin` degrees about the vertical.
Quat SlotRotation(const RecipeKind& kind, float spin) {
    return FromEuler({SlotPoseOf(kind.theme, kind.number).tiltX, spin, 0});
}

/// A fixed tumble a view, the same for every kind.
Quat Tumble(int view) {
    static constexpr Vec3 kTurns[] = {{60, 30, 0},   {-40, 120, 90}, {180, 45, 0},
                                      {90, 200, 30}, {20, 300, 160}, {-90, 10, 0}};
    // The remainder lets a kind's number choose a turn on the sheets: number 8 gives entry 2,
    // {180, 45, 0}. `view` must not be negative, or the index falls before the table.
    return FromEuler(kTurns[view % 6]);
}

// Writes white text with its baseline at `at`, in picture pixels from the top left. Without the
// font the sheet stays unlabelled.
void Label(Image& image, FontLibrary& fonts, std::string_view text, IVec2 at) {
    const Font* font = fonts.Find("Quicksand");
    if (!font) return;
    // Widens byte by byte, which is right for ASCII text.
    std::u16string units(text.begin(), text.end());
    std::vector<ShapedGlyph> glyphs;
    font->Shape(units, 0, units.size(), MakeScriptTag("Latn"), false, "en", glyphs);
    const GlyphLook look{16};
    float pen = static_cast<float>(at.x);
    for (const ShapedGlyph& glyph : glyphs) {
        const GlyphBitmap bitmap = font->Render(glyph.glyph, look);
        const int left = static_cast<int>(pen) + bitmap.left;
        const int top = at.y - bitmap.top;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const int px = left + x;
                const int py = top + y;
                if (px < 0 || py < 0 || px >= image.size.x || py >= image.size.y) continue;
                const int c = bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)];
                std::uint8_t* pixel =
                    &image.pixels[static_cast<std::size_t>((py * image.size.x + px) * 4)];
                for (int k = 0; k < 3; ++k) {
                    // Blends toward white by coverage: 100 at coverage 128 becomes (12700 + 32640)
                    // / 255 = 177.
                    pixel[k] = static_cast<std::uint8_t>((pixel[k] * (255 - c) + 255 * c) / 255);
                }
            }
        }
        // Kept as a fraction, so that rounding errors do not add up along the line.
        pen += glyph.advance * look.pixelSize;
    }
}

float ToLinear(float c) {
    return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}
float ToSrgb(float c) {
    // The deuteranopia matrix can leave the range: pure blue gives a red of about -0.228, which is
    // held at 0.
    c = std::clamp(c, 0.0F, 1.0F);
    return c <= 0.0031308F ? c * 12.92F : 1.055F * std::pow(c, 1 / 2.4F) - 0.055F;
}

// Goes from sRGB over linear light and XYZ to CIELAB. The divisors are the XYZ of white, so white
// (1, 1, 1) comes out as lightness 100 with both colour axes at 0.
Vec3 Lab(Vec3 srgb) {
    const Vec3 l{ToLinear(srgb.x), ToLinear(srgb.y), ToLinear(srgb.z)};
    const Vec3 xyz{(0.4124F * l.x + 0.3576F * l.y + 0.1805F * l.z) / 0.9505F,
                   0.2126F * l.x + 0.7152F * l.y + 0.0722F * l.z,
                   (0.0193F * l.x + 0.1192F * l.y + 0.9505F * l.z) / 1.089F};
    const auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116; };
    return {116 * f(xyz.y) - 16, 500 * (f(xyz.x) - f(xyz.y)), 200 * (f(xyz.y) - f(xyz.z))};
}

// Matches the number of turns in `Tumble`; further views would repeat them.
constexpr int kLikenessViews = 6;
// Has to be a multiple of `kThumb`, so that a thumb's point averages a whole block: 64 / 16 = 4 by
// 4 pixels.
constexpr int kLikenessCell = 64;
/// Pixels a side of the reduced view that is compared.
constexpr int kThumb = 16;

/// CIELAB values, three a pixel.
using Thumb = std::vector<float>;

// `corner` is the cell's upper left in picture pixels. Colours are averaged as stored, before the
// conversion; 16 by 16 points give 768 floats.
Thumb ThumbOf(const Image& image, IVec2 corner) {
    Thumb thumb;
    const int step = kLikenessCell / kThumb;
    for (int ty = 0; ty < kThumb; ++ty) {
        for (int tx = 0; tx < kThumb; ++tx) {
            Vec3 sum{0};
            for (int y = 0; y < step; ++y) {
                for (int x = 0; x < step; ++x) {
                    const std::uint32_t p =
                        image.At(corner.x + tx * step + x, corner.y + ty * step + y);
                    sum += Vec3(p >> 24 & 0xFF, p >> 16 & 0xFF, p >> 8 & 0xFF) / 255.0F;
                }
            }
            const Vec3 lab = Lab(sum / static_cast<float>(step * step));
            thumb.insert(thumb.end(), {lab.x, lab.y, lab.z});
        }
    }
    return thumb;
}

// The mean distance between matching points. Both thumbs need the same length, and not zero, since
// the sum is divided by the number of points.
float Difference(const Thumb& a, const Thumb& b) {
    // Plain arithmetic: this runs for every view of every pair.
    const float* x = a.data();
    const float* y = b.data();
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); i += 3) {
        const float d0 = x[i] - y[i];
        const float d1 = x[i + 1] - y[i + 1];
        const float d2 = x[i + 2] - y[i + 2];
        sum += std::sqrt(d0 * d0 + d1 * d1 + d2 * d2);
    }
    const std::size_t points = a.size() / 3;
    return sum / static_cast<float>(points);
}

// Pairs each view with the nearest view of the other kind, whatever its turn, and averages those
// distances. The lower of the two directions counts: 3 one way and 5 the other give 3. Both lists
// need at least one view.
float Unlike(const std::vector<Thumb>& a, const std::vector<Thumb>& b) {
    const auto oneWay = [](const std::vector<Thumb>& x, const std::vector<Thumb>& y) {
        float sum = 0;
        for (const Thumb& view : x) {
            float nearest = 1e30F;
            for (const Thumb& other : y) nearest = std::min(nearest, Difference(view, other));
            sum += nearest;
        }
        return sum / static_cast<float>(x.size());
    };
    return std::min(oneWay(a, b), oneWay(b, a));
}

// `views[i]` belongs to `entries[i]`. Starting `j` after `i` leaves out self-pairs and mirrored
// pairs, so 40 kinds give 780 pairs, least unlike first.
std::vector<LikeKinds> Closest(const std::string& theme, const std::vector<Entry>& entries,
                               const std::vector<std::vector<Thumb>>& views) {
    std::vector<LikeKinds> pairs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            pairs.push_back({theme, entries[i].kind.number, entries[j].kind.number,
                             Unlike(views[i], views[j])});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const LikeKinds& a, const LikeKinds& b) { return a.difference < b.difference; });
    return pairs;
}

}  // namespace

Image SimulateDeuteranopia(const Image& image) {
    // The matrix of Machado, Oliveira and Fernandes (2009) for full deuteranopia, on linear light.
    static constexpr float kMatrix[3][3] = {{0.367322F, 0.860646F, -0.227968F},
                                            {0.280085F, 0.672501F, 0.047413F},
                                            {-0.011820F, 0.042940F, 0.968881F}};
    // Starts as a copy so that alpha, which the loop does not write, is kept.
    Image result = image;
    for (std::size_t i = 0; i + 3 < result.pixels.size(); i += 4) {
        float linear[3];
        for (int k = 0; k < 3; ++k)
            linear[k] = ToLinear(static_cast<float>(image.pixels[i + k]) / 255);
        for (int k = 0; k < 3; ++k) {
            const float value =
                kMatrix[k][0] * linear[0] + kMatrix[k][1] * linear[1] + kMatrix[k][2] * linear[2];
            result.pixels[i + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(ToSrgb(value) * 255));
        }
    }
    return result;
}

void DrawContactSheets(const std::vector<Recipe>& recipes, const StageFolders& folders,
                       const fs::path& out) {
    std::unique_ptr<Studio> studio;
    // A `DataError` is caught only while the studio opens, and then neither sheets nor report are
    // written. A mesh that turns out missing later throws out of this function.
    try {
        studio = std::make_unique<Studio>(folders);
    } catch (const DataError& error) {
        fmt::print(stderr, "models: no contact sheets, for {}\n", error.what());
        return;
    }
    fs::create_directories(out);
    FontLibrary fonts;
    for (const auto& [theme, entries] : ByTheme(recipes)) {
        const std::size_t perPage = kColumns * kRows;
        // 120 kinds make pages of 50, 50 and 20, numbered from 1.
        for (std::size_t first = 0; first < entries.size(); first += perPage) {
            const std::size_t count = std::min(perPage, entries.size() - first);
            for (std::size_t i = 0; i < count; ++i) {
                const Entry& entry = entries[first + i];
                const int column = static_cast<int>(i) % kColumns;
                const int row = static_cast<int>(i) / kColumns;
                const float left = static_cast<float>(column * kView * 2);
                // Counted upward for `Place`: row 0 has its top at 1560 and its middle at 1495.
                // The label counts downward, where the same row's views span 0 to 130 and its
                // baseline lies at 148.
                const float top = static_cast<float>(kSheet.y - row * (kView + kLabel));
                const float middle = top - static_cast<float>(kView) / 2;
                studio->Place(entry, {left + kView * 0.5F, middle}, SlotRotation(entry.kind, 0));
                studio->Place(entry, {left + kView * 1.5F, middle},
                              Tumble(entry.kind.number) * SlotRotation(entry.kind, 0));
            }
            Image sheet = studio->Draw();
            for (std::size_t i = 0; i < count; ++i) {
                const Entry& entry = entries[first + i];
                const int column = static_cast<int>(i) % kColumns;
                const int row = static_cast<int>(i) / kColumns;
                Label(sheet, fonts, fmt::format("{}  {}", entry.kind.number, entry.recipe->name),
                      {column * kView * 2 + 8, row * (kView + kLabel) + kView + 18});
            }
            const std::string name = fmt::format("{}-{}", theme, first / perPage + 1);
            WritePng(out / (name + ".png"), sheet);
            WritePng(out / (name + "-deuteranope.png"), SimulateDeuteranopia(sheet));
        }
    }
    // `MeasureLikeness` opens a studio of its own, and both attach to the one renderer, so this
    // one goes first.
    studio.reset();

    std::vector<RecipeKind> kinds;
    for (const Recipe& recipe : recipes)
        kinds.insert(kinds.end(), recipe.kinds.begin(), recipe.kinds.end());
    const Likeness likeness = MeasureLikeness(kinds, folders);
    std::string report;
    for (const auto* list : {&likeness.normal, &likeness.deuteranope}) {
        report +=
            list == &likeness.normal ? "Least unlike pairs\n" : "\nAs a deuteranope sees them\n";
        std::map<std::string, int> shown;
        for (const LikeKinds& pair : *list) {
            // Pairs come sorted within their theme, so the first 12 of a theme are its least
            // unlike ones.
            if (shown[pair.theme]++ >= 12) continue;
            report += fmt::format("{} {:>4} {:>4}  {:.1f}\n", pair.theme, pair.first, pair.second,
                                  pair.difference);
        }
    }
    WriteWholeFile(out / "closest.txt", report);
}

// Draws six views of each kind into cells of shared pictures and compares kinds of the same theme,
// in plain and in simulated colours. No kinds give two empty lists.
Likeness MeasureLikeness(const std::vector<RecipeKind>& kinds, const StageFolders& folders) {
    Studio studio(folders);
    Likeness likeness;
    // Entries without recipes: only their kinds are drawn.
    std::vector<Recipe> recipes;
    // Filled completely before `ByTheme` takes pointers into it, since growing the vector could
    // leave them dangling.
    for (const RecipeKind& kind : kinds) {
        Recipe one;
        one.kinds = {kind};
        recipes.push_back(std::move(one));
    }
    // 20 columns by 24 rows, so a picture holds 480 views, the six views of 80 kinds.
    const int columns = kSheet.x / kLikenessCell;
    const int rows = kSheet.y / kLikenessCell;
    for (const auto& [theme, entries] : ByTheme(recipes)) {
        std::vector<std::vector<Thumb>> normal(entries.size());
        std::vector<std::vector<Thumb>> deuteranope(entries.size());
        std::vector<std::pair<std::size_t, IVec2>> cells;
        // Draws the cells placed so far and files each thumb under its entry. `Draw` destroys the
        // placed items, so the list of cells is emptied along with them.
        const auto flush = [&] {
            const Image picture = studio.Draw();
            const Image seen = SimulateDeuteranopia(picture);
            for (const auto& [index, corner] : cells) {
                normal[index].push_back(ThumbOf(picture, corner));
                deuteranope[index].push_back(ThumbOf(seen, corner));
            }
            cells.clear();
        };
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (int view = 0; view < kLikenessViews; ++view) {
                const int cell = static_cast<int>(cells.size());
                // Cell 21 lies in column 1, row 1: its corner is (64, 64) from the top, and its
                // middle for `Place` is (96, 1464) from the bottom.
                const IVec2 corner{cell % columns * kLikenessCell, cell / columns * kLikenessCell};
                const Vec2 middle{static_cast<float>(corner.x) + kLikenessCell * 0.5F,
                                  static_cast<float>(kSheet.y - corner.y) - kLikenessCell * 0.5F};
                // Drawn smaller, so that a view fits its cell.
                studio.Place(entries[i], middle, Tumble(view) * SlotRotation(entries[i].kind, 0));
                cells.emplace_back(i, corner);
                if (static_cast<int>(cells.size()) == columns * rows) flush();
            }
        }
        // The theme's last picture may be partly filled; without this its views would be missing
        // from the comparison below.
        if (!cells.empty()) flush();
        const std::vector<LikeKinds> a = Closest(theme, entries, normal);
        const std::vector<LikeKinds> b = Closest(theme, entries, deuteranope);
        likeness.normal.insert(likeness.normal.end(), a.begin(), a.end());
        likeness.deuteranope.insert(likeness.deuteranope.end(), b.begin(), b.end());
    }
    return likeness;
}

}  // namespace plume::bake
