/*
 * Answers raycasts from a registry of images, either by testing every item or only those listed in
 * the pointer's screen tile. InitializeAllItems fills the registry and, in the tile mode, builds
 * the grid and enters each item by its screen rectangle. The registry owns the items and the tiles
 * hold bare pointers to them, so an item has to leave the grid before it is freed. An item's
 * m_coord records where it is entered, and the update methods rely on it to find the old entries.
 * The two derived classes supply the mode through CurrentTest.
 */
#include "ui/input/tile_raycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_rect.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "ui/input/event_script.h"

namespace plume {

namespace {

int Clamp(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

/// The tile of a pixel coordinate; a size of 0 puts everything into the first.
int TileOf(int pixel, int tileSize) {
    // The clamp catches the pixels left over by the whole-number division as well as points off
    // the screen. A width of 1082 gives tiles of 270, so pixel 1081 would fall into tile 4 and is
    // put into 3; pixel -300 goes into 0.
    return tileSize > 0 ? Clamp(pixel / tileSize, 0, TileRaycaster::TileCount - 1) : 0;
}

}  // namespace

std::unique_ptr<TileRaycaster::Item> TileRaycaster::Item::Create(const Ref<SpriteImage>& image) {
    if (!image) return nullptr;
    auto item = std::make_unique<Item>();
    item->m_image = image;
    Node& node = image->GetNode();
    // An image without a rectangle is still registered, but Raycast2 skips it and CalcItemCoord
    // gives it no tiles.
    if (node.HasRect()) item->m_rectTransform = node;
    return item;
}

void TileRaycaster::Describe(Fields& fields) {
    GraphicRaycaster::Describe(fields);
    fields.Add("ignoreScrollRect", ignoreScrollRect);
}

void TileRaycaster::Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) {
    switch (CurrentTest()) {
        case Test::Engine:
            GraphicRaycaster::Raycast(pointer, results);
            break;
        case Test::Items:
            Raycast2(pointer, results, false);
            break;
        case Test::Tiles:
            Raycast2(pointer, results, true);
            break;
        case Test::None:
            break;
    }
}

void TileRaycaster::Raycast2(const PointerEventData& pointer, std::vector<RaycastResult>& results,
                             bool useTiles) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    // Refreshed first, because the hit test below reads the rectangles of the nodes.
    canvas->ListOwner().Refresh();
    const Vec2 position = pointer.position;
    const Camera* camera = EventCamera();
    Vec2 viewport;
    if (camera) {
        const Rect pixels = camera->PixelRect();
        viewport = (position - pixels.min) / pixels.size;
    } else {
        viewport = position / Vec2(Screen::Size());
    }
    // Positions are scaled so that the camera's area, or the screen without a camera, runs from 0
    // to 1. Both edges count as inside; a pointer beyond them hits nothing.
    if (viewport.x < 0 || viewport.y < 0 || viewport.x > 1 || viewport.y > 1) return;

    m_RaycastResults.clear();
    auto test = [&](const Item& item) {
        const SpriteImage* image = item.m_image.Get();
        if (!image || !item.m_rectTransform) return;
        const Node& node = *item.m_rectTransform;
        // Enabled and active are asked at each raycast, so hiding or showing an image needs no
        // change to the registry.
        if (image->IsEnabled() && node.IsActive() && ScreenRect::Contains(node, position)) {
            m_RaycastResults.push_back(image);
        }
    };
    // Without a grid the tile mode falls back to testing every item. The tile is found from the
    // pixel position, not from the scaled one, to match the pixels that CalcItemCoord uses.
    if (useTiles && !m_tiles.empty()) {
        const int column = TileOf(static_cast<int>(position.x), m_tileSizeX);
        const int row = TileOf(static_cast<int>(position.y), m_tileSizeY);
        for (const Item* item : m_tiles[static_cast<std::size_t>(column + TileCount * row)].items) {
            test(*item);
        }
    } else {
        for (const auto& item : m_allItems) test(*item);
    }
    // Greater depth comes first. Images of equal depth come in no fixed order, as std::sort does
    // not keep the order of equals.
    std::sort(m_RaycastResults.begin(), m_RaycastResults.end(),
              [](const SpriteImage* a, const SpriteImage* b) { return a->Depth() > b->Depth(); });
    for (const SpriteImage* image : m_RaycastResults) AppendResult(*image, results);
}

