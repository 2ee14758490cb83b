#include "bake/atlases/atlas_packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/failure.h"

namespace plume::bake {

namespace {

/// Pixels each way: a smaller page would save nothing worth its own texture.
constexpr int kSmallestPage = 64;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// One page being filled: it keeps the largest free rectangles, which may overlap one another,
/// and puts each cell where it leaves the shortest leftover side.
class FreeSpace {
public:
    explicit FreeSpace(IVec2 size) : m_free{{0, 0, size.x, size.y}} {}

    std::optional<PixelRect> Take(IVec2 cell) {
        const PixelRect* best = nullptr;
        int bestShort = 0;
        int bestLong = 0;
        for (const PixelRect& space : m_free) {
            if (space.width < cell.x || space.height < cell.y) continue;
            const int shortSide = std::min(space.width - cell.x, space.height - cell.y);
            const int longSide = std::max(space.width - cell.x, space.height - cell.y);
            if (!best || shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                best = &space;
                bestShort = shortSide;
                bestLong = longSide;
            }
        }
        if (!best) return std::nullopt;
        const PixelRect taken{best->x, best->y, cell.x, cell.y};
        Split(taken);
        return taken;
    }

private:
    void Split(const PixelRect& taken) {
        std::vector<PixelRect> next;
        for (const PixelRect& space : m_free) {
            if (!Overlap(space, taken)) {
                next.push_back(space);
                continue;
            }
            const int spaceRight = space.x + space.width;
            const int spaceBottom = space.y + space.height;
            const int takenRight = taken.x + taken.width;
            const int takenBottom = taken.y + taken.height;
            if (taken.x > space.x)
                next.push_back({space.x, space.y, taken.x - space.x, space.height});
            if (takenRight < spaceRight) {
                next.push_back({takenRight, space.y, spaceRight - takenRight, space.height});
            }
            if (taken.y > space.y)
                next.push_back({space.x, space.y, space.width, taken.y - space.y});
            if (takenBottom < spaceBottom) {
                next.push_back({space.x, takenBottom, space.width, spaceBottom - takenBottom});
            }
        }
        // A free rectangle inside another adds nothing.
        m_free.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j) {
                if (i == j || !Contains(next[j], next[i])) continue;
                // Of two equal rectangles, the first stays.
                inside = !(next[i] == next[j]) || j < i;
            }
            if (!inside) m_free.push_back(next[i]);
        }
    }

    std::vector<PixelRect> m_free;
};

IVec2 CellOf(IVec2 size, const PackRules& rules) {
    return size + IVec2(2 * rules.extrusion + rules.padding);
}

/// Page sizes from the smallest up; of equal areas, the squarer first, then the wider.
std::vector<IVec2> PageSizes(int largest) {
    std::vector<IVec2> sizes;
    for (int width = kSmallestPage; width <= largest; width *= 2) {
        for (int height = kSmallestPage; height <= largest; height *= 2)
            sizes.push_back({width, height});
    }
    const auto squareness = [](IVec2 size) {
        return std::max(size.x, size.y) / std::min(size.x, size.y);
    };
    std::stable_sort(sizes.begin(), sizes.end(), [&](IVec2 a, IVec2 b) {
        const long areaA = long{a.x} * a.y;
        const long areaB = long{b.x} * b.y;
        if (areaA != areaB) return areaA < areaB;
        if (squareness(a) != squareness(b)) return squareness(a) < squareness(b);
        return a.x > b.x;
    });
    return sizes;
}

/// Places as many of `order` as fit on a page of `size`, in turn; answers their cells by index.
std::vector<std::optional<PixelRect>> Fill(IVec2 size, std::span<const std::size_t> order,
                                           std::span<const IVec2> sizes, const PackRules& rules) {
    // The padding after the last cell of a row or column may hang over the page's edge.
    FreeSpace space(size + IVec2(rules.padding));
    std::vector<std::optional<PixelRect>> cells(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        cells[i] = space.Take(CellOf(sizes[order[i]], rules));
    }
    return cells;
}

}  // namespace

bool FitsOnPage(IVec2 size, const PackRules& rules) {
    const IVec2 cell = CellOf(size, rules) - IVec2(rules.padding);
    return size.x > 0 && size.y > 0 && cell.x <= rules.maxPageSize && cell.y <= rules.maxPageSize;
}

PackedAtlas PackSprites(std::span<const IVec2> sizes, const PackRules& rules) {
    for (const IVec2 size : sizes) Expect(FitsOnPage(size, rules), "a packed sprite fits a page");

    // Large first, so that the small fill the gaps.
    std::vector<std::size_t> waiting(sizes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    std::stable_sort(waiting.begin(), waiting.end(), [&](std::size_t a, std::size_t b) {
        const int sideA = std::max(sizes[a].x, sizes[a].y);
        const int sideB = std::max(sizes[b].x, sizes[b].y);
        if (sideA != sideB) return sideA > sideB;
        return sizes[a].x * sizes[a].y > sizes[b].x * sizes[b].y;
    });

    PackedAtlas atlas;
    atlas.placements.resize(sizes.size());
    const std::vector<IVec2> pageSizes = PageSizes(rules.maxPageSize);
    while (!waiting.empty()) {
        long area = 0;
        for (const std::size_t index : waiting) {
            const IVec2 cell = CellOf(sizes[index], rules);
            area += long{cell.x} * cell.y;
        }
        // The smallest page that holds all that is left, else the largest, filled as far as it
        // goes.
        IVec2 chosen = pageSizes.back();
        std::vector<std::optional<PixelRect>> cells;
        for (const IVec2 size : pageSizes) {
            if (long{size.x + rules.padding} * (size.y + rules.padding) < area) continue;
            cells = Fill(size, waiting, sizes, rules);
            if (std::all_of(cells.begin(), cells.end(),
                            [](const auto& cell) { return cell.has_value(); })) {
                chosen = size;
                break;
            }
            cells.clear();
        }
        if (cells.empty()) cells = Fill(chosen, waiting, sizes, rules);

        const int page = static_cast<int>(atlas.pageSizes.size());
        atlas.pageSizes.push_back(chosen);
        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const std::size_t index = waiting[i];
            if (!cells[i]) {
                left.push_back(index);
                continue;
            }
            atlas.placements[index] = {
                page,
                {cells[i]->x + rules.extrusion, cells[i]->y + rules.extrusion, sizes[index].x,
                 sizes[index].y}};
        }
        waiting = std::move(left);
    }
    return atlas;
}

}  // namespace plume::bake
