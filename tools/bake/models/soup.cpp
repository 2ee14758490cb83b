/*
 * Builds, measures, shades, cuts and moves loose triangles, each with its own three positions and
 * normals. No vertices are shared, so neighbours are known only by where their corners lie:
 * normals are gathered through rounded positions, and both cuts work on an edge from the same end
 * in either triangle. Winding decides which way a triangle faces, so code that reverses it moves
 * the normals along with the corners.
 */
#include "bake/models/soup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace plume::bake {

namespace {

/// Corners this close are one corner of the surface.
constexpr float kWeldUnit = 1e-4F;

using CornerKey = std::tuple<long, long, long>;

// Corners match when they round to the same cell of the grid: 0.50002 and 0.50004 both give 5000.
CornerKey KeyOf(Vec3 point) {
    return {std::lround(point.x / kWeldUnit), std::lround(point.y / kWeldUnit),
            std::lround(point.z / kWeldUnit)};
}

// A triangle without area has no direction, and kUp stands in to avoid dividing by zero.
Vec3 FaceNormal(const SoupTriangle& triangle) {
    const Vec3 cross = glm::cross(triangle.position[1] - triangle.position[0],
                                  triangle.position[2] - triangle.position[0]);
    const float length = glm::length(cross);
    return length > 0 ? cross / length : kUp;
}

bool Before(Vec3 a, Vec3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

}  // namespace

void AddTriangle(Soup& soup, Vec3 a, Vec3 b, Vec3 c) {
    // The cross product's length is twice the triangle's area. Slivers are dropped here because
    // dividing by so small a length would give an unreliable normal.
    const float area = glm::length(glm::cross(b - a, c - a));
    if (area < 1e-9F) return;
    SoupTriangle triangle;
    triangle.position = {a, b, c};
    const Vec3 normal = glm::cross(b - a, c - a) / area;
    triangle.normal = {normal, normal, normal};
    soup.push_back(triangle);
}

float SignedVolume(const Soup& soup) {
    if (soup.empty()) return 0;
    // Sums the tetrahedra from one point to each triangle, positive where the triangle winds
    // anticlockwise as seen from outside. For a closed surface the point does not matter, but one
    // on the surface keeps the terms small and the rounding low.
    const Vec3 origin = soup.front().position[0];
    double volume = 0;
    for (const SoupTriangle& t : soup) {
        volume += glm::dot(t.position[0] - origin,
                           glm::cross(t.position[1] - origin, t.position[2] - origin));
    }
    return static_cast<float>(volume / 6);
}

void Flip(Soup& soup) {
    for (SoupTriangle& t : soup) {
        std::swap(t.position[1], t.position[2]);
        std::swap(t.normal[1], t.normal[2]);
        for (Vec3& n : t.normal) n = -n;
    }
}

// Faces that meet at a corner are blended only if they lie within the crease angle of the face
// being shaded, so sharper edges stay hard. The comparison is with that face and not from
// neighbour to neighbour: with a crease of 40 degrees, faces 60 degrees apart do not mix even if
// one between them is near both.
void ComputeNormals(Soup& soup, float creaseDegrees) {
    const float threshold = std::cos(glm::radians(creaseDegrees));
    std::vector<Vec3> faces(soup.size());
    std::map<CornerKey, std::vector<std::size_t>> around;
    for (std::size_t i = 0; i < soup.size(); ++i) {
        faces[i] = FaceNormal(soup[i]);
        for (const Vec3& p : soup[i].position) around[KeyOf(p)].push_back(i);
    }
    for (std::size_t i = 0; i < soup.size(); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 p = soup[i].position[corner];
            Vec3 sum{0};
            for (std::size_t other : around[KeyOf(p)]) {
                if (glm::dot(faces[other], faces[i]) < threshold) continue;
                // Weighted by the face's angle at the corner, so that slicing a face changes
                // nothing.
                const SoupTriangle& t = soup[other];
                // Finds which corner of the other triangle lies here, by the least distance, since
                // welded corners need not be exactly equal.
                int k = 0;
                float best = 1e30F;
                for (int c = 0; c < 3; ++c) {
                    const float d = glm::length(t.position[c] - p);
                    if (d < best) {
                        best = d;
                        k = c;
                    }
                }
                const Vec3 e1 = glm::normalize(t.position[(k + 1) % 3] - t.position[k]);
                const Vec3 e2 = glm::normalize(t.position[(k + 2) % 3] - t.position[k]);
                // Rounding can take the dot product just past 1, where acos gives no number.
                const float angle = std::acos(std::clamp(glm::dot(e1, e2), -1.0F, 1.0F));
                sum += faces[other] * angle;
            }
            const float length = glm::length(sum);
            soup[i].normal[corner] = length > 1e-9F ? sum / length : faces[i];
        }
    }
}

