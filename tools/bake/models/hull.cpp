/*
 * Wraps points in a convex hull of few corners and measures how far a point stands out of one.
 * HullPlanes runs Bullet's hull computer and turns its faces into outward planes; Outside takes
 * the greatest signed distance to them. FitHull drops the points inside the full hull, picks
 * corners greedily up to the limit, then swells the result if it is still too tight.
 */
#include "bake/models/hull.h"

#include <algorithm>
#include <array>

#include <LinearMath/btConvexHullComputer.h>

namespace plume::bake {

namespace {

struct Plane {
    Vec3 normal;
    float distance;
};

/// The outward planes of the hull of the points.
std::vector<Plane> HullPlanes(std::span<const Vec3> points, std::vector<Vec3>* corners) {
    std::vector<float> coords;
    for (const Vec3& p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
    btConvexHullComputer computer;
    computer.compute(coords.data(), static_cast<int>(3 * sizeof(float)),
                     static_cast<int>(points.size()), btScalar(0), btScalar(0));
    // The points are read again below for their middle, so `corners` must not be the vector that
    // they view.
    if (corners) {
        corners->clear();
        for (int i = 0; i < computer.vertices.size(); ++i) {
            const btVector3& v = computer.vertices[i];
            corners->emplace_back(v.x(), v.y(), v.z());
        }
    }
    std::vector<Plane> planes;
    for (int f = 0; f < computer.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[f]];
        std::vector<Vec3> face;
        const btConvexHullComputer::Edge* edge = first;
        do {
            const btVector3& v = computer.vertices[edge->getSourceVertex()];
            face.emplace_back(v.x(), v.y(), v.z());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        Vec3 normal{0};
        // Newell's method: sound for any convex polygon.
        for (std::size_t i = 0; i < face.size(); ++i) {
            const Vec3 a = face[i];
            const Vec3 b = face[(i + 1) % face.size()];
            normal += Vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                           (a.x - b.x) * (a.y + b.y));
        }
        const float length = glm::length(normal);
        // The length is twice the face's area; a sliver with almost none gives no usable direction
        // to divide out.
        if (length < 1e-12F) continue;
        normal /= length;
        planes.push_back({normal, glm::dot(normal, face[0])});
    }
    // Faces wind so that the normal points out; make sure of it by the middle.
    Vec3 middle{0};
    for (const Vec3& p : points) middle += p;
    middle /= static_cast<float>(points.size());
    for (Plane& plane : planes) {
        // The mean of the points lies within the hull, so it belongs behind each plane. For the
        // face z = 1 of a cube about the origin, normal (0, 0, -1) has distance -1; as 0 > -1, it
        // becomes (0, 0, 1) with distance 1.
        if (glm::dot(plane.normal, middle) > plane.distance) {
            plane.normal = -plane.normal;
            plane.distance = -plane.distance;
        }
    }
    return planes;
}

// Negative inside and exact straight above a face, but short past an edge: for the cube from -1 to
// 1, the point (2, 2, 0) gives 1, not 1.41.
float Outside(const std::vector<Plane>& planes, Vec3 point) {
    float most = -1e30F;
    for (const Plane& plane : planes) {
        most = std::max(most, glm::dot(plane.normal, point) - plane.distance);
    }
    return most;
}

}  // namespace

float DistanceOutside(std::span<const Vec3> corners, Vec3 point) {
    return Outside(HullPlanes(corners, nullptr), point);
}

std::vector<Vec3> FitHull(std::span<const Vec3> points) {
    std::vector<Vec3> all;
    HullPlanes(points, &all);
    if (static_cast<int>(all.size()) <= kMostHullCorners) return all;

    // Start from the extremes along the corners and edges of a cube, then add the corner that
    // stands out most until none stands out by more than the tolerance.
    std::vector<Vec3> chosen;
    const auto choose = [&](std::size_t index) {
        if (std::find(chosen.begin(), chosen.end(), all[index]) == chosen.end()) {
            chosen.push_back(all[index]);
        }
    };
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0) continue;
                const Vec3 direction = glm::normalize(Vec3(x, y, z));
                std::size_t best = 0;
                for (std::size_t i = 1; i < all.size(); ++i) {
                    if (glm::dot(all[i], direction) > glm::dot(all[best], direction)) best = i;
                }
                choose(best);
            }
        }
    }
    while (static_cast<int>(chosen.size()) < kMostHullCorners) {
        const std::vector<Plane> planes = HullPlanes(chosen, nullptr);
        std::size_t worst = 0;
        float worstDistance = -1e30F;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const float distance = Outside(planes, all[i]);
            if (distance > worstDistance) {
                worstDistance = distance;
                worst = i;
            }
        }
        // A chosen corner lies on or in its own hull, so one that stands out by more than the
        // tolerance is new and `choose` does add it. That keeps the loop moving.
        if (worstDistance <= kHullTolerance) break;
        choose(worst);
    }
    std::vector<Vec3> result;
    HullPlanes(chosen, &result);
    // Where so few corners cannot follow the shape, grow the hull a little until it holds it.
    Vec3 middle{0};
    for (const Vec3& p : result) middle += p;
    middle /= static_cast<float>(result.size());
    // Each round moves the corners 1% further from a fixed middle, so their number stays the same.
    // The planes move too and are built anew. Fifty rounds allow a growth of about 1.64 times.
    for (int round = 0; round < 50; ++round) {
        const std::vector<Plane> planes = HullPlanes(result, nullptr);
        float worst = -1e30F;
        for (const Vec3& p : all) worst = std::max(worst, Outside(planes, p));
        if (worst <= kHullTolerance) break;
        for (Vec3& p : result) p = middle + (p - middle) * 1.01F;
    }
    return result;
}

}  // namespace plume::bake
