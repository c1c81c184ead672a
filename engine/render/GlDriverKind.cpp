/*
 * Decides by substring: the renderer text is lowered once and searched for known software
 * rasterizer names.
 */
#include "engine/render/GlDriverKind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

bool GlDriverKind::IsSoftware(std::string_view renderer) {
  std::string lower(renderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Entries must be lower case to match the lowered text; "swr (" keeps its bracket so that the
  // three letters alone do not match.
  static constexpr std::array<std::string_view, 7> kSoftware = {
      "llvmpipe", "softpipe", "lavapipe", "swr (", "swiftshader", "software rasterizer", "gdi generic"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&lower](std::string_view name) { return lower.find(name) != std::string::npos; });
}

}  // namespace engine
