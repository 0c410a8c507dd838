#pragma once

namespace rr::ShaderSources {

// Lit meshes, one instance per object: a model matrix and a slot colour per instance.
// uNormalSource 0 reads the mesh's normals, 1 a normal stored as is in the vertex colours,
// 2 a normal stored mapped from [-1, 1] to [0, 1].
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform int uNormalSource;
out vec3 vNormal;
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
    vNormal = m * (n / max(s2, vec3(1e-8)));
    vColor = color * aTint;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    // A normal that cancelled out to nothing is lit by the ambient light alone.
    float diffuse = len > 1e-5 ? max(dot(vNormal / len, uLightDirection), 0.0) : 0.0;
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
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

inline constexpr const char* kQuadFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
out vec4 fragColor;
void main() {
    int fill = int(vParams.w + 0.5);
    vec4 color = vColor;
    float alpha = 1.0;
    if (fill == 0) {
        vec2 q = abs(vUv) - vParams.xy + vParams.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.z;
        alpha = clamp(0.5 - d, 0.0, 1.0);
    } else if (fill == 1) {
        float dist = texture(uTexture, vUv).r;
        float w = max(fwidth(dist) * 0.7, 1e-3);
        alpha = smoothstep(0.502 - w, 0.502 + w, dist);
    } else if (fill == 2) {
        color *= texture(uTexture, vUv);
    } else if (fill == 4) {
        float r = length(vUv * 2.0 - 1.0);
        alpha = clamp(1.0 - r, 0.0, 1.0);
        alpha *= alpha;
    }
    fragColor = vec4(color.rgb, color.a * alpha);
    if (fragColor.a <= 0.004)
        discard;
}
)";

}  // namespace rr::ShaderSources
