#pragma once

namespace engine::ui {

// What text layout needs to know about a font at one pixel size.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codepoint) const = 0;
  virtual float LineHeight() const = 0;  // baseline to baseline
  virtual float Ascent() const = 0;      // above the baseline, positive
};

}  // namespace engine::ui
