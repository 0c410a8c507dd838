#pragma once

namespace rr::ShaderSources {

// Lit meshes, one instance per object: a model matrix and the colours of the first four slots
// per instance; a vertex takes the colour of its slot (aSlot, at most 3).
// uNormalSource 0 reads the mesh's normals, 1 a normal stored as is in the vertex colours,
// 2 a normal stored mapped from [-1, 1] to [0, 1]. The light is worked out per vertex: the
// meshes are low in polygons and mostly flat-faced, so a face looks the same as when lit per
// pixel, and the software rasteriser, whose time goes into the pixels, shades a flat colour.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint0;
layout(location = 8) in vec4 aTint1;
layout(location = 9) in vec4 aTint2;
layout(location = 10) in vec4 aTint3;
layout(location = 11) in float aSlot;
uniform mat4 uViewProjection;
uniform int uNormalSource;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec3 n = aNormal;
    vec4 color = aColor;
    if (uNormalSource == 1) {
        n = aColor.xyz;
        color = vec4(1.0);
    } else if (uNormalSource == 2) {
        n = aColor.xyz * 2.0 - 1.0;
        color = vec4(1.0);
    }
    // For a rotation times a scale, dividing by the squared scale gives the inverse transpose.
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 normal = m * (n / max(s2, vec3(1e-8)));
    float len = length(normal);
    // A normal that cancelled out to nothing is lit by the ambient light alone.
    float diffuse = len > 1e-5 ? max(dot(normal / len, uLightDirection), 0.0) : 0.0;
    color *= aSlot < 0.5 ? aTint0 : aSlot < 1.5 ? aTint1 : aSlot < 2.5 ? aTint2 : aTint3;
    vColor = vec4(color.rgb * (uAmbient + uLightColor * diffuse), color.a);
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Quads: head-up display shapes and text, pictures, world texts and particles.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    vUv = aUv;
    vColor = aColor;
    vParams = aParams;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The quad fragment shader after its first line, built once per fill with FILL defined as
// the fill's number (see QuadFill), so that every pixel runs only its own fill's code: a
// software rasteriser runs every branch a pixel's neighbours take. Nothing is discarded: a
// quad writes no depth, so a pixel that blends in nothing changes nothing.
inline constexpr const char* kQuadFragmentBody = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    float alpha = 1.0;
#if FILL == 0
    vec2 q = abs(vUv) - vParams.xy + vParams.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.z;
    alpha = clamp(0.5 - d, 0.0, 1.0);
#elif FILL == 1
    float dist = texture(uTexture, vUv).r;
    float w = max(fwidth(dist) * 0.7, 1e-3);
    alpha = smoothstep(0.502 - w, 0.502 + w, dist);
#elif FILL == 2
    color *= texture(uTexture, vUv);
#elif FILL == 4
    float r = length(vUv * 2.0 - 1.0);
    alpha = clamp(1.0 - r, 0.0, 1.0);
    alpha *= alpha;
#endif
    fragColor = vec4(color.rgb, color.a * alpha);
}
)";

// The head-up display's picture copied onto the frame: each pixel takes the picture's texel at
// the same place, which holds colours premultiplied by their coverage.
inline constexpr const char* kHudCopyVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
uniform mat4 uMatrix;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kHudCopyFragment = R"(#version 300 es
precision mediump float;
uniform mediump sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

}  // namespace rr::ShaderSources