void TileRaycaster::InitializeAllItems() {
    if (!UsesOwnTest()) return;
    m_allItems.clear();
    for (const Ref<SpriteImage>& image : GetNode().GetComponentsInChildren<SpriteImage>()) {
        if (!IsGameObjectHandleInput(image->GetNode())) continue;
        if (auto item = Item::Create(image)) m_allItems.push_back(std::move(item));
    }
    if (!UsesTiles()) return;
    // The tile size must be known before any item is placed: while it is 0, TileOf would put every
    // item into the first tile.
    InitTiles();
    PlaceCanvas();
    for (const auto& item : m_allItems) {
        CalcItemCoord(item->m_coord, *item);
        AddToTileList(*item);
    }
}

void TileRaycaster::InitTiles() {
    if (!m_tiles.empty()) return;
    // Tiles lie row by row, so column 2 of row 1 has index 2 + 4 * 1 = 6. A screen of 1920 by 1080
    // gives tiles of 480 by 270.
    m_tiles.assign(TileCount * TileCount, Tile{});
    m_screenWidth = Screen::Width();
    m_screenHeight = Screen::Height();
    m_tileSizeX = m_screenWidth / TileCount;
    m_tileSizeY = m_screenHeight / TileCount;
}

// Takes the upright box around the corners, so a turned rectangle may be entered in tiles that it
// does not touch; the exact test in Raycast2 sorts that out. With tiles 480 wide, corners from 400
// to 1000 lie in columns 0 to 2, which gives x = 0 and numX = 3. A rectangle wholly off the screen
// is entered in the tiles at the nearest edge.
void TileRaycaster::CalcItemCoord(Coord& coord, const Item& item) const {
    if (!item.m_rectTransform) {
        coord = Coord::Invalid();
        return;
    }
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::min();
    for (const Vec2 corner : ScreenRect::Corners(*item.m_rectTransform)) {
        const int x = static_cast<int>(std::trunc(corner.x));
        const int y = static_cast<int>(std::trunc(corner.y));
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    coord.x = TileOf(minX, m_tileSizeX);
    coord.numX = TileOf(maxX, m_tileSizeX) + 1 - coord.x;
    coord.y = TileOf(minY, m_tileSizeY);
    coord.numY = TileOf(maxY, m_tileSizeY) + 1 - coord.y;
}

// The item must not be in the grid already, or it would be listed twice and reported twice for one
// pointer. An invalid coord has counts of 0, so the loops do not run and its -1 is never used as
// an index. The stored pointer stays good when m_allItems grows, since each item is allocated on
// its own.
void TileRaycaster::AddToTileList(Item& item) {
    if (m_tiles.empty()) return;
    const Coord& at = item.m_coord;
    for (int column = at.x; column < at.x + at.numX; ++column) {
        for (int row = at.y; row < at.y + at.numY; ++row) {
            m_tiles[static_cast<std::size_t>(column + TileCount * row)].items.push_back(&item);
        }
    }
}

// Looks only in the tiles named by m_coord, so this must run before the coord is calculated anew;
// otherwise old entries would stay behind. The coord is made invalid at the end, which turns a
// second call into a no-op.
void TileRaycaster::RemoveFromTileList(Item& item) {
    const Coord& at = item.m_coord;
    if (at.x < 0 || at.y < 0 || m_tiles.empty()) return;
    for (int column = at.x; column < at.x + at.numX; ++column) {
        for (int row = at.y; row < at.y + at.numY; ++row) {
            auto& items = m_tiles[static_cast<std::size_t>(column + TileCount * row)].items;
            const auto found = std::find(items.begin(), items.end(), &item);
            if (found != items.end()) items.erase(found);
        }
    }
    item.m_coord = Coord::Invalid();
}

void TileRaycaster::PlaceCanvas() {
    // Screen rectangles hold once the canvas has placed its node, which it may not have done yet
    // in the frame in which it appeared.
    if (Canvas* canvas = GetCanvas()) canvas->ListOwner().Refresh();
}

void TileRaycaster::UpdateTiles() {
    if (!UsesTiles()) return;
    PlaceCanvas();
    for (const auto& item : m_allItems) {
        Coord fresh;
        CalcItemCoord(fresh, *item);
        // An item that moved within the same tiles keeps its entries, since the grid stores no
        // exact positions.
        if (fresh == item->m_coord) continue;
        RemoveFromTileList(*item);
        item->m_coord = fresh;
        AddToTileList(*item);
    }
}

void TileRaycaster::UpdateTiles_Editor() {
    if (m_tiles.empty() || !UsesTiles()) return;
    if (Screen::Width() == m_screenWidth && Screen::Height() == m_screenHeight) return;
    m_screenWidth = Screen::Width();
    m_screenHeight = Screen::Height();
    m_tileSizeX = m_screenWidth / TileCount;
    m_tileSizeY = m_screenHeight / TileCount;
    // The lists are emptied as a whole because each item gets new coords for the new tile size,
    // and entries made under the old size must not remain.
    for (Tile& tile : m_tiles) tile.items.clear();
    PlaceCanvas();
    for (const auto& item : m_allItems) {
        CalcItemCoord(item->m_coord, *item);
        AddToTileList(*item);
    }
}

// A CUIEventScript on the node itself is enough, whatever ignoreScrollRect says; that setting
// decides only about nodes that have a scroll view and no such script.
bool TileRaycaster::IsGameObjectHandleInput(const Node& go) const {
    if (go.GetComponent<CUIEventScript>()) return true;
    if (ignoreScrollRect) return false;
    return static_cast<bool>(go.GetComponent<ScrollRect>());
}

TileRaycaster::Item* TileRaycaster::FindItem(const SpriteImage& image) const {
    for (const auto& item : m_allItems) {
        if (item->m_image.Get() == &image) return item.get();
    }
    return nullptr;
}

// Reaches the images below the node as well, and registers those not yet known. It takes nothing
// out: an image whose node no longer takes input keeps its item.
void TileRaycaster::RefreshGameObject(const Ref<Node>& go) {
    if (!go || !UsesOwnTest()) return;
    for (const Ref<SpriteImage>& image : go->GetComponentsInChildren<SpriteImage>()) {
        if (IsGameObjectHandleInput(image->GetNode())) RefreshItem(image);
    }
}

void TileRaycaster::RefreshItem(const Ref<SpriteImage>& image) {
    if (!image) return;
    Item* item = FindItem(*image);
    if (!item) {
        m_allItems.push_back(Item::Create(image));
        item = m_allItems.back().get();
    } else if (!UsesTiles()) {
        // Without tiles a known item has nothing to bring up to date, as its rectangle is read at
        // each raycast.
        return;
    } else {
        RemoveFromTileList(*item);
    }
    if (UsesTiles()) {
        PlaceCanvas();
        CalcItemCoord(item->m_coord, *item);
        AddToTileList(*item);
    }
}

// Takes out the node's own image and not those of its children. The node must still count as
// taking input, so this has to be called before its CUIEventScript is removed; RemoveItem has no
// such condition.
void TileRaycaster::RemoveGameObject(const Ref<Node>& go) {
    if (!go) return;
    const Ref<SpriteImage> image = go->GetComponent<SpriteImage>();
    if (image && IsGameObjectHandleInput(*go)) RemoveItem(image);
}

void TileRaycaster::RemoveItem(const Ref<SpriteImage>& image) {
    if (!image) return;
    Item* item = FindItem(*image);
    if (!item) return;
    // Must come before the erase, which frees the item while the tiles would still point to it.
    if (UsesTiles()) RemoveFromTileList(*item);
    std::erase_if(m_allItems, [item](const auto& held) { return held.get() == item; });
}

void TileRaycaster::Destroyed() {
    m_allItems.clear();
    m_RaycastResults.clear();
    m_tiles.clear();
}

void OrvelGraphicRaycaster::Describe(Fields& fields) {
    TileRaycaster::Describe(fields);
    fields.AddEnum("raycastMode", raycastMode, {"Vantor", "Orvel", "Orvel_tile"});
}

TileRaycaster::Test OrvelGraphicRaycaster::CurrentTest() const {
    switch (raycastMode) {
        case RaycastMode::Vantor:
            return Test::Engine;
        case RaycastMode::Orvel:
            return Test::Items;
        case RaycastMode::Orvel_tile:
            return Test::Tiles;
    }
    // Reached only with a value outside the enumerators, for which Raycast adds no results.
    return Test::None;
}

// With Vantor set, InitializeAllItems returns at once and the registry stays empty although
// m_isInitialized becomes true. After a later change to one of the other modes, InitializeAllItems
// has to be called again to collect the images.
void OrvelGraphicRaycaster::Started() {
    InitializeAllItems();
    m_isInitialized = true;
}

void GameGraphicRaycaster::Describe(Fields& fields) {
    TileRaycaster::Describe(fields);
    fields.AddEnum("raycastMode", raycastMode, {"Vantor", "Game", "Game_tile"});
}

// Read anew at each question, so a changed raycastMode takes effect at the next raycast, but it
// does not by itself collect images or build the grid.
TileRaycaster::Test GameGraphicRaycaster::CurrentTest() const {
    switch (raycastMode) {
        case RaycastMode::Vantor:
            return Test::Engine;
        case RaycastMode::Game:
            return Test::Items;
        case RaycastMode::Game_tile:
            return Test::Tiles;
    }
    return Test::None;
}

}  // namespace plume
