#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/canvas/graphic_raycaster.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace plume {

class SpriteImage;

/// A form canvas's raycaster that, in its own modes, tests only the images that take input: those
/// on nodes with a `CUIEventScript` (and, if told so, a scroll view), collected once before its
/// first frame. In the tile mode it sorts them into a 4 by 4 grid of screen tiles, so that a
/// pointer is tested only against the images over its own tile. Everything else on the canvas is
/// out of its sight, whatever its raycast-target setting; a form whose buttons use plain click
/// listeners needs the engine's own test (mode 0) instead.
///
/// The registry does not follow later changes of the tree unless `RefreshGameObject`,
/// `RefreshItem`, `RemoveGameObject` or `RemoveItem` is called. The base of
/// `OrvelGraphicRaycaster` and `GameGraphicRaycaster`. Main thread only.
class TileRaycaster : public GraphicRaycaster {
public:
    /// Tiles along each side of the screen.
    static constexpr int TileCount = 4;

    /// The tiles an item covers: the first column and row, and how many of each.
    struct Coord {
        int x = -1;
        int y = -1;
        int numX = 0;
        int numY = 0;

        static constexpr Coord Invalid() { return {}; }
        bool IsValid() const { return x >= 0 && y >= 0; }
        bool Equals(const Coord& r) const { return *this == r; }
        bool operator==(const Coord&) const = default;
    };

    /// One registered image.
    struct Item {
        Ref<SpriteImage> m_image;
        /// Empty when the image's node has no rectangle.
        Ref<Node> m_rectTransform;
        Coord m_coord;

        /// None for no image.
        static std::unique_ptr<Item> Create(const Ref<SpriteImage>& image);
    };

    struct Tile {
        std::vector<Item*> items;
    };

    /// Whether images on nodes with a scroll view are left out.
    bool ignoreScrollRect = true;

    void Raycast(const PointerEventData& pointer, std::vector<RaycastResult>& results) override;
    /// The framework's hit test over the registered images, the topmost first.
    void Raycast2(const PointerEventData& pointer, std::vector<RaycastResult>& results,
                  bool useTiles);

    /// Collects the images anew, in the own modes only.
    void InitializeAllItems();
    /// Makes the grid for the screen as it is now, unless there is one.
    void InitTiles();
    void CalcItemCoord(Coord& coord, const Item& item) const;
    void AddToTileList(Item& item);
    void RemoveFromTileList(Item& item);
    /// Puts the items that moved into their new tiles, with the tile size of the start.
    void UpdateTiles();

    /// Whether images on the node are registered.
    bool IsGameObjectHandleInput(const Node& go) const;
    void RefreshGameObject(const Ref<Node>& go);
    void RefreshItem(const Ref<SpriteImage>& image);
    void RemoveGameObject(const Ref<Node>& go);
    void RemoveItem(const Ref<SpriteImage>& image);

    const std::vector<std::unique_ptr<Item>>& Items() const { return m_allItems; }
    /// The grid; empty outside the tile mode.
    const std::vector<Tile>& Tiles() const { return m_tiles; }
    IVec2 TileSize() const { return {m_tileSizeX, m_tileSizeY}; }

    void Describe(Fields& fields) override;

protected:
    enum class Test { Engine, Items, Tiles, None };
    /// How the current mode tests.
    virtual Test CurrentTest() const = 0;

    void Destroyed() override;

    /// Re-tiles from scratch when the screen has changed size, in the tile mode.
    void UpdateTiles_Editor();

private:
    bool UsesOwnTest() const {
        return CurrentTest() == Test::Items || CurrentTest() == Test::Tiles;
    }
    bool UsesTiles() const { return CurrentTest() == Test::Tiles; }
    void PlaceCanvas();
    Item* FindItem(const SpriteImage& image) const;

    std::vector<std::unique_ptr<Item>> m_allItems;
    std::vector<Tile> m_tiles;
    int m_tileSizeX = 0;
    int m_tileSizeY = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    std::vector<const SpriteImage*> m_RaycastResults;
};

/// The form canvases' raycaster. Modes: `Vantor` tests every graphic as the engine does,
/// `Orvel` tests the registered images, `Orvel_tile` only those of the pointer's tile. Its form
/// asks it to re-tile after a change of render mode or screen.
class OrvelGraphicRaycaster final : public TileRaycaster {
public:
    static constexpr std::string_view kTypeName = "OrvelGraphicRaycaster";

    enum class RaycastMode { Vantor, Orvel, Orvel_tile };
    RaycastMode raycastMode = RaycastMode::Orvel;

    /// Whether the images have been collected; in every mode, before the first frame.
    bool IsInitialized() const { return m_isInitialized; }
    bool IsUseOrvelMode() const {
        return raycastMode == RaycastMode::Orvel || raycastMode == RaycastMode::Orvel_tile;
    }

    void Describe(Fields& fields) override;

protected:
    Test CurrentTest() const override;
    void Started() override;

private:
    bool m_isInitialized = false;
};

/// The twin of `OrvelGraphicRaycaster` under other mode names, which also re-tiles by itself
/// whenever the screen changes size. No form links to it.
class GameGraphicRaycaster final : public TileRaycaster {
public:
    static constexpr std::string_view kTypeName = "GameGraphicRaycaster";

    enum class RaycastMode { Vantor, Game, Game_tile };
    RaycastMode raycastMode = RaycastMode::Game;

    /// Its name for the framework's hit test.
    void CustomRaycast(const PointerEventData& pointer, std::vector<RaycastResult>& results,
                       bool useTiles) {
        Raycast2(pointer, results, useTiles);
    }

    void Describe(Fields& fields) override;

protected:
    Test CurrentTest() const override;
    void Started() override { InitializeAllItems(); }
    void Tick() override { UpdateTiles_Editor(); }
};

}  // namespace plume
