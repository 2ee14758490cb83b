/*
 * Holds the GLSL ES 3.00 sources of the renderer's programs and a helper that sets their
 * compile-time switches. The mesh vertex stage feeds the lit and unlit fragment stages through
 * outputs matched by name, and the 2D pair is joined the same way; the edge filter and the wave
 * take no such inputs and find their place from gl_FragCoord. The lit and 2D fragment sources test
 * names that they don't define, so they must pass through WithDefines before compiling.
 */
#include "engine/render/shaders.h"

namespace plume::shaders {

// The model matrix comes as three rows, each dotted with the position, and the normal has rows of
// its own. The colour curve takes 0.5 to 0.25 * 0.9 = 0.225 and leaves 0 and 1 alone; the fragment
// stages undo it roughly with a square root. vToEye stays unnormalised so that it interpolates
// correctly across a triangle. uShadowMatrix must lead straight to texture coordinates and depth
// from 0 to 1, since nothing later divides by w or shifts the range.
const std::string_view kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
uniform vec4 uColor;
uniform vec3 uCameraPosition;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uGloss;

out vec3 vToEye;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
out vec3 vSky;
out vec3 vSheen;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aModel0, position), dot(aModel1, position), dot(aModel2, position));
    vec3 normal = normalize(vec3(dot(aNormal0, aNormal), dot(aNormal1, aNormal),
                                 dot(aNormal2, aNormal)));
    vToEye = uCameraPosition - world;
    vNormal = normal;
    // Colours come as 0xRRGGBBAA words, which lie in memory the other way round.
    vec4 color = aColor.wzyx * uColor;
    // Light adds up in linear terms; this curve is close to sRGB's and cheap.
    vColor = vec4(color.rgb * color.rgb * (color.rgb * 0.2 + 0.8), color.a);
    // The sky's light and the sheen at grazing angles change slowly over a surface, so they
    // are worked out here rather than for every pixel.
    float facing = max(dot(normal, normalize(vToEye)), 0.0);
    float rim = (1.0 - facing) * (1.0 - facing);
    vSky = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    vSheen = vSky * (rim * rim * uGloss * 0.25);
    // Looking up the shadow a little off the surface keeps it from shadowing itself.
    vShadow = (uShadowMatrix * vec4(world + normal * uShadowOffset, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// SHADOW_TAPS must be defined: 0 leaves shadows out, 1 takes one look, any other positive value
// four. Light reaches full strength once facing passes 1/12, which softens the line between lit
// and dark, and surfaces turned away skip the shadow lookup. Depth past the end of the shadow map
// is held at 1 for the comparison. The shoulder leaves values up to 0.8 unchanged and takes 1.8 to
// 1.8 / 2.0 = 0.9. The square root must come before the multiplication by alpha, as the result is
// premultiplied.
const std::string_view kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec3 vToEye;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
in vec3 vSky;
in vec3 vSheen;

uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uGloss;
uniform float uShininess;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;

out vec4 fragColor;

float Lightness() {
    vec3 at = vec3(vShadow.xy, min(vShadow.z, 1.0));
#if SHADOW_TAPS == 1
    return texture(uShadowMap, at);
#else
    // Four filtered looks on a turned square: an edge a few texels soft.
    vec2 a = vec2(0.7, 1.7) * uShadowTexel;
    vec2 b = vec2(1.7, -0.7) * uShadowTexel;
    return (texture(uShadowMap, vec3(at.xy + a, at.z)) + texture(uShadowMap, vec3(at.xy - a, at.z)) +
            texture(uShadowMap, vec3(at.xy + b, at.z)) + texture(uShadowMap, vec3(at.xy - b, at.z))) *
           0.25;
#endif
}

void main() {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, uToLight);
    float lit = clamp(facing * 12.0, 0.0, 1.0);
#if SHADOW_TAPS > 0
    if (lit > 0.0) lit *= 1.0 - uShadowStrength * (1.0 - Lightness());
#endif
    vec3 halfway = normalize(uToLight + normalize(vToEye));
    // (1 - x / 8)^8 follows pow(n.h, shininess) closely near the peak, for three products.
    float x = max(1.0 - (1.0 - dot(normal, halfway)) * uShininess * 0.125, 0.0);
    x *= x;
    x *= x;
    x *= x;
    vec3 light = uLightColor * lit;
    vec3 color = vColor.rgb * (vSky + light * max(facing, 0.0)) + light * (x * uGloss) + vSheen;
    // A soft shoulder keeps bright, saturated colours from clipping to white.
    color = color / (1.0 + max(color - 0.8, 0.0));
    fragColor = vec4(sqrt(clamp(color, 0.0, 1.0)) * vColor.a, vColor.a);
}
)";

