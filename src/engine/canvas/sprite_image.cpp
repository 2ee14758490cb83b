/*
 * Turns an image's settings into quads and triangles for a GraphicPainter, and answers whether a
 * point hits the image. Paint chooses a way of drawing by the type and passes on the sprite's uv
 * rectangle. UvAt walks the same geometry backwards, from a point to the uv drawn there, and
 * IsHitAt reads the page's alpha at that uv. Both sides share DrawnRect, BorderUnits and
 * RadialFan; shapes worked out outside those three must be changed in painting and in UvAt
 * together. Fills are reckoned in fractions of the rectangle with y up, while v grows downwards in
 * the page.
 */
#include "engine/canvas/sprite_image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/graphic_painter.h"
#include "engine/canvas/sprite_field.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

namespace {

constexpr float kDegrees = kPi / 180;

// The fans of radial fills by their origin: where a full turn starts, in degrees, and the
// centre and the direction into the rectangle of half and quarter turns, in its fractions.
const std::array<float, 4> kFullStarts{270, 0, 90, 180};
// Indexed by the number of a FillOrigin, so the entries must keep its order: bottom, right, top,
// left for half turns, and bottom left, top left, top right, bottom right for quarter turns.
const std::array<Vec2, 4> kHalfCenters{Vec2{0.5F, 0}, Vec2{1, 0.5F}, Vec2{0.5F, 1}, Vec2{0, 0.5F}};
const std::array<float, 4> kHalfInward{90, 180, 270, 0};
const std::array<Vec2, 4> kQuarterCenters{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
const std::array<float, 4> kQuarterInward{45, -45, 225, 135};
const std::array<Vec2, 4> kUnitCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};

/// The sprite's part of its page, upper left of the bitmap first; the whole of a white page
/// without a sprite.
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite) return {{0, 0}, {1, 1}};
    // The sprite's uv holds left, bottom, right and top, and the top has the smaller v. So min is
    // the upper left of the bitmap and Max() the lower right, which is why the painting code swaps
    // v.
    return Rect::FromCorners({sprite->uv.x, sprite->uv.w}, {sprite->uv.z, sprite->uv.y});
}

/// The fan of a radial fill, in fractions of the rectangle.
struct Fan {
    Vec2 center{0};
    // In degrees, anticlockwise from the x axis; a negative sweep turns clockwise.
    float start = 0;
    float sweep = 0;
};

Fan RadialFan(FillMethod method, FillOrigin origin, float amount, bool clockwise) {
    // The mask keeps the index inside the four entries of the tables.
    const int side = static_cast<int>(origin) & 3;
    const float turn = clockwise ? -1.0F : 1.0F;
    Fan fan;
    if (method == FillMethod::Radial360) {
        fan = {{0.5F, 0.5F}, kFullStarts[side], 360 * amount * turn};
    } else if (method == FillMethod::Radial180) {
        // The start lies a quarter turn to the side of the inward direction. From the bottom and
        // clockwise it is 90 + 90 = 180, so the fan opens at the left edge and at amount 1 has
        // swept 180 degrees over the top to the right.
        fan = {kHalfCenters[side], kHalfInward[side] + (clockwise ? 90.0F : -90.0F),
               180 * amount * turn};
    } else {
        // Half of the corner's right angle to the side: clockwise from the bottom left, 45 + 45 =
        // 90, so the fan starts straight up and closes down to 0.
        fan = {kQuarterCenters[side], kQuarterInward[side] + (clockwise ? 45.0F : -45.0F),
               90 * amount * turn};
    }
    return fan;
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}

/// Where a ray from a point of the unit square leaves it.
Vec2 ExitPoint(Vec2 from, Vec2 direction) {
    // Longer than the unit square's diagonal of about 1.41, so an edge the ray meets is always
    // nearer.
    float distance = 2;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray all but parallel to an axis never reaches that axis's edges, and dividing by so
        // small a number would let rounding decide the distance.
        if (std::abs(direction[axis]) < 1e-6F) continue;
        const float edge = direction[axis] > 0 ? 1.0F : 0.0F;
        distance = std::min(distance, (edge - from[axis]) / direction[axis]);
    }
    // The clamp takes away rounding, so the point cannot lie outside the rectangle or fetch uv
    // beyond the sprite.
    return glm::clamp(from + direction * std::max(distance, 0.0F), Vec2(0), Vec2(1));
}

