/*
 * Turns layout cursors and element sizes into whole-unit places, and works out scroll positions
 * from those places without keeping state. A recycling list builds a place with `At`, then passes
 * it back with the scroll position to test visibility or find a target. Adding the position to a
 * place gives view coordinates, in which the area spans 0 to `area.x` across and 0 to `-area.y`
 * downwards.
 */
#include "ui/lists/list_place.h"

namespace plume {

stRect stRect::At(Vec2 cursor, Vec2 size) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const int left = static_cast<int>(cursor.x);
    const int top = static_cast<int>(cursor.y);
    stRect place;
    place.m_width = width;
    place.m_height = height;
    place.m_left = left;
    place.m_right = left + width;
    place.m_top = top;
    place.m_bottom = top - height;
    place.m_center = {static_cast<float>(left) + static_cast<float>(width) / 2,
                      static_cast<float>(top) - static_cast<float>(height) / 2};
    return place;
}

namespace ListPlaces {

bool IsVisible(const stRect& place, Vec2 position, Vec2 area) {
    const float x = position.x + static_cast<float>(place.m_left);
    const float y = position.y + static_cast<float>(place.m_top);
    return x + static_cast<float>(place.m_width) >= 0 && x <= area.x &&
           y - static_cast<float>(place.m_height) <= 0 && y >= -area.y;
}

// Each axis moves by its overhang alone: a place with top -300 and height 50, at position 0 in an
// area 200 high, ends at -350, so y becomes 150.
Vec2 ScrollIntoView(const stRect& place, Vec2 position, Vec2 area) {
    const float left = position.x + static_cast<float>(place.m_left);
    const float top = position.y + static_cast<float>(place.m_top);
    const auto width = static_cast<float>(place.m_width);
    const auto height = static_cast<float>(place.m_height);
    Vec2 move{0};
    if (left < 0) {
        move.x = -left;
    } else if (left + width > area.x) {
        move.x = area.x - (left + width);
    }
    if (top > 0) {
        move.y = -top;
    } else if (top - height < -area.y) {
        move.y = -area.y - (top - height);
    }
    return position + move;
}

Vec2 ClampedMove(Vec2 position, Vec2 offset, Vec2 contentSize, Vec2 area) {
    Vec2 moved = position + offset;
    // An axis without an offset is left alone, so a centring position on it survives.
    if (offset.x != 0) {
        if (moved.x > 0) {
            moved.x = 0;
        } else if (moved.x + contentSize.x < area.x) {
            moved.x = area.x - contentSize.x;
        }
    }
    // y has the opposite sign to x: it runs from 0 up, so content 500 high in an area of 200 stops
    // at 300.
    if (offset.y != 0) {
        if (moved.y < 0) {
            moved.y = 0;
        } else if (moved.y + area.y > contentSize.y) {
            moved.y = contentSize.y - area.y;
        }
    }
    return moved;
}

Vec2 CentringOffset(enUIListType type, bool bothSides, Vec2 size, Vec2 area) {
    Vec2 offset{0};
    if (type == enUIListType::Vertical && size.y < area.y) {
        // Negative moves down: content 100 high in an area of 300 gives -100, leaving 100 above
        // and below.
        offset.y = (size.y - area.y) / 2;
        if (bothSides) offset.x = (area.x - size.x) / 2;
    } else if (type == enUIListType::Horizontal && size.x < area.x) {
        offset.x = (area.x - size.x) / 2;
        if (bothSides) offset.y = (size.y - area.y) / 2;
    }
    return offset;
}

}  // namespace ListPlaces

}  // namespace plume