// Takes vColor from kMeshVertex, already in linear terms, so the square root is needed to bring it
// back: 0.5 arrives as 0.225 and leaves as about 0.47.
const std::string_view kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(sqrt(vColor.rgb) * vColor.a, vColor.a);
}
)";

const std::string_view kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;

uniform mat4 uViewProjection;
uniform vec3 uMiddle;
uniform vec2 uViewportPixels;
uniform float uWidth;

vec4 Place(vec3 local) {
    vec4 position = vec4(local, 1.0);
    return uViewProjection * vec4(dot(aModel0, position), dot(aModel1, position),
                                  dot(aModel2, position), 1.0);
}

void main() {
    vec4 clip = Place(aPosition);
    vec4 middle = Place(uMiddle);
    // Away from the middle of the shape on the screen, which is the same for every vertex at a
    // point, so crisp edges open no gaps.
    vec2 away = (clip.xy / clip.w - middle.xy / middle.w) * uViewportPixels;
    float reach = max(length(away), 1e-4);
    vec2 shift = away / reach * uWidth * 2.0 / uViewportPixels;
    gl_Position = vec4(clip.xy + shift * clip.w, clip.z, clip.w);
}
)";

// The uniform colour never went through the mesh curve, so there is no square root here, only the
// multiplication by alpha.
const std::string_view kFlatFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb * uColor.a, uColor.a);
}
)";

// Attribute locations match those of kMeshVertex, so the same vertex and instance layout serves
// both.
const std::string_view kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
uniform mat4 uViewProjection;
void main() {
    vec4 position = vec4(aPosition, 1.0);
    gl_Position = uViewProjection * vec4(dot(aModel0, position), dot(aModel1, position),
                                         dot(aModel2, position), 1.0);
}
)";

// Writes no colour; the depth that the rasteriser produces is the whole result.
const std::string_view kShadowFragment = R"(#version 300 es
void main() {}
)";

// Needs no vertex buffer: drawing vertices 0 to 2 gives the corners (-1, -1), (3, -1) and (-1, 3),
// whose long side passes through (1, 1).
const std::string_view kWholeViewVertex = R"(#version 300 es
void main() {
    // One triangle that covers the viewport.
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const std::string_view kEdgeFilterFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// The pixels around are read as they are, without the cost of filtering.
vec3 Pixel(ivec2 at) {
    return texelFetch(uPicture, clamp(at, ivec2(0), textureSize(uPicture, 0) - 1), 0).rgb;
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = Pixel(pixel);
    float lumaM = Luma(middle);
    float lumaNW = Luma(Pixel(pixel + ivec2(-1, 1)));
    float lumaNE = Luma(Pixel(pixel + ivec2(1, 1)));
    float lumaSW = Luma(Pixel(pixel + ivec2(-1, -1)));
    float lumaSE = Luma(Pixel(pixel + ivec2(1, -1)));
    float lowest = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float highest = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    // Flat areas, most of the picture, keep their pixel as it was drawn; where a whole block of
    // pixels is flat, the rasteriser skips the rest.
    if (highest - lowest < max(0.05, highest * 0.12)) discard;
    // Across the edge the light changes most; blend along it, as far as the step is long.
    vec2 at = gl_FragCoord.xy * uTexel;
    vec2 along = vec2((lumaSW + lumaSE) - (lumaNW + lumaNE), (lumaNE + lumaSE) - (lumaNW + lumaSW));
    float damping = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (texture(uPicture, at - along * (1.0 / 6.0)).rgb +
                       texture(uPicture, at + along * (1.0 / 6.0)).rgb);
    vec3 wide = near * 0.5 + 0.25 * (texture(uPicture, at - along * 0.5).rgb +
                                     texture(uPicture, at + along * 0.5).rgb);
    float lumaWide = Luma(wide);
    fragColor = vec4(lumaWide < lowest || lumaWide > highest ? near : wide, 1.0);
}
)";

