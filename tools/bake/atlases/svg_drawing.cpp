/*
 * Turns a sprite's source into straight-alpha pixels plus the border and pivot that go with them.
 * `RenderDrawing` first gathers a `Layout`, from the root attributes of an SVG or from a JSON
 * sidecar laid over them, then renders at the final scale, and last turns the slice into whole
 * pixels and checks it against the rendered size. The slice stays in the drawing's units until
 * then, because a sidecar may still change the scale. `RenderDrawing` also puts the source's path
 * in front of any `DataError` raised on the way.
 */
#include "bake/atlases/svg_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

/// What a source says about its sprite, before it is rendered.
struct Layout {
    fs::path svg;
    // Numbers as written, in the drawing's units and CSS order; `BorderOf` checks their count and
    // sign.
    std::optional<std::vector<float>> slice;
    std::optional<Vec2> pivot;
    float scale = 1;
};

/// The attributes of the root `svg` element, by their written names.
std::map<std::string, std::string> RootAttributes(const std::string& text) {
    // Needs white space or '>' after the name, so that a longer element name such as `<svgfoo`
    // does not pass for the root.
    static const std::regex start(R"(<svg[\s>])");
    static const std::regex attribute(R"re(([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    std::map<std::string, std::string> attributes;
    std::smatch found;
    if (!std::regex_search(text, found, start)) return attributes;
    const std::size_t from = static_cast<std::size_t>(found.position(0));
    const std::size_t to = text.find('>', from);
    const std::string tag = text.substr(from, to == std::string::npos ? to : to - from);
    for (std::sregex_iterator it(tag.begin(), tag.end(), attribute), end; it != end; ++it) {
        // Group 2 holds a value in double quotes, group 3 one in single quotes.
        attributes[(*it)[1]] = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    }
    return attributes;
}

// Reads numbers parted by white space until the text ends. "24 30" gives {24, 30}; "24,30" stops
// at the comma, short of the end, and throws. An empty text gives an empty list, which the callers
// turn down by its count.
std::vector<float> Numbers(const std::string& text, std::string_view what) {
    std::istringstream stream(text);
    std::vector<float> numbers;
    float number = 0;
    while (stream >> number) numbers.push_back(number);
    if (!stream.eof())
        throw DataError(fmt::format("{} \"{}\" is not a list of numbers", what, text));
    return numbers;
}

Vec2 PivotOf(const std::vector<float>& numbers) {
    if (numbers.size() != 2) throw DataError("a pivot is two numbers, x and y");
    return {numbers[0], numbers[1]};
}

float ScaleOf(float scale) {
    // Negated as a whole so that NaN, for which both comparisons are false, is turned down as
    // well.
    if (!(scale > 0 && scale <= 16))
        throw DataError(fmt::format("the scale {} is out of reason", scale));
    return scale;
}

// Looks for the prefix `plume:` as written and resolves no namespaces. An absent attribute leaves
// the layout's value as it is.
void ReadAttributes(const std::string& text, Layout& layout) {
    const std::map<std::string, std::string> attributes = RootAttributes(text);
    if (const auto slice = attributes.find("plume:slice"); slice != attributes.end()) {
        layout.slice = Numbers(slice->second, "the slice");
    }
    if (const auto pivot = attributes.find("plume:pivot"); pivot != attributes.end()) {
        layout.pivot = PivotOf(Numbers(pivot->second, "the pivot"));
    }
    if (const auto scale = attributes.find("plume:scale"); scale != attributes.end()) {
        const std::vector<float> numbers = Numbers(scale->second, "the scale");
        if (numbers.size() != 1) throw DataError("the scale is one number");
        layout.scale = ScaleOf(numbers[0]);
    }
}

/// The sidecar's settings over those of the drawing that it names.
Layout ReadSidecar(const fs::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw DataError("it cannot be read");
    const Json json = ParseJsonFile(*text, file.filename().string());
    if (!json.is_object()) throw DataError("a sprite's sidecar is an object");
    Layout layout;
    // Without "drawing", "coin.json" renders the "coin.svg" beside it.
    layout.svg = fs::path(file).replace_extension(".svg");
    // Looked up ahead of the loop below, because the drawing's own attributes have to be in the
    // layout before the sidecar's settings replace them.
    if (const auto drawing = json.find("drawing"); drawing != json.end()) {
        layout.svg = file.parent_path() / JsonAs<std::string>(*drawing);
    }
    const std::optional<std::string> svg = ReadWholeFile(layout.svg);
    if (!svg) throw DataError(fmt::format("its drawing {} is missing", layout.svg.string()));
    ReadAttributes(*svg, layout);
    for (const auto& [key, value] : json.items()) {
        if (key == "drawing") continue;
        // A bare number counts as a list of one, so "slice": 24 and "slice": [24] mean the same.
        std::vector<float> numbers;
        if (value.is_number()) {
            numbers.push_back(JsonAs<float>(value));
        } else {
            for (const Json* number : JsonElements(value))
                numbers.push_back(JsonAs<float>(*number));
        }
        if (key == "slice") {
            layout.slice = numbers;
        } else if (key == "pivot") {
            layout.pivot = PivotOf(numbers);
        } else if (key == "scale") {
            if (numbers.size() != 1) throw DataError("the scale is one number");
            layout.scale = ScaleOf(numbers[0]);
        } else {
            throw DataError(fmt::format("\"{}\" is not a setting of a sprite", key));
        }
    }
    return layout;
}

/// Left, bottom, right, top from CSS's top, right, bottom, left and its short forms.
Vec4 BorderOf(const std::vector<float>& slice, float scale) {
    // Held in CSS order: x top, y right, z bottom, w left. "24 30" at scale 2 becomes {24, 30, 24,
    // 30} and is returned as left 60, bottom 48, right 60, top 48.
    Vec4 css;
    switch (slice.size()) {
        case 1:
            css = Vec4(slice[0]);
            break;
        case 2:
            css = {slice[0], slice[1], slice[0], slice[1]};
            break;
        case 3:
            css = {slice[0], slice[1], slice[2], slice[1]};
            break;
        case 4:
            css = {slice[0], slice[1], slice[2], slice[3]};
            break;
        default:
            throw DataError("a slice is one to four numbers");
    }
    // Rounded to whole pixels, since the border cuts the rendered picture: 5 units at scale 1.5
    // are 7.5 and become 8.
    const auto pixels = [scale](float units) {
        if (units < 0) throw DataError("a slice is never negative");
        return std::round(units * scale);
    };
    return {pixels(css.w), pixels(css.z), pixels(css.y), pixels(css.x)};
}

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};

