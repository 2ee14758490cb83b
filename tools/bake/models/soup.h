#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace plume::bake {

/// One triangle of a model under construction, each corner with its own normal. Front faces wind
/// so that (b - a) x (c - a) points out of the surface.
struct SoupTriangle {
    std::array<Vec3, 3> position{};
    std::array<Vec3, 3> normal{};
    /// 0xRRGGBBAA in sRGB.
    std::uint32_t color = 0xFFFFFFFF;
    /// Which of the item's surface looks it is drawn with.
    int look = 0;
};

/// Triangles that need not share their corners: easy to cut, colour and copy.
using Soup = std::vector<SoupTriangle>;

/// Adds the triangle unless it has no area.
void AddTriangle(Soup& soup, Vec3 a, Vec3 b, Vec3 c);

/// The volume that a closed surface holds; below 0 if it is turned inside out.
float SignedVolume(const Soup& soup);
/// Turns every triangle round, and its normals with it.
void Flip(Soup& soup);

/// Gives every corner the mean normal of the faces around it that meet its own face at less than
/// `creaseDegrees`: smooth where round, crisp where edged.
void ComputeNormals(Soup& soup, float creaseDegrees);

/// Cuts every triangle that the plane crosses, so that no triangle lies on both sides of it.
/// Corners along a shared edge are cut at the same point, so the surface stays closed.
void CutByPlane(Soup& soup, Vec3 normal, float distance);

/// Cuts every triangle along each of the parallel planes at `distances` (in increasing order)
/// along `normal`, into at most three triangles between each two planes.
void CutBySlabs(Soup& soup, Vec3 normal, const std::vector<float>& distances);

/// Moves, turns and scales positions and normals; a mirroring matrix also turns the triangles.
void Transform(Soup& soup, const Mat4& matrix);

/// The first hit of the ray with the soup, as the distance along it, with the normal there.
struct SoupHit {
    float distance = 0;
    Vec3 normal{0};
};
/// The last of its hits, where it leaves the surface for good.
std::optional<SoupHit> LastHit(const Soup& soup, Vec3 origin, Vec3 direction);

}  // namespace plume::bake
