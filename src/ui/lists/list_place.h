#pragma once

#include "engine/core/math.h"

namespace plume {

/// How a recycling list lays out its elements.
enum class enUIListType {
    Vertical,
    Horizontal,
    /// Rows of elements from left to right that wrap downwards.
    VerticalGrid,
    /// Columns of elements from top to bottom that wrap to the right.
    HorizontalGrid,
};

/// Which point of an element its place positions.
enum class enPivotType { Centre, LeftTop };

/// The place of one element in its list's content, in whole canvas units: x grows to the right
/// from the content's left edge and y upwards from its top edge, so places have y of 0 or less.
struct stRect {
    int m_width = 0;
    int m_height = 0;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
    Vec2 m_center{0};

    /// The place of a `size` element whose top left corner is at `cursor`; both are truncated
    /// toward zero first.
    static stRect At(Vec2 cursor, Vec2 size);
};

/// What the two recycling lists compute alike. `position` is the anchored position of the
/// node that carries the scroll position, `area` the size of the visible area.
namespace ListPlaces {

/// Whether the place touches the visible area; touching edges count.
bool IsVisible(const stRect& place, Vec2 position, Vec2 area);
/// The position at which the place lies whole inside the area, moving as little as it can.
Vec2 ScrollIntoView(const stRect& place, Vec2 position, Vec2 area);
/// `position + offset`, kept from showing past the content's ends on the axes it moves.
Vec2 ClampedMove(Vec2 position, Vec2 offset, Vec2 contentSize, Vec2 area);
/// How far short content is moved to centre it in the area; 0 on an axis that is not moved.
/// Only `Vertical` and `Horizontal`; `bothSides` centres it across the main axis too.
Vec2 CentringOffset(enUIListType type, bool bothSides, Vec2 size, Vec2 area);

}  // namespace ListPlaces

}  // namespace plume