// Distances are in viewport heights, because x is stretched by the aspect ratio and the offset is
// squeezed back afterwards. A uTotalFactor of 1 moves the picture by at most 1% of the height.
// With a width of 0.3, the band is 1 at the front, 0.67 at 0.1 from it and 0 from 0.3 on. The
// starting point itself is left unmoved, as a zero vector can't be normalised.
const std::string_view kWaveFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform vec2 uTexel;
// The viewport's lower left corner and size, in pixels of the picture.
uniform vec4 uViewport;
uniform float uTime;
uniform float uDistanceFactor;
uniform float uTimeFactor;
uniform float uTotalFactor;
uniform float uWaveWidth;
uniform float uWaveDistance;
uniform vec2 uStart;
out vec4 fragColor;
void main() {
    vec2 at = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
    vec2 away = at - uStart;
    // Rings stay round on a screen that is not square.
    away.x *= uViewport.z / uViewport.w;
    float distance = length(away);
    float ripple = sin(distance * uDistanceFactor + uTime * uTimeFactor) * uTotalFactor * 0.01;
    // Only a band of the wave's width around its front moves the picture.
    float band = clamp(uWaveWidth - abs(uWaveDistance - distance), 0.0, 1.0) /
                 max(uWaveWidth, 0.0001);
    vec2 offset = distance > 0.0 ? normalize(away) * ripple * band : vec2(0.0);
    offset.x /= uViewport.z / uViewport.w;
    vec2 from = (uViewport.xy + (at + offset) * uViewport.zw) * uTexel;
    fragColor = texture(uPicture, from);
}
)";

const std::string_view kFlatVertex2D = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uScreenToDevice;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor.wzyx;
    gl_Position = vec4(aPosition * uScreenToDevice.xy + uScreenToDevice.zw, 0.0, 1.0);
}
)";

// Both TEXTURE and EFFECT must be defined. TEXTURE 1 reads a coloured picture, 2 spreads a single
// channel over all four as a mask, and anything else leaves the vertex colour alone. Pictures must
// be premultiplied, since they meet a premultiplied tint: (0.5, 0, 0, 0.5) under white at alpha
// 0.5 gives (0.25, 0, 0, 0.25). EFFECT 1 turns to grey and keeps alpha, 2 adds, 3 blurs.
const std::string_view kFragment2D = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 Picture(vec2 at) {
#if TEXTURE == 1
    return texture(uTexture, at);
#elif TEXTURE == 2
    return vec4(texture(uTexture, at).r);
#else
    return vec4(1.0);
#endif
}
void main() {
#if EFFECT == 3
    // Nine taps a texel and a half apart, each between texels, so that the smoothing of the
    // texture blends four at a time: soft enough to read as frosted, cheap on a phone.
    vec2 step = 1.5 / vec2(textureSize(uTexture, 0));
    vec4 picture = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) picture += Picture(vUv + vec2(x, y) * step);
    }
    picture /= 9.0;
#else
    vec4 picture = Picture(vUv);
#endif
    vec4 color = picture * vec4(vColor.rgb * vColor.a, vColor.a);
#if EFFECT == 1
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#elif EFFECT == 2
    // Blending is "over" with the colour already multiplied by alpha: with no alpha left, the
    // colour is simply added.
    color.a = 0.0;
#endif
    fragColor = color;
}
)";

// Puts the defines directly below the first line, because GLSL demands that #version come before
// everything else.
std::string WithDefines(std::string_view source, std::string_view defines) {
    // Just past the first newline. For a source without one, npos + 1 wraps to 0 and the defines
    // lead the text.
    const std::size_t line = source.find('\n') + 1;
    std::string result(source.substr(0, line));
    result += defines;
    // Without this newline, the last define would swallow the source line that follows it.
    if (!defines.empty() && defines.back() != '\n') result += '\n';
    result += source.substr(line);
    return result;
}

}  // namespace plume::shaders