/// How far past the fan's start an angle lies, in its direction of turning, from 0 to 360.
float PastStart(const Fan& fan, float degrees) {
    // Clockwise fans flip the sign, so the result grows along the sweep. With a start of 90 and a
    // clockwise sweep, angle 0 gives 90, while angle 180 gives -90, which wraps to 270.
    float past = (degrees - fan.start) * (fan.sweep < 0 ? -1.0F : 1.0F);
    past = std::fmod(past, 360.0F);
    return past < 0 ? past + 360 : past;
}

bool InFan(const Fan& fan, Vec2 point) {
    const Vec2 offset = point - fan.center;
    // The centre has no angle of its own; it belongs to any fan that is not empty.
    if (offset == Vec2(0)) return fan.sweep != 0;
    if (std::abs(fan.sweep) >= 360) return true;
    const float angle = std::atan2(offset.y, offset.x) / kDegrees;
    return PastStart(fan, angle) <= std::abs(fan.sweep);
}

}  // namespace

void SpriteImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetDirty();
}

void SpriteImage::SetType(ImageType type) {
    m_type = type;
    SetDirty();
}

void SpriteImage::SetPreserveAspect(bool preserve) {
    m_preserveAspect = preserve;
    SetDirty();
}

void SpriteImage::SetFillCenter(bool fill) {
    m_fillCenter = fill;
    SetDirty();
}

void SpriteImage::SetPixelsPerUnitMultiplier(float multiplier) {
    m_pixelsPerUnitMultiplier = multiplier;
    SetDirty();
}

void SpriteImage::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetDirty();
}

void SpriteImage::SetFillOrigin(FillOrigin origin) {
    m_fillOrigin = static_cast<int>(origin);
    SetDirty();
}

void SpriteImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and does not
    // mark it dirty.
    amount = Clamp01(amount);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetDirty();
}

void SpriteImage::SetFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    SetDirty();
}

void SpriteImage::SetNativeSize() {
    if (m_sprite) GetNode().SetRectSize(m_sprite->NativeSize());
}

float SpriteImage::PreferredWidth() const {
    return m_sprite ? m_sprite->NativeSize().x : 0;
}

float SpriteImage::PreferredHeight() const {
    return m_sprite ? m_sprite->NativeSize().y : 0;
}

Rect SpriteImage::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    // Fitting applies to the Simple type alone. Filled images, and sliced ones painted as simple
    // for want of borders, take the whole rectangle.
    if (!m_preserveAspect || !m_sprite || m_type != ImageType::Simple) return rect;
    const Vec2 native = m_sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return rect;
    const float spriteAspect = native.x / native.y;
    Vec2 size = rect.size;
    // The sprite is relatively wider than the rectangle, so the width limits it. A 200 by 100
    // sprite in a 100 by 100 rectangle has aspect 2 and becomes 100 by 50.
    if (spriteAspect > rect.size.x / rect.size.y) {
        size.y = rect.size.x / spriteAspect;
    } else {
        size.x = rect.size.y * spriteAspect;
    }
    const Vec2 pivot = GetNode().Pivot();
    // The pivot shares out the space left over: with 50 units spare in height, a pivot of 0.5 puts
    // 25 below the sprite and a pivot of 0 puts none there.
    return {rect.min + (rect.size - size) * pivot, size};
}

// The border widths in canvas units as left, bottom, right, top. The floor under the multiplier
// keeps a zero or negative one from dividing by zero or turning the borders inside out.
Vec4 SpriteImage::BorderUnits(const Rect& rect) const {
    Vec4 border =
        m_sprite ? m_sprite->border / std::max(m_pixelsPerUnitMultiplier, 1e-3F) : Vec4(0);
    // Borders larger than the rectangle shrink together, so the corners never overlap.
    const float across = border.x + border.z;
    const float upDown = border.y + border.w;
    // Each axis shrinks by itself. Borders of 30 and 30 over a width of 40 are scaled by 40 / 60
    // to 20 each, which leaves no middle column.
    if (across > rect.size.x && across > 0) {
        const float shrink = std::max(rect.size.x, 0.0F) / across;
        border.x *= shrink;
        border.z *= shrink;
    }
    if (upDown > rect.size.y && upDown > 0) {
        const float shrink = std::max(rect.size.y, 0.0F) / upDown;
        border.y *= shrink;
        border.w *= shrink;
    }
    return border;
}

