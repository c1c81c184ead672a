#pragma once

namespace engine {

// GLSL sources of the renderer's two programs, without their version line: the same sources build
// as GLSL 3.30 core on the desktop and GLSL ES 3.00 on phones.
struct GlShaders {
  static const char* const kCoreHeader;
  static const char* const kEsHeader;
  // Lit meshes: wrapped diffuse and a sky/ground ambient keep the unlit side soft, a broad highlight
  // and a faint rim make rounded silicone read as rounded.
  static const char* const kLitVertex;
  static const char* const kLitFragment;
  // Unlit textured quads with vertex colour: UI, text (alpha from the glyph texture) and particles.
  static const char* const kQuadVertex;
  static const char* const kQuadFragment;
};

}  // namespace engine
