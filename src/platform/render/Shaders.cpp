/*
 * Holds the GLSL sources as vertex and fragment pairs for lit surfaces, shadow depth, sky and
 * particles. Within a pair, each fragment input must match a vertex output by name and type.
 * Attribute locations are fixed in the text, so vertex layouts must follow them, and uniforms are
 * looked up by name, so renaming one here also means changing the code that sets it.
 */
#include "platform/render/Shaders.h"

namespace pl::shaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

// uLightDir points from the light towards the scene and is not normalized here, so it must arrive
// with unit length. The wrap lets light reach past the terminator: a surface side-on to the light
// (ndl 0) gets 0.3 / 1.3, about 0.23, and light ends at ndl -0.3, where the shadow lookup is
// skipped too. visibility() averages nine depth comparisons, so 3 shadowed taps of 9 give 0.67;
// points outside the map count as lit, and the small depth offset keeps surfaces from shadowing
// themselves. For alpha 0.2 and fresnel 0.125, the edge mix gives 0.3.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
uniform int uReceiveShadows;
uniform float uShadowStrength;
uniform float uNormalBias;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPos;
uniform vec3 uRimColor;
uniform float uRim;
uniform vec3 uEmission;
out vec4 fragColor;

float visibility(vec3 n) {
    if (uReceiveShadows == 0) return 1.0;
    vec4 lp = uLightViewProj * vec4(vWorld + n * uNormalBias, 1.0);
    vec3 p = lp.xyz / lp.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - 0.0005));
    return sum / 9.0;
}

void main() {
    vec4 base = uColor;
    if (uHasTexture != 0) base *= texture(uMainTex, vUv);
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPos - vWorld);
    // Wrapped diffuse: the terminator is soft, as a casual look wants.
    float ndl = dot(n, -uLightDir);
    float wrapped = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
    float lit = wrapped > 0.0 ? wrapped * (1.0 - uShadowStrength * (1.0 - visibility(n))) : 0.0;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    // The rim: outlines that face sideways light up; floors and ceilings seen at a grazing angle do not.
    float fresnel = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0);
    vec3 rim = uRimColor * (uRim * fresnel * (1.0 - abs(n.y)));
    vec3 c = base.rgb * (ambient + uLightColor * lit) + rim * (0.5 + 0.5 * base.rgb) + uEmission;
    // See-through surfaces keep their edges: glass thickens where it is seen edge-on.
    float alpha = base.a < 1.0 ? mix(base.a, 1.0, fresnel) : base.a;
    fragColor = vec4(c, alpha);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPosition, 1.0); }
)";

// Writes no colour; the depth that rasterization produces is the whole result.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Vertex ids 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole
// screen without a diagonal seam. Its depth is exactly 1.0, so against a buffer cleared to 1.0 the
// depth comparison must accept equal values.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane, behind everything drawn
}
)";

// Unprojects the pixel on the near and far planes and takes the direction between them as the view
// ray. Both branches meet at uHorizon when d.y is 0, so no line shows there. Exponents below 1
// make the colour change fastest near the horizon: d.y 0.25 is already about 44% of the way to
// uTop.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBelow;
out vec4 fragColor;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = d.y > 0.0 ? mix(uHorizon, uTop, pow(d.y, 0.6)) : mix(uHorizon, uBelow, pow(-d.y, 0.4));
    fragColor = vec4(c, 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = smoothstep(1.0, 0.6, length(vUv * 2.0 - 1.0));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace pl::shaders
