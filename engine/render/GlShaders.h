#pragma once

namespace engine {

// GLSL sources of the renderer's two programs.
struct GlShaders {
  // Lit meshes: wrapped diffuse and a sky/ground ambient keep the unlit side soft, a broad highlight
  // and a faint rim make rounded silicone read as rounded.
  static const char* const kLitVertex;
  static const char* const kLitFragment;
  // Unlit textured quads with vertex colour: UI, text (alpha from the glyph texture) and particles.
  static const char* const kQuadVertex;
  static const char* const kQuadFragment;
};

}  // namespace engine
