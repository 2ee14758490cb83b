#pragma once

#include <string>
#include <string_view>

// The programs that the renderer draws with, in GLSL ES 3.00. Vertex attributes:
//   0 position, 1 normal, 2 colour; 3 to 5 the rows of the model matrix and 6 to 8 the rows of
//   the normal matrix, once an instance; 2D shapes use 0 position, 1 texture place, 2 colour.
// Choices that would otherwise be uniform branches come as `#define`s after the version line
// (see `WithDefines`): a software rasteriser runs both sides of a branch, and pays for both.

namespace plume::shaders {

/// Places a mesh's instances and passes on what the surface programs need.
extern const std::string_view kMeshVertex;
/// SHADOW_TAPS: looks into the shadow map a pixel, 0 (no shadows), 1 (hard) or 4 (soft).
extern const std::string_view kLitFragment;
extern const std::string_view kUnlitFragment;

/// Pushes the back faces out by a width in pixels, from the middle of the shape.
extern const std::string_view kOutlineVertex;
extern const std::string_view kFlatFragment;

/// Only the depth, as seen from the light.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;

/// Smooths the stair steps of edges in a drawn picture, for when there are no samples to do it.
extern const std::string_view kWholeViewVertex;
extern const std::string_view kEdgeFilterFragment;

/// A camera's picture copied back with a ring of ripples that runs out from a point.
extern const std::string_view kWaveFragment;

extern const std::string_view kFlatVertex2D;
/// TEXTURE: 0 none, 1 its colour, 2 its one channel as alpha (glyphs); EFFECT: an `Effect2D`.
extern const std::string_view kFragment2D;

/// The source with the lines of `defines` put after its first, the version line.
std::string WithDefines(std::string_view source, std::string_view defines);

}  // namespace plume::shaders