// Splits the triangles that cross the plane and keeps the pieces on both sides; the others pass
// through unchanged.
void CutByPlane(Soup& soup, Vec3 normal, float distance) {
    constexpr float kOnPlane = 1e-6F;
    Soup result;
    result.reserve(soup.size());
    for (const SoupTriangle& t : soup) {
        std::array<float, 3> side{};
        bool above = false;
        bool below = false;
        for (int i = 0; i < 3; ++i) {
            side[i] = glm::dot(normal, t.position[i]) - distance;
            if (side[i] > kOnPlane) above = true;
            if (side[i] < -kOnPlane) below = true;
        }
        if (!above || !below) {
            result.push_back(t);
            continue;
        }
        // The corner alone on its side, then the other two in winding order.
        int lone = 0;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const int k = (i + 2) % 3;
            const bool iAbove = side[i] > 0;
            if (iAbove != (side[j] > 0) && iAbove != (side[k] > 0)) lone = i;
        }
        const auto cut = [&](int from, int to) {
            // From the lesser end, so that both triangles of an edge cut it alike.
            int a = from;
            int b = to;
            if (Before(t.position[b], t.position[a])) std::swap(a, b);
            // The two ends lie on opposite sides, so the divisor is not zero. Distances of 3 and
            // -1 put the cut at 3 / 4 of the way from a to b.
            const float s = side[a] / (side[a] - side[b]);
            const Vec3 position = Lerp(t.position[a], t.position[b], s);
            Vec3 n = Lerp(t.normal[a], t.normal[b], s);
            const float length = glm::length(n);
            n = length > 1e-9F ? n / length : t.normal[a];
            return std::pair{position, n};
        };
        const int j = (lone + 1) % 3;
        const int k = (lone + 2) % 3;
        const auto [pj, nj] = cut(lone, j);
        const auto [pk, nk] = cut(lone, k);
        const auto add = [&](Vec3 a, Vec3 na, Vec3 b, Vec3 nb, Vec3 c, Vec3 nc) {
            if (glm::length(glm::cross(b - a, c - a)) < 1e-10F) return;
            // Starting from a copy carries over whatever else the triangle holds besides positions
            // and normals.
            SoupTriangle piece = t;
            piece.position = {a, b, c};
            piece.normal = {na, nb, nc};
            result.push_back(piece);
        };
        // The tip, then the remaining four-sided piece as two triangles, all in the winding of the
        // original.
        add(t.position[lone], t.normal[lone], pj, nj, pk, nk);
        add(pj, nj, t.position[j], t.normal[j], t.position[k], t.normal[k]);
        add(pj, nj, t.position[k], t.normal[k], pk, nk);
    }
    soup = std::move(result);
}

