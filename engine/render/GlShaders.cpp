/*
 * Holds the GLSL text of a lit mesh program and a textured quad program. A header has to be put in
 * front of each source, since a version line must come first. Vertex outputs and fragment inputs
 * are matched by name, so a change to one needs the same change in the other.
 */
#include "engine/render/GlShaders.h"

namespace engine {

const char* const GlShaders::kCoreHeader = "#version 330 core\n";
// GLSL ES gives fragment shaders no default float precision, so it has to be declared before the
// shared source.
const char* const GlShaders::kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

const char* const GlShaders::kLitVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// The normal is turned towards the eye, so both sides of a surface are lit. Diffuse light fades
// out at a dot product of -0.45 instead of 0: at 0, wrap is 0.45 / 1.45, about 0.31, and the
// smooth curve makes that about 0.23. Highlight and rim are added to the colour only; alpha stays
// that of the base.
const char* const GlShaders::kLitFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uBaseMap;
uniform vec4 uBaseColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uSmoothness;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 toLight = normalize(-uLightDirection);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;
  float wrap = clamp((dot(n, toLight) + 0.45) / 1.45, 0.0, 1.0);
  float diffuse = wrap * wrap * (3.0 - 2.0 * wrap);
  vec3 ambient = uAmbient * mix(0.75, 1.15, n.y * 0.5 + 0.5);
  vec3 halfway = normalize(toLight + toEye);
  float shininess = mix(8.0, 48.0, uSmoothness);
  float specular = pow(max(dot(n, halfway), 0.0), shininess) * (0.08 + 0.3 * uSmoothness);
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.18;
  vec4 base = texture(uBaseMap, vUv) * uBaseColor * vColor;
  vec3 color = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular + base.rgb * rim;
  fragColor = vec4(color, base.a);
}
)";

const char* const GlShaders::kQuadVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// In text mode only the texel's alpha counts and the colour comes from the vertex. Any other mode
// value multiplies all four channels.
const char* const GlShaders::kQuadFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextMode;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  fragColor = uTextMode == 1 ? vec4(vColor.rgb, vColor.a * texel.a) : texel * vColor;
}
)";

}  // namespace engine
