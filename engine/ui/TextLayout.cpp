/*
 * Lays out text in three steps run by the constructor: decode UTF-8 to code points, break them
 * into lines, then place lines and glyphs in the box. BreakLines hands each finished line to
 * PushLine, which trims and measures it; Place needs all the lines first, because vertical
 * alignment depends on their total height. The y axis points up, so later lines get smaller
 * baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine::ui {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of bytes that follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives
    // 3. A stray continuation byte such as 0x80 gives -1.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(U'\uFFFD');  // a broken sequence shows as the replacement character
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and adding
    // the six bits 0x29 gives 0xE9.
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(valid ? cp : U'\uFFFD');
    // After a bad sequence only one byte is skipped, so a valid character right behind it is still
    // decoded.
    i += valid ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

// Keeps a reference to the metrics, which must outlive the layout. A width of -1 tells BreakLines
// not to wrap.
TextLayout::TextLayout(std::string_view text, const FontMetrics& metrics, const Rect& box, const Settings& settings)
    : metrics_(metrics) {
  lineHeight_ = metrics.LineHeight() * settings.lineSpacing;
  BreakLines(DecodeUtf8(text), settings.wrap ? box.width : -1);
  Place(box, settings);
}

float TextLayout::Width(std::u32string_view text) const {
  float w = 0;
  for (char32_t c : text) w += metrics_.Advance(c);
  return w;
}

void TextLayout::PushLine(std::u32string line) {
  while (!line.empty() && line.back() == U' ') line.pop_back();  // trailing spaces take no room
  Line entry;
  entry.width = Width(line);
  entry.text = std::move(line);
  lines_.push_back(std::move(entry));
}

void TextLayout::BreakLines(const std::u32string& text, float maxWidth) {
  std::u32string line;
  float lineWidth = 0;
  size_t i = 0;
  // The loop also runs at the end of the text to push the last line, so empty text gives one empty
  // line and "a\n" gives two lines.
  while (i <= text.size()) {
    if (i == text.size() || text[i] == U'\n') {
      PushLine(std::move(line));
      line.clear();
      lineWidth = 0;
      ++i;
      continue;
    }
    // The next word and the spaces before it.
    size_t end = i;
    while (end < text.size() && text[end] == U' ') ++end;
    while (end < text.size() && text[end] != U' ' && text[end] != U'\n') ++end;
    // The word carries its leading spaces, so they count in the fit. With advances of 10 and a
    // width of 50, "aaa bb" needs 30 + 30, so "bb" moves to a second line.
    std::u32string_view word(text.data() + i, end - i);
    float wordWidth = Width(word);
    if (maxWidth < 0 || lineWidth + wordWidth <= maxWidth || line.empty()) {
      if (maxWidth >= 0 && line.empty() && wordWidth > maxWidth) {
        // A word wider than the box breaks between letters.
        for (char32_t c : word) {
          float w = metrics_.Advance(c);
          // Each line takes at least one letter, even one wider than the box. With advances of 10
          // and a width of 25, "abcde" becomes "ab", "cd" and "e", and "e" stays open for the next
          // word.
          if (!line.empty() && lineWidth + w > maxWidth) {
            PushLine(std::move(line));
            line.clear();
            lineWidth = 0;
          }
          if (line.empty() && c == U' ') continue;
          line.push_back(c);
          lineWidth += w;
        }
      } else {
        line.append(word);
        lineWidth += wordWidth;
      }
      i = end;
      continue;
    }
    PushLine(std::move(line));
    line.clear();
    lineWidth = 0;
    while (i < end && text[i] == U' ') ++i;  // the new line starts at the word, not its spaces
  }
}

void TextLayout::Place(const Rect& box, const Settings& settings) {
  float widest = 0;
  for (const Line& l : lines_) widest = std::max(widest, l.width);
  const float height = lineHeight_ * static_cast<float>(lines_.size());
  extent_ = {widest, height};
  // The free height is shared out by the alignment factor: a box from 0 to 100 with 40 of text and
  // a factor of 0.5 puts the top at 70. Text taller than the box makes the free height negative
  // and spills over by the same rule.
  const float top = box.YMax() - (box.height - height) * AlignmentFromTop(settings.alignment);
  const float alignX = AlignmentX(settings.alignment);
  for (size_t n = 0; n < lines_.size(); ++n) {
    Line& line = lines_[n];
    line.baseline = top - metrics_.Ascent() - lineHeight_ * static_cast<float>(n);
    float x = box.x + (box.width - line.width) * alignX;
    for (char32_t c : line.text) {
      glyphs_.push_back({c, {x, line.baseline}});
      x += metrics_.Advance(c);
    }
  }
}

}  // namespace engine::ui