void SpriteImage::Paint(GraphicPainter& painter) {
    painter.SetTexture(m_sprite ? m_sprite->page : nullptr);
    const Color color = GetColor() * Tint();
    const Rect uv = SpriteUv(m_sprite.get());
    switch (m_type) {
        case ImageType::Simple:
            PaintSimple(painter, uv, color);
            break;
        case ImageType::Sliced:
            // A sprite without borders has nothing to slice and is stretched whole.
            if (m_sprite && m_sprite->IsSliced()) {
                PaintSliced(painter, uv, color);
            } else {
                PaintSimple(painter, uv, color);
            }
            break;
        case ImageType::Filled:
            PaintFilled(painter, uv, color);
            break;
    }
}

void SpriteImage::PaintSimple(GraphicPainter& painter, const Rect& uv, const Color& color) {
    painter.AddRect(DrawnRect(), uv, color);
}

void SpriteImage::PaintSliced(GraphicPainter& painter, const Rect& uv, const Color& color) {
    const Rect rect = GetNode().LocalRect();
    const Vec4 border = BorderUnits(rect);
    const Vec2 pixels = m_sprite->NativeSize();
    const Vec2 uvPerPixel = uv.size / glm::max(pixels, Vec2(1));
    // The cuts in the bitmap stay at the full border in sprite pixels even where BorderUnits has
    // shrunk the drawn one, so a squeezed corner still shows its whole picture.
    const Vec4 cut = m_sprite->border;
    const std::array<float, 4> xs{rect.min.x, rect.min.x + border.x, rect.Max().x - border.z,
                                  rect.Max().x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + border.y, rect.Max().y - border.w,
                                  rect.Max().y};
    // In the bitmap the sprite's bottom is the larger v.
    const std::array<float, 4> us{uv.min.x, uv.min.x + cut.x * uvPerPixel.x,
                                  uv.Max().x - cut.z * uvPerPixel.x, uv.Max().x};
    // Runs against ys on purpose: row 0 is the bottom of the rectangle and takes the largest v.
    // The four arrays must stay in step, since one index picks both a line and its uv.
    const std::array<float, 4> vs{uv.Max().y, uv.Max().y - cut.y * uvPerPixel.y,
                                  uv.min.y + cut.w * uvPerPixel.y, uv.min.y};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Without the middle cell, just the frame of eight cells is drawn.
            if (row == 1 && column == 1 && !m_fillCenter) continue;
            painter.AddRect(Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                            Rect::FromCorners({us[column], vs[row + 1]}, {us[column + 1], vs[row]}),
                            color);
        }
    }
}

