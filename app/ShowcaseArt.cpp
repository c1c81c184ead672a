/*
 * Builds the toy's geometry and its texture from arithmetic alone. The two are made separately but
 * fit together through the texture coordinates: the mesh maps its height to the vertical axis of
 * the image, and the image changes colour only along that axis. Each call makes a new object, so a
 * caller that wants to share one has to keep it.
 */
#include "app/ShowcaseArt.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace app {
namespace {

constexpr float kToySize = 4.0f;
constexpr float kToyDepth = 0.5f;

// Turns a hue from 0 to 1 into a colour through three clamped ramps. For h = 0 the ramps give 1,
// 0, 0 and the result is (1, 0.35, 0.35), a light red; for h = 0.5 they give 0, 1, 1, a light
// cyan.
engine::Color Hue(float h) {
  const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
  const float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
  const float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
  // Pastel: halfway to white, as silicone toys are.
  return {0.35f + 0.65f * r, 0.35f + 0.65f * g, 0.35f + 0.65f * b, 1};
}

}  // namespace

std::shared_ptr<engine::Mesh> ShowcaseArt::PopItToy(int bubblesPerSide) {
  auto toy = std::make_shared<engine::Mesh>("pop-it toy");
  engine::MeshBuilder::Append(*toy, *engine::MeshBuilder::RoundedSlab({kToySize, kToySize}, kToyDepth, 0.9f),
                              glm::mat4(1));
  // The grid takes up 80 percent of the slab, leaving a rim. With 4 bubbles a side the pitch is 4
  // * 0.8 / 4 = 0.8, and the centres below run from -1.2 to 1.2. The count is a divisor here, so
  // it must be above zero.
  const float pitch = kToySize * 0.8f / static_cast<float>(bubblesPerSide);
  auto dome = engine::MeshBuilder::Dome(pitch * 0.4f, pitch * 0.3f);
  for (int row = 0; row < bubblesPerSide; ++row) {
    for (int col = 0; col < bubblesPerSide; ++col) {
      const float x = (static_cast<float>(col) - (bubblesPerSide - 1) * 0.5f) * pitch;
      const float y = (static_cast<float>(row) - (bubblesPerSide - 1) * 0.5f) * pitch;
      // Sunk a hair into the face so no seam shows where dome meets slab.
      engine::MeshBuilder::Append(*toy, *dome, glm::translate(glm::mat4(1), {x, y, -kToyDepth * 0.5f + 0.01f}));
    }
  }
  // The domes take their colour band from where they stand on the slab.
  std::vector<glm::vec2> uvs;
  // Done after all the appending so that every vertex gets one coordinate, replacing whatever the
  // parts brought along. A point at x = -2 maps to 0 and one at x = 2 maps to 1.
  for (const glm::vec3& p : toy->Positions()) uvs.emplace_back(p.x / kToySize + 0.5f, p.y / kToySize + 0.5f);
  toy->SetUvs(std::move(uvs));
  return toy;
}

std::shared_ptr<engine::Texture> ShowcaseArt::RainbowSkin() {
  constexpr int kSize = 128;
  engine::Image image(kSize, kSize, {});
  for (int y = 0; y < kSize; ++y) {
    // The floor cuts the 128 rows into six flat bands of 21 or 22 rows: rows 0 to 21 have hue 0,
    // row 22 starts hue 1/6, and the last band has hue 5/6. Stopping short of 1 avoids a second
    // red band.
    const engine::Color c = Hue(std::floor(static_cast<float>(y) / kSize * 6) / 6.0f);
    for (int x = 0; x < kSize; ++x) {
      // Four bytes a pixel, row after row, so the image must hold 128 * 128 * 4 bytes.
      std::uint8_t* p = image.MutablePixels().data() + (static_cast<size_t>(y) * kSize + x) * 4;
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  }
  return engine::Texture::Create("rainbow skin", std::move(image));
}

}  // namespace app