// Takes ownership of the error and frees it, so the message is copied out first. A null error
// gives the fallback text.
std::string TakeMessage(GError* error) {
    std::string message = error ? error->message : "it cannot be rendered";
    if (error) g_error_free(error);
    return message;
}

Image Render(const fs::path& svg, float scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!handle) throw DataError(TakeMessage(error));
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 ||
        height <= 0) {
        throw DataError("the drawing has no width and height in pixels");
    }
    // Rounds up so that a partly covered last column or row keeps its pixels; the 1e-3 keeps
    // arithmetic noise from adding an empty one. 33.4 at scale 2 is 66.8 and gives 67, while
    // 64.0002 stays 64.
    const IVec2 size{static_cast<int>(std::ceil(width * scale - 1e-3)),
                     static_cast<int>(std::ceil(height * scale - 1e-3))};
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    {
        // The context lives in a block of its own, so it is gone before the surface is flushed and
        // its pixels are read.
        const std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(surface.get()));
        // The exact size, not the rounded one, so that the drawing is not stretched to fill the
        // last pixel.
        const RsvgRectangle viewport{0, 0, width * scale, height * scale};
        if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
            throw DataError(TakeMessage(error));
        }
    }
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied words, 0xAARRGGBB; a picture is straight RGBA bytes.
    Image image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Copied as a whole word because Cairo's pixel is a 32-bit value in the machine's byte
            // order, so the shifts find the same parts on any machine. Rows are found by the
            // stride, as they may be padded.
            std::uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, 4);
            const std::uint32_t alpha = word >> 24;
            std::uint8_t* pixel = &image.pixels[static_cast<std::size_t>(y * size.x + x) * 4];
            for (int part = 0; part < 3; ++part) {
                const std::uint32_t value = word >> (16 - 8 * part) & 0xFF;
                // Divides the alpha back out, rounding to nearest: value 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by
                // zero.
                pixel[part] = alpha == 0 ? 0
                                         : static_cast<std::uint8_t>(std::min<std::uint32_t>(
                                               255, (value * 255 + alpha / 2) / alpha));
            }
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

}  // namespace

Drawing RenderDrawing(const fs::path& file) {
    try {
        Layout layout;
        if (file.extension() == ".json") {
            layout = ReadSidecar(file);
        } else {
            const std::optional<std::string> text = ReadWholeFile(file);
            if (!text) throw DataError("it cannot be read");
            layout.svg = file;
            ReadAttributes(*text, layout);
        }
        Drawing drawing;
        drawing.image = Render(layout.svg, layout.scale);
        if (layout.slice) {
            drawing.border = BorderOf(*layout.slice, layout.scale);
            const Vec2 size{drawing.image.size};
            // x and z are left and right, y and w bottom and top. Borders that meet exactly pass,
            // leaving no middle to stretch.
            if (drawing.border.x + drawing.border.z > size.x ||
                drawing.border.y + drawing.border.w > size.y) {
                throw DataError("its slice is wider than the drawing");
            }
        }
        if (layout.pivot) drawing.pivot = *layout.pivot;
        return drawing;
    } catch (const DataError& error) {
        // For a sidecar, the path in front is the sidecar's and not the drawing's.
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace plume::bake
