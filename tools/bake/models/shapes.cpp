/*
 * Turns a recipe part into a soup of triangles. MakeShape picks a builder by shape kind; most
 * builders make rings of points, by spinning a profile about the y axis, stacking insets of an
 * outline along z or following a path, and Stitch joins ring to ring. That works only if rings
 * have equal counts and matching starting points. AddTriangle drops triangles with almost no area,
 * so builders may let rings coincide or shrink to a point. At the end MakeShape rejects an empty
 * soup and flips one whose signed volume is negative.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/failure.h"

namespace plume::bake {

namespace {

using Ring = std::vector<Vec3>;

// The curve is at p1 for t = 0 and at p2 for t = 1; p0 and p3 only shape the slopes. The slope at
// p1 is half of p2 - p0, so spans that share a point meet there without a kink.
template <class V>
V CatmullRom(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5F * ((2.0F * p1) + (-p0 + p2) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                   (-p0 + 3.0F * p1 - 3.0F * p2 + p3) * t3);
}

// A span yields `steps` points from its start and leaves its end to the next span, so that no
// point comes twice. A closed loop of n points gives n * steps; an open line of three or more
// gives (n - 1) * steps + 1. With two steps, five open points become nine.
template <class V>
std::vector<V> Smooth(const std::vector<V>& points, int steps, bool closed) {
    const int n = static_cast<int>(points.size());
    if (n < 3 && !closed) return points;
    const auto at = [&](int i) {
        // The second % is for negative numbers: with n = 5, i = -1 gives -1 and then 4.
        if (closed) return points[static_cast<std::size_t>((i % n + n) % n)];
        // Past an open end the missing neighbour is the second point mirrored in the end point, so
        // the curve leaves the end in the direction of its first span.
        if (i < 0) return points[0] * 2.0F - points[1];
        if (i >= n)
            return points[static_cast<std::size_t>(n - 1)] * 2.0F -
                   points[static_cast<std::size_t>(n - 2)];
        return points[static_cast<std::size_t>(i)];
    };
    std::vector<V> result;
    const int spans = closed ? n : n - 1;
    for (int i = 0; i < spans; ++i) {
        for (int s = 0; s < steps; ++s) {
            result.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2),
                                        static_cast<float>(s) / static_cast<float>(steps)));
        }
    }
    if (!closed) result.push_back(points.back());
    return result;
}

/// Joins each ring to the next by quads; rings have one point for each facet around.
void Stitch(Soup& soup, const std::vector<Ring>& rings) {
    // The rings must be equally long, as b is read by the indices of a. Where one ring is a single
    // point, half of each quad has no area and is dropped. The last ring is not joined to the
    // first, so a closed form must repeat its first ring, as Torus does.
    for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
        const Ring& a = rings[j];
        const Ring& b = rings[j + 1];
        const std::size_t n = a.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t k = (i + 1) % n;
            AddTriangle(soup, a[i], b[i], b[k]);
            AddTriangle(soup, a[i], b[k], a[k]);
        }
    }
}

/// Closes a ring with a fan to its middle.
void Cap(Soup& soup, const Ring& ring, Vec3 middle) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        AddTriangle(soup, middle, ring[(i + 1) % ring.size()], ring[i]);
    }
}

// Takes x as the distance from the y axis and y as the height. The profile must not be empty, and
// whether it runs up or down decides the winding.
Soup Lathe(std::vector<Vec2> profile, int around) {
    // An end off the axis gains a point on it at the same height, which closes the solid with a
    // flat disc: before (2, 1) comes (0, 1).
    if (profile.front().x > 0) profile.insert(profile.begin(), Vec2(0, profile.front().y));
    if (profile.back().x > 0) profile.push_back(Vec2(0, profile.back().y));
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring ring;
        for (int i = 0; i < around; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(around);
            ring.emplace_back(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
        }
        rings.push_back(std::move(ring));
    }
    Soup soup;
    Stitch(soup, rings);
    return soup;
}

/// A quarter circle from `from` round the corner to `to`, the corner cut by `radius`.
void RoundCorner(std::vector<Vec2>& out, Vec2 before, Vec2 corner, Vec2 after, float radius,
                 int steps) {
    const float toBefore = glm::length(before - corner);
    const float toAfter = glm::length(after - corner);
    // One corner gets at most half of each edge, so two rounded corners on one edge cannot
    // overlap. An edge of no length gives r = 0 and returns below, before the divisions by its
    // length.
    const float r = std::min({radius, toBefore * 0.5F, toAfter * 0.5F});
    if (r <= 0 || steps < 1) {
        out.push_back(corner);
        return;
    }
    const Vec2 a = corner + (before - corner) / toBefore * r;
    const Vec2 b = corner + (after - corner) / toAfter * r;
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        // A quadratic curve with the corner as its handle.
        out.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * corner + t * t * b);
    }
}

// Spins half a cross-section, from the axis out to `radius`, up to `top` and back to the axis.
// With radius and top 1, height 2 and round 0.2, the corner (1, -1) becomes four points from (0.8,
// -1) to (1, -0.8).
Soup Cone(float radius, float top, float height, float round, int around) {
    const float h = height / 2;
    const std::vector<Vec2> corners{{0, -h}, {radius, -h}, {top, h}, {0, h}};
    std::vector<Vec2> profile{corners[0]};
    for (int i = 1; i <= 2; ++i) {
        if (corners[static_cast<std::size_t>(i)].x > 0) {
            RoundCorner(profile, corners[static_cast<std::size_t>(i - 1)],
                        corners[static_cast<std::size_t>(i)],
                        corners[static_cast<std::size_t>(i + 1)], round, 3);
        } else {
            profile.push_back(corners[static_cast<std::size_t>(i)]);
        }
    }
    profile.push_back(corners[3]);
    return Lathe(profile, around);
}

// Both ends are included, so there are steps + 1 points, and `steps` must be at least 1.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int s = 0; s <= steps; ++s) {
        const float angle = glm::radians(
            Lerp(fromDegrees, toDegrees, static_cast<float>(s) / static_cast<float>(steps)));
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// Spins a half circle of radius 1 and scales it afterwards, so AddTriangle judges the areas at
// that size and small radii lose no triangles. No radius may be zero, because Transform inverts
// the matrix.
Soup Sphere(Vec3 radii, int around) {
    const int rings = std::max(4, around / 2 + 1);
    Soup soup = Lathe(Arc({0, 0}, 1, -90, 90, rings), around);
    Transform(soup, glm::scale(Mat4(1), radii));
    return soup;
}

// `length` includes the round ends, and `straight` is half of the cylinder between them: radius
// 0.5 and length 3 give 1, with the tips at -1.5 and 1.5. A length under two radii gives a ball.
Soup Capsule(float radius, float length, int around) {
    const float straight = std::max(0.0F, length - 2 * radius) / 2;
    const int steps = std::max(3, around / 4);
    std::vector<Vec2> profile = Arc({0, -straight}, radius, -90, 0, steps);
    const std::vector<Vec2> upper = Arc({0, straight}, radius, 0, 90, steps);
    profile.insert(profile.end(), upper.begin(), upper.end());
    return Lathe(profile, around);
}

Soup Torus(float radius, float thickness, int around) {
    const int tube = std::max(6, around / 2);
    std::vector<Ring> rings;
    for (int j = 0; j <= tube; ++j) {
        // The last step wraps to phi = 0 and repeats the first ring exactly; a full turn put
        // through sin and cos would leave a rounding gap at the seam.
        const float phi = 2 * kPi * static_cast<float>(j % tube) / static_cast<float>(tube);
        Ring ring;
        for (int i = 0; i < around; ++i) {
            const float theta = 2 * kPi * static_cast<float>(i) / static_cast<float>(around);
            const float r = radius + thickness * std::cos(phi);
            ring.emplace_back(r * std::cos(theta), thickness * std::sin(phi), r * std::sin(theta));
        }
        rings.push_back(std::move(ring));
    }
    Soup soup;
    Stitch(soup, rings);
    return soup;
}

/// Where the facets of a box's side lie, from -half to half: a flat middle and rounded ends.
std::vector<float> BoxSteps(float half, float round, int steps) {
    std::vector<float> values;
    if (round <= 0) return {-half, half};
    for (int s = 0; s <= steps; ++s) {
        const float angle = kPi / 2 * static_cast<float>(s) / static_cast<float>(steps);
        values.push_back(-half + round * (1 - std::sin(angle)));
    }
    for (int s = 0; s <= steps; ++s) {
        const float angle = kPi / 2 * static_cast<float>(s) / static_cast<float>(steps);
        values.push_back(half - round * (1 - std::sin(angle)));
    }
    return values;
}

Soup Box(Vec3 size, float round, int steps) {
    const Vec3 half = size * 0.5F;
    // A larger rounding would make `inner` negative, and the clamp below would get a lower bound
    // above its upper one.
    round = std::min({round, half.x, half.y, half.z});
    const Vec3 inner = half - Vec3(round);
    // Each face by its outward normal and two axes across it.
    const std::array<std::array<int, 3>, 3> axes{{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}};
    Soup soup;
    for (const auto& [n, u, v] : axes) {
        const std::vector<float> us = BoxSteps(half[u], round, steps);
        const std::vector<float> vs = BoxSteps(half[v], round, steps);
        for (float sign : {-1.0F, 1.0F}) {
            std::vector<Ring> rows;
            for (float b : vs) {
                Ring row;
                for (float a : us) {
                    Vec3 onBox;
                    onBox[n] = sign * half[n];
                    onBox[u] = a;
                    onBox[v] = b;
                    // `core` is the nearest point of the inner box, and the surface lies `round`
                    // away from it. With half = 1 and round = 0.5, the point (1, 0.8, 0) has the
                    // core (0.5, 0.5, 0) and moves to about (0.93, 0.76, 0). Without rounding the
                    // two coincide, and the point stays where it is.
                    const Vec3 core = glm::clamp(onBox, -inner, inner);
                    const Vec3 out = onBox - core;
                    const float length = glm::length(out);
                    row.push_back(length > 1e-7F ? core + out / length * round : onBox);
                }
                rows.push_back(std::move(row));
            }
            Soup face;
            for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
                for (std::size_t i = 0; i + 1 < rows[j].size(); ++i) {
                    AddTriangle(face, rows[j][i], rows[j][i + 1], rows[j + 1][i + 1]);
                    AddTriangle(face, rows[j][i], rows[j + 1][i + 1], rows[j + 1][i]);
                }
            }
            // Each face turned outwards on its own, since the sides share no winding.
            Vec3 mean{0};
            for (const SoupTriangle& t : face) mean += t.position[0];
            float facing = 0;
            // Each term is twice a triangle's area as seen along the face's outward axis, so the
            // sign of the sum tells which way the face looks. MakeShape cannot settle this later,
            // as it flips the soup only as a whole.
            for (const SoupTriangle& t : face) {
                facing += glm::dot(
                    glm::cross(t.position[1] - t.position[0], t.position[2] - t.position[0]),
                    Vec3(n == 0 ? sign : 0, n == 1 ? sign : 0, n == 2 ? sign : 0));
            }
            if (facing < 0) Flip(face);
            soup.insert(soup.end(), face.begin(), face.end());
        }
    }
    return soup;
}

// The shoelace sum: positive for a polygon that winds anticlockwise, negative for a clockwise one.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

/// Triangles of a simple polygon that winds anticlockwise, by cutting off ears.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    // Indices of the corners not yet cut off. The result holds indices too, so that Extrude can
    // place the points at its own depth. The square 0, 1, 2, 3 first loses corner 0 as {3, 0, 1},
    // and {1, 2, 3} remains.
    std::vector<std::size_t> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<std::size_t, 3>> triangles;
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool cut = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::size_t ia = left[(i + left.size() - 1) % left.size()];
            const std::size_t ib = left[i];
            const std::size_t ic = left[(i + 1) % left.size()];
            const Vec2 a = polygon[ia];
            const Vec2 b = polygon[ib];
            const Vec2 c = polygon[ic];
            // A hollow or straight corner is no ear now, but may become one when a neighbour has
            // been cut off.
            if (cross(a, b, c) <= 1e-9F) continue;
            bool empty = true;
            for (std::size_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                const Vec2 p = polygon[other];
                // A point to the left of all three sides is inside. Points on a side count as
                // well, so no ear is cut where another corner touches it.
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) break;
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

/// The outline moved inwards by `inset`, corner by corner.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float inset) {
    // Gives one point for each point of the outline, in the same order, which lets Extrude stitch
    // layers of different insets. Neighbouring points must differ, since an edge of no length has
    // no direction.
    std::vector<Vec2> result;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n];
        const Vec2 here = outline[i];
        const Vec2 next = outline[(i + 1) % n];
        const Vec2 d1 = glm::normalize(here - prev);
        const Vec2 d2 = glm::normalize(next - here);
        // Inwards of an anticlockwise outline is to the left.
        const Vec2 n1{-d1.y, d1.x};
        const Vec2 n2{-d2.y, d2.x};
        Vec2 bisector = n1 + n2;
        const float length = glm::length(bisector);
        bisector = length > 1e-6F ? bisector / length : n1;
        // For both edges to move by `inset`, the corner must move by inset / cosHalf: at a right
        // angle 0.1 becomes about 0.141. The floor of 0.35 holds sharp corners to about 2.86 times
        // the inset.
        const float cosHalf = std::max(0.35F, glm::dot(bisector, n1));
        result.push_back(here + bisector * (inset / cosHalf));
    }
    return result;
}

Soup Extrude(std::vector<Vec2> outline, bool curved, float depth, float bevel, int steps) {
    if (curved) outline = Smooth(outline, 2, true);
    // Inset and Triangulate both take the left of an edge as the inside, so this must come before
    // either.
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float h = depth / 2;
    // Layers from the back face round the rim to the front face.
    struct Layer {
        float inset;
        float z;
    };
    std::vector<Layer> layers;
    if (bevel <= 0) {
        layers = {{0, -h}, {0, h}};
    } else {
        // The rim is a quarter circle from a face inset by the whole bevel to the full outline one
        // bevel deeper. With bevel 0.2, h = 1 and one step, the layers are (0.2, -1), (0, -0.8),
        // (0, 0.8) and (0.2, 1).
        for (int s = 0; s <= steps; ++s) {
            const float angle = kPi / 2 * static_cast<float>(s) / static_cast<float>(steps);
            layers.push_back({bevel * (1 - std::sin(angle)), -h + bevel * (1 - std::cos(angle))});
        }
        for (int s = steps; s >= 0; --s) {
            const float angle = kPi / 2 * static_cast<float>(s) / static_cast<float>(steps);
            layers.push_back({bevel * (1 - std::sin(angle)), h - bevel * (1 - std::cos(angle))});
        }
    }
    std::vector<Ring> rings;
    for (const Layer& layer : layers) {
        Ring ring;
        for (const Vec2& p : Inset(outline, layer.inset)) ring.emplace_back(p.x, p.y, layer.z);
        rings.push_back(std::move(ring));
    }
    Soup soup;
    Stitch(soup, rings);
    // The faces take the insets of the outermost layers, so that their corners coincide with those
    // of the end rings.
    const std::vector<Vec2> back = Inset(outline, layers.front().inset);
    const std::vector<Vec2> front = Inset(outline, layers.back().inset);
    for (const auto& [a, b, c] : Triangulate(back)) {
        AddTriangle(soup, Vec3(back[a], -h), Vec3(back[c], -h), Vec3(back[b], -h));
    }
    for (const auto& [a, b, c] : Triangulate(front)) {
        AddTriangle(soup, Vec3(front[a], h), Vec3(front[b], h), Vec3(front[c], h));
    }
    return soup;
}

Soup Tube(std::vector<Vec3> path, std::vector<float> radii, float radius, bool curved,
          bool flatCaps, int around) {
    // Given radii belong to the path's points by index, so there must be one for each.
    if (radii.empty()) radii.assign(path.size(), radius);
    if (curved) {
        std::vector<Vec3> smoothPath = Smooth(path, 2, false);
        std::vector<float> smoothRadii;
        // Radii are sampled two to a span like the points, but linearly. With a path of four
        // points, the radii 1, 2, 2, 1 become 1, 1.5, 2, 2, 2, 1.5, 1.
        for (std::size_t i = 0; i + 1 < radii.size(); ++i) {
            for (int s = 0; s < 2; ++s) {
                smoothRadii.push_back(Lerp(radii[i], radii[i + 1], static_cast<float>(s) / 2));
            }
        }
        smoothRadii.push_back(radii.back());
        path = std::move(smoothPath);
        radii = std::move(smoothRadii);
    }
    // Frames carried along the path without twisting.
    std::vector<Vec3> tangents;
    // An inner point takes the direction between its neighbours, which sets its ring midway
    // through the bend; an end uses its only span. These points must not coincide, or there is
    // nothing to normalize.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 a = path[i == 0 ? 0 : i - 1];
        const Vec3 b = path[std::min(i + 1, path.size() - 1)];
        tangents.push_back(glm::normalize(b - a));
    }
    // A normal almost along the path would nearly vanish in the projection below, so kRight takes
    // over when the path starts within about 26 degrees of the y axis.
    Vec3 normal = std::abs(tangents[0].y) < 0.9F ? kUp : kRight;
    normal = glm::normalize(normal - tangents[0] * glm::dot(normal, tangents[0]));
    std::vector<Ring> rings;
    // Point 0 lies along n in every ring, so points of equal index line up and Stitch joins them
    // without a twist.
    const auto ringAt = [&](Vec3 center, Vec3 n, Vec3 tangent, float r) {
        const Vec3 b = glm::cross(tangent, n);
        Ring ring;
        for (int i = 0; i < around; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(around);
            ring.push_back(center + r * (n * std::cos(angle) + b * std::sin(angle)));
        }
        return ring;
    };
    std::vector<Vec3> normals;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) {
            // Only the part along the new tangent is taken from the previous normal. A normal
            // chosen afresh at each point could jump between rings.
            normal = normal - tangents[i] * glm::dot(normal, tangents[i]);
            normal = glm::normalize(normal);
        }
        normals.push_back(normal);
    }
    const int capSteps = 2;
    if (!flatCaps) {
        // Half a ball before the path: the first ring lies a full radius out with almost no width,
        // the second about 0.71 radii out and 0.71 radii wide, and the path's own first ring
        // completes it.
        for (int s = 0; s < capSteps; ++s) {
            const float angle = kPi / 2 * static_cast<float>(capSteps - s) / capSteps;
            rings.push_back(ringAt(path[0] - tangents[0] * (radii[0] * std::sin(angle)), normals[0],
                                   tangents[0], radii[0] * std::cos(angle)));
        }
    }
    for (std::size_t i = 0; i < path.size(); ++i) {
        rings.push_back(ringAt(path[i], normals[i], tangents[i], radii[i]));
    }
    if (!flatCaps) {
        const std::size_t e = path.size() - 1;
        for (int s = 1; s <= capSteps; ++s) {
            const float angle = kPi / 2 * static_cast<float>(s) / capSteps;
            rings.push_back(ringAt(path[e] + tangents[e] * (radii[e] * std::sin(angle)), normals[e],
                                   tangents[e], radii[e] * std::cos(angle)));
        }
    }
    Soup soup;
    Stitch(soup, rings);
    Vec3 first{0};
    for (const Vec3& p : rings.front()) first += p;
    Vec3 last{0};
    for (const Vec3& p : rings.back()) last += p;
    // Round ends have already shrunk almost to a point, so AddTriangle drops their fans; only flat
    // ends gain a surface here.
    Cap(soup, rings.front(), first / static_cast<float>(around));
    const std::size_t endCap = soup.size();
    Cap(soup, rings.back(), last / static_cast<float>(around));
    // The caps wind alike; the end cap must wind the other way round.
    for (std::size_t i = endCap; i < soup.size(); ++i) {
        std::swap(soup[i].position[1], soup[i].position[2]);
    }
    return soup;
}

}  // namespace

std::vector<Vec2> SmoothOpen(const std::vector<Vec2>& points, int steps) {
    return Smooth(points, steps, false);
}

Soup MakeShape(const RecipePart& part, std::string_view file) {
    // Facets for a full turn; 0 asks for the shape's own default.
    const int around = part.detail;
    Soup soup;
    switch (part.shape) {
        case ShapeKind::Sphere:
            soup = Sphere(Vec3(part.radius), around ? around : 14);
            break;
        case ShapeKind::Ellipsoid:
            soup = Sphere(part.radii, around ? around : 14);
            break;
        case ShapeKind::Lathe:
            soup = Lathe(part.curved ? SmoothOpen(part.outline, 2) : part.outline,
                         around ? around : 16);
            break;
        case ShapeKind::Box:
            // Box and Extrude count steps for a quarter turn, hence the division by 4: 16 gives 4,
            // and 1 to 7 give 1.
            soup = Box(part.size, part.round, around ? std::max(1, around / 4) : 2);
            break;
        case ShapeKind::Extrude:
            soup = Extrude(part.outline, part.curved, part.depth, part.bevel,
                           around ? std::max(1, around / 4) : 1);
            break;
        case ShapeKind::Tube:
            soup = Tube(part.path, part.pathRadii, part.radius, part.curved, part.flatCaps,
                        around ? around : 8);
            break;
        case ShapeKind::Torus:
            soup = Torus(part.radius, part.thickness, around ? around : 16);
            break;
        case ShapeKind::Capsule:
            soup = Capsule(part.radius, part.length, around ? around : 12);
            break;
        case ShapeKind::Cone:
            soup = Cone(part.radius, part.top < 0 ? part.radius : part.top, part.height, part.round,
                        around ? around : 16);
            break;
    }
    // A cone with both radii 0, for example, loses all its triangles in AddTriangle and is
    // reported here.
    if (soup.empty()) {
        throw DataError(
            fmt::format("{}:{}: the part \"{}\" has no surface", file, part.line, part.name));
    }
    if (SignedVolume(soup) < 0) Flip(soup);
    return soup;
}

}  // namespace plume::bake