// Cuts by many parallel planes in one pass and keeps all the pieces. The distances must ascend,
// because neighbouring entries become the bounds of a slab. A triangle with corners at 0, 0 and 3,
// cut at 1 and 2, becomes two quads and a tip, five triangles in all.
void CutBySlabs(Soup& soup, Vec3 normal, const std::vector<float>& distances) {
    if (distances.empty()) return;
    struct Point {
        Vec3 position;
        Vec3 normal;
        float along;
    };
    Soup result;
    result.reserve(soup.size() * 2);
    for (const SoupTriangle& t : soup) {
        std::array<float, 3> along{};
        for (int i = 0; i < 3; ++i) along[i] = glm::dot(normal, t.position[i]);
        const float low = std::min({along[0], along[1], along[2]});
        const float high = std::max({along[0], along[1], along[2]});
        // The planes that pass through the triangle.
        std::vector<float> inside;
        for (float d : distances) {
            if (d > low + 1e-6F && d < high - 1e-6F) inside.push_back(d);
        }
        if (inside.empty()) {
            result.push_back(t);
            continue;
        }
        // Each corner, and after it where its edge meets the planes, in order along the edge.
        // Points on an edge are found from its lesser end, as the neighbour finds them.
        std::vector<Point> ring;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            ring.push_back({t.position[i], t.normal[i], along[i]});
            int a = i;
            int b = j;
            if (Before(t.position[b], t.position[a])) std::swap(a, b);
            std::vector<Point> cuts;
            for (float d : inside) {
                // An edge that only touches the plane gets no cut, as its corner is in the ring
                // already.
                if ((along[a] - d) * (along[b] - d) >= 0) continue;
                const float s = (d - along[a]) / (along[b] - along[a]);
                const Vec3 n = Lerp(t.normal[a], t.normal[b], s);
                const float length = glm::length(n);
                cuts.push_back({Lerp(t.position[a], t.position[b], s),
                                length > 1e-9F ? n / length : t.normal[a], d});
            }
            // From corner i towards corner j.
            std::sort(cuts.begin(), cuts.end(), [&](const Point& x, const Point& y) {
                return (x.along - along[i]) * (x.along - along[i]) <
                       (y.along - along[i]) * (y.along - along[i]);
            });
            ring.insert(ring.end(), cuts.begin(), cuts.end());
        }
        // One convex piece for each slab, fanned from its first point.
        std::vector<float> edges{-1e30F};
        edges.insert(edges.end(), inside.begin(), inside.end());
        edges.push_back(1e30F);
        for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
            std::vector<const Point*> piece;
            for (const Point& p : ring) {
                // A point on a plane belongs to the slabs on both sides of it, so neighbouring
                // pieces share their edge. Taking points in ring order keeps the winding.
                if (p.along >= edges[k] - 1e-6F && p.along <= edges[k + 1] + 1e-6F)
                    piece.push_back(&p);
            }
            for (std::size_t m = 1; m + 1 < piece.size(); ++m) {
                const Point& a = *piece[0];
                const Point& b = *piece[m];
                const Point& c = *piece[m + 1];
                if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) <
                    1e-10F) {
                    continue;
                }
                SoupTriangle part = t;
                part.position = {a.position, b.position, c.position};
                part.normal = {a.normal, b.normal, c.normal};
                result.push_back(part);
            }
        }
    }
    soup = std::move(result);
}

void Transform(Soup& soup, const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling, so
    // the matrix must be invertible.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (SoupTriangle& t : soup) {
        for (int i = 0; i < 3; ++i) {
            t.position[i] = Vec3(matrix * Vec4(t.position[i], 1));
            t.normal[i] = glm::normalize(normals * t.normal[i]);
        }
        // Mirroring reverses the winding, and swapping two corners restores it. The normals are
        // swapped but not negated, unlike in Flip, because the matrix has already turned them.
        if (mirrors) {
            std::swap(t.position[1], t.position[2]);
            std::swap(t.normal[1], t.normal[2]);
        }
    }
}

// Finds the farthest hit ahead of the origin, from either side of a triangle, or nothing if the
// ray misses. Distances are in lengths of `direction`, which need not be a unit vector.
std::optional<SoupHit> LastHit(const Soup& soup, Vec3 origin, Vec3 direction) {
    std::optional<SoupHit> last;
    for (const SoupTriangle& t : soup) {
        // Möller and Trumbore.
        const Vec3 e1 = t.position[1] - t.position[0];
        const Vec3 e2 = t.position[2] - t.position[0];
        const Vec3 p = glm::cross(direction, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-12F) continue;
        const Vec3 s = origin - t.position[0];
        // u and v are the weights of corners 1 and 2, and corner 0 has the rest; a negative weight
        // means the ray passes outside. The same weights blend the normals below.
        const float u = glm::dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(direction, q) / det;
        if (v < 0 || u + v > 1) continue;
        const float distance = glm::dot(e2, q) / det;
        if (distance <= 0 || (last && last->distance >= distance)) continue;
        const Vec3 n = t.normal[0] * (1 - u - v) + t.normal[1] * u + t.normal[2] * v;
        last = SoupHit{distance, glm::normalize(n)};
    }
    return last;
}

}  // namespace plume::bake