void SpriteImage::PaintFilled(GraphicPainter& painter, const Rect& uv, const Color& color) {
    if (m_fillAmount <= 0) return;
    const Rect rect = DrawnRect();
    // A point of the rectangle in fractions of it, with its place in the sprite.
    const auto vertex = [&](Vec2 fraction) {
        return LocalVertex{
            rect.At(fraction),
            {Lerp(uv.min.x, uv.Max().x, fraction.x), Lerp(uv.Max().y, uv.min.y, fraction.y)},
            color};
    };
    // A quad between two fractions. Its uv comes from the same fractions, so a bar uncovers the
    // sprite instead of squeezing it: an amount of 0.25 from the right draws x from 0.75 to 1 with
    // the sprite's last quarter.
    const auto part = [&](Vec2 low, Vec2 high) {
        painter.AddQuad(vertex(low), vertex({low.x, high.y}), vertex(high),
                        vertex({high.x, low.y}));
    };
    const float amount = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        if (GetFillOrigin() == FillOrigin::Right) {
            part({1 - amount, 0}, {1, 1});
        } else {
            part({0, 0}, {amount, 1});
        }
        return;
    }
    if (m_fillMethod == FillMethod::Vertical) {
        if (GetFillOrigin() == FillOrigin::Top) {
            part({0, 1 - amount}, {1, 1});
        } else {
            part({0, 0}, {1, amount});
        }
        return;
    }
    // Angles are measured in the unit square, not in canvas units, so an eighth of a turn from the
    // middle of an edge reaches a corner whatever the rectangle's shape.
    const Fan fan = RadialFan(m_fillMethod, GetFillOrigin(), amount, m_fillClockwise);
    // The edge points of the fan: where it starts, the corners it passes, and where it ends.
    std::array<std::pair<float, Vec2>, 6> points;
    std::size_t count = 0;
    // The array has room for this start, four corners and the end. Each point carries how far past
    // the start it lies, which is the key for the sort below.
    points[count++] = {0, ExitPoint(fan.center, Direction(fan.start))};
    for (const Vec2& corner : kUnitCorners) {
        const Vec2 offset = corner - fan.center;
        // A quarter turn has its centre on a corner, which has no direction from itself.
        if (glm::length(offset) < 1e-6F) continue;
        // For a full-circle fill from the top, clockwise at amount 0.5, the start is 90 and the
        // sweep -180. The lower right corner lies 135 past the start and the upper right 45, while
        // the two on the left lie at 225 and 315 and drop out.
        const float past = PastStart(fan, std::atan2(offset.y, offset.x) / kDegrees);
        // Strict at both ends, because the start and end points already stand for corners they
        // fall on.
        if (past > 0 && past < std::abs(fan.sweep)) points[count++] = {past, corner};
    }
    // At most five corners: an insertion sort, which also spares GCC's false bounds warning
    // that std::sort gives on so short an array in a release build.
    for (std::size_t i = 2; i < count; ++i) {
        // Stopping at index 1 leaves the start point in place. In the example above, 135 and 45
        // change places here.
        for (std::size_t j = i; j > 1 && points[j].first < points[j - 1].first; --j) {
            std::swap(points[j], points[j - 1]);
        }
    }
    points[count++] = {std::abs(fan.sweep),
                       ExitPoint(fan.center, Direction(fan.start + fan.sweep))};
    const LocalVertex center = vertex(fan.center);
    // Neighbouring points share an edge of the rectangle, so the triangles fill the fan exactly;
    // without the corners a triangle would cut straight across them.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        painter.AddTriangle(center, vertex(points[i].second), vertex(points[i + 1].second));
    }
}

std::optional<Vec2> SpriteImage::UvAt(Vec2 local) const {
    const Rect uv = SpriteUv(m_sprite.get());
    // The inverse of PaintSliced, one axis at a time: the point's place in the rectangle becomes a
    // place in sprite pixels, counted from the bottom left.
    if (m_type == ImageType::Sliced && m_sprite && m_sprite->IsSliced()) {
        const Rect rect = GetNode().LocalRect();
        const Vec4 border = BorderUnits(rect);
        const Vec2 pixels = glm::max(m_sprite->NativeSize(), Vec2(1));
        const Vec4 cut = m_sprite->border;
        Vec2 spritePixel{0};
        const std::array<float, 2> low{border.x, border.y};
        const std::array<float, 2> high{border.z, border.w};
        const std::array<float, 2> cutLow{cut.x, cut.y};
        const std::array<float, 2> cutHigh{cut.z, cut.w};
        for (int axis = 0; axis < 2; ++axis) {
            const auto a = static_cast<std::size_t>(axis);
            const float from = local[axis] - rect.min[axis];
            const float length = rect.size[axis];
            if (from < low[a]) {
                // Within the lower border, a scale from canvas units to sprite pixels: 5 units
                // into a 10 unit border cut from 20 pixels gives pixel 10.
                spritePixel[axis] = low[a] > 0 ? from / low[a] * cutLow[a] : 0;
            } else if (from > length - high[a]) {
                const float into = from - (length - high[a]);
                spritePixel[axis] =
                    pixels[axis] - cutHigh[a] + (high[a] > 0 ? into / high[a] * cutHigh[a] : 0);
            } else {
                // The middle stretches. With a length of 100, borders of 10, and 64 sprite pixels
                // with cuts of 20, a point at 50 gives 20 + 40 / 80 * 24 = 32, the sprite's
                // centre. Borders that fill the whole length leave a middle of 0, which must not
                // divide.
                const float middle = length - low[a] - high[a];
                const float spriteMiddle = pixels[axis] - cutLow[a] - cutHigh[a];
                spritePixel[axis] =
                    cutLow[a] + (middle > 0 ? (from - low[a]) / middle * spriteMiddle : 0);
            }
        }
        const Vec2 fraction = spritePixel / pixels;
        return Vec2{Lerp(uv.min.x, uv.Max().x, fraction.x), Lerp(uv.Max().y, uv.min.y, fraction.y)};
    }
    const Rect drawn = DrawnRect();
    // Checked before the division below; an empty rectangle shows nothing.
    if (drawn.size.x <= 0 || drawn.size.y <= 0) return std::nullopt;
    const Vec2 fraction = (local - drawn.min) / drawn.size;
    if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return std::nullopt;
    if (m_type == ImageType::Filled) {
        const float amount = m_fillAmount;
        switch (m_fillMethod) {
            case FillMethod::Horizontal:
                // Keeps the same part as PaintFilled: from the right at amount 0.25, fractions
                // below 0.75 are not drawn.
                if (GetFillOrigin() == FillOrigin::Right ? fraction.x < 1 - amount
                                                         : fraction.x > amount) {
                    return std::nullopt;
                }
                break;
            case FillMethod::Vertical:
                if (GetFillOrigin() == FillOrigin::Top ? fraction.y < 1 - amount
                                                       : fraction.y > amount) {
                    return std::nullopt;
                }
                break;
            default:
                // The radial methods. Testing against the fan that PaintFilled uses keeps the hit
                // shape equal to the drawn one.
                if (!InFan(RadialFan(m_fillMethod, GetFillOrigin(), amount, m_fillClockwise),
                           fraction)) {
                    return std::nullopt;
                }
        }
    }
    return Vec2{Lerp(uv.min.x, uv.Max().x, fraction.x), Lerp(uv.Max().y, uv.min.y, fraction.y)};
}

