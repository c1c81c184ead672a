#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Rect.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/FontMetrics.h"

namespace engine::ui {

// Lines and glyph pen positions of a text in a box: words wrap at spaces when wrapping is on
// (a word longer than a line breaks inside), "\n" always breaks, and each line is aligned within
// the box; the block of lines is aligned vertically. Text that does not fit overflows the box.
class TextLayout {
 public:
  struct Glyph {
    char32_t codepoint;
    glm::vec2 pen;  // left end of the glyph on its baseline, in the box's space
  };
  struct Line {
    std::u32string text;
    float width = 0;
    float baseline = 0;
  };
  struct Settings {
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
  };

  static std::u32string DecodeUtf8(std::string_view text);

  TextLayout(std::string_view text, const FontMetrics& metrics, const Rect& box, const Settings& settings);

  const std::vector<Line>& Lines() const { return lines_; }
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  // The widest line and the height of all lines.
  glm::vec2 Extent() const { return extent_; }

 private:
  void BreakLines(const std::u32string& text, float maxWidth);
  void PushLine(std::u32string line);
  float Width(std::u32string_view text) const;
  void Place(const Rect& box, const Settings& settings);

  const FontMetrics& metrics_;
  std::vector<Line> lines_;
  std::vector<Glyph> glyphs_;
  glm::vec2 extent_{0};
  float lineHeight_ = 0;
};

}  // namespace engine::ui
