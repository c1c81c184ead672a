#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Rect.h"
#include "engine/ui/FontMetrics.h"

struct _TTF_Font;

namespace engine {
class Texture;
}

namespace engine::ui {

// A TrueType font at one pixel size, with its glyphs rasterised on demand into an atlas texture
// (a coverage image, one byte a texel, made with the first glyph drawn: a font used only to measure
// text costs no atlas). A font file that cannot be opened is reported with its path and
// replaced by the default font; without any font the metrics are estimated and no glyph is drawn.
// A glyph the font lacks (a translated string in another script) is taken from the default font.
class Font final : public FontMetrics {
 public:
  struct GlyphInfo {
    Rect quad;  // relative to the pen on the baseline
    Rect uv;
    float advance = 0;
  };

  // The default font, shipped in the assets folder (a phone has no system font folder to fall back on).
  static const std::string& DefaultFile();

  // Shared per file and size by every text that uses it, and let go with the last of them (a closed
  // screen's sizes do not keep their atlases).
  static std::shared_ptr<Font> Get(const std::string& file, int pixelSize);

  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float Advance(char32_t codepoint) const override;
  float LineHeight() const override { return lineHeight_; }
  float Ascent() const override { return ascent_; }

  // Null when the glyph cannot be drawn (no font, or the atlas is full).
  const GlyphInfo* Glyph(char32_t codepoint);
  // The atlas, with every glyph rasterised so far. It grows as glyphs are added, which changes the
  // texture coordinates of those already in it: AtlasLayout() then counts one more.
  std::shared_ptr<Texture> Atlas();
  int AtlasLayout() const { return atlasLayout_; }
  const std::string& File() const { return file_; }  // the file actually in use; empty without a font
  bool HasFace() const { return face_ != nullptr; }
  // Whether the glyph comes from the default font because this font lacks it.
  bool FallsBack(char32_t codepoint) const;

 private:
  Font(const std::string& requested, int pixelSize);
  bool Open(const std::string& file);
  bool Pack(int width, int height, glm::ivec2& at);
  void GrowAtlas(int height);
  _TTF_Font* FaceFor(char32_t codepoint) const;

  _TTF_Font* face_ = nullptr;
  mutable _TTF_Font* fallback_ = nullptr;  // the default font at the same size, opened when first needed
  mutable bool fallbackTried_ = false;
  std::string file_;
  int pixelSize_;
  float lineHeight_ = 0;
  float ascent_ = 0;
  std::map<char32_t, GlyphInfo> glyphs_;
  std::shared_ptr<Texture> atlas_;  // holds the only copy of the atlas's pixels
  int atlasLayout_ = 0;
  bool atlasFullReported_ = false;
  glm::ivec2 shelf_{1, 1};  // next free spot; one texel of margin around each glyph
  int shelfHeight_ = 0;
};

}  // namespace engine::ui