bool SpriteImage::IsHitAt(Vec2 local) const {
    const std::optional<Vec2> uv = UvAt(local);
    // Without a threshold, the margins around a sprite fitted by preserveAspect still count as
    // hit, but the undrawn part of a filled image does not.
    if (!uv) return m_type != ImageType::Filled && alphaHitThreshold <= 0;
    if (alphaHitThreshold <= 0 || !m_sprite || !m_sprite->page) return true;
    const Texture& page = *m_sprite->page;
    const IVec2 size = page.Size();
    // A uv of exactly 1 would give the column just past the last, so the clamp brings it back onto
    // the page.
    const int column =
        std::clamp(static_cast<int>(uv->x * static_cast<float>(size.x)), 0, size.x - 1);
    const int row = std::clamp(static_cast<int>(uv->y * static_cast<float>(size.y)), 0, size.y - 1);
    const auto pixels = page.Pixels();
    const int bytes = BytesPerPixel(page.Format());
    // The last byte of a pixel is taken as its alpha. On a page 256 wide with 4 bytes a pixel, row
    // 2 and column 3 give (512 + 3) * 4 + 3 = 2063.
    const std::size_t at = (static_cast<std::size_t>(row) * size.x + column) * bytes + (bytes - 1);
    // A page that holds no pixels to read counts as opaque.
    if (at >= pixels.size()) return true;
    // A threshold of 0.5 lets a byte of 127 through, at 0.498, and stops at 128, at 0.502.
    return static_cast<float>(pixels[at]) / 255 >= alphaHitThreshold;
}

void SpriteImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", m_sprite);
    // The names stand in the order of the enum's values, here and for fillMethod; a new value
    // needs its name at the same position.
    fields.AddEnum("type", m_type, {"Simple", "Sliced", "Filled"});
    fields.Add("preserveAspect", m_preserveAspect);
    fields.Add("fillCenter", m_fillCenter);
    fields.Add("pixelsPerUnitMultiplier", m_pixelsPerUnitMultiplier);
    fields.AddEnum("fillMethod", m_fillMethod,
                   {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    fields.Add("fillOrigin", m_fillOrigin);
    fields.Add("fillAmount", m_fillAmount);
    fields.Add("fillClockwise", m_fillClockwise);
    fields.Add("alphaHitThreshold", alphaHitThreshold);
}

}  // namespace plume
