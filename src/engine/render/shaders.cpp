#include "engine/render/shaders.h"

namespace plume::shaders {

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

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;

void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aModel0, position), dot(aModel1, position), dot(aModel2, position));
    vec3 normal = normalize(vec3(dot(aNormal0, aNormal), dot(aNormal1, aNormal),
                                 dot(aNormal2, aNormal)));
    vWorld = world;
    vNormal = normal;
    // Colours come as 0xRRGGBBAA words, which lie in memory the other way round.
    vColor = aColor.wzyx * uColor;
    // Looking up the shadow a little off the surface keeps it from shadowing itself.
    vShadow = (uShadowMatrix * vec4(world + normal * uShadowOffset, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const std::string_view kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;

in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;

uniform vec3 uCameraPosition;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uGloss;
uniform float uShininess;
uniform float uShadowStrength;
uniform int uShadowTaps;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;

out vec4 fragColor;

float Lightness() {
    if (uShadowTaps == 0) return 1.0;
    vec3 at = vShadow;
    if (at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0) return 1.0;
    at.z = min(at.z, 1.0);
    if (uShadowTaps == 1) return texture(uShadowMap, at);
    // Four filtered looks on a turned square: a soft edge several texels wide.
    vec2 a = vec2(0.6, 1.6) * uShadowTexel;
    vec2 b = vec2(1.6, -0.6) * uShadowTexel;
    float sum = texture(uShadowMap, vec3(at.xy + a, at.z)) +
                texture(uShadowMap, vec3(at.xy - a, at.z)) +
                texture(uShadowMap, vec3(at.xy + b, at.z)) +
                texture(uShadowMap, vec3(at.xy - b, at.z));
    return sum * 0.25;
}

vec3 ToLinear(vec3 c) { return c * c * (c * 0.2 + 0.8); }
vec3 ToScreen(vec3 c) { return sqrt(c) * (1.08 - c * 0.08); }

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 albedo = ToLinear(vColor.rgb);
    float facing = dot(normal, uToLight);
    float lit = mix(1.0, Lightness(), uShadowStrength) * smoothstep(0.0, 0.08, facing);
    float diffuse = max(facing, 0.0) * lit;
    vec3 sky = mix(uGroundColor, uSkyColor, normal.y * 0.5 + 0.5);
    vec3 halfway = normalize(uToLight + toEye);
    float highlight = pow(max(dot(normal, halfway), 0.0), uShininess) * uGloss * lit;
    float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 4.0) * 0.25;
    vec3 color = albedo * (sky + uLightColor * diffuse) + uLightColor * highlight + sky * rim * uGloss;
    // A soft shoulder keeps bright, saturated colours from clipping to white.
    color = color / (1.0 + max(color - 0.8, 0.0));
    fragColor = vec4(ToScreen(clamp(color, 0.0, 1.0)) * vColor.a, vColor.a);
}
)";

const std::string_view kUnlitFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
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

const std::string_view kFlatFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(uColor.rgb * uColor.a, uColor.a);
}
)";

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

const std::string_view kShadowFragment = R"(#version 300 es
void main() {}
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

const std::string_view kFragment2D = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform bool uGrey;
out vec4 fragColor;
void main() {
    vec4 picture = vec4(1.0);
    if (uMode == 1) picture = texture(uTexture, vUv);
    else if (uMode == 2) picture = vec4(texture(uTexture, vUv).r);
    vec4 color = picture * vec4(vColor.rgb * vColor.a, vColor.a);
    if (uGrey) color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
    fragColor = color;
}
)";

}  // namespace plume::shaders
