#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/core/FileSource.h"

namespace engine {
namespace {

void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> row(stride);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = pixels.data() + stride * y;
    std::uint8_t* bottom = pixels.data() + stride * (height - 1 - y);
    std::memcpy(row.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, row.data(), stride);
  }
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
  pixels_.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
}

Image Image::Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
    pixels[i + 3] = a;
  }
  return Image(width, height, std::move(pixels));
}

bool Image::LoadFile(const std::filesystem::path& file, Image& out, std::string& error) {
  const FileSource::Contents contents = FileSource::Read(file);
  if (!contents.Ok()) {
    error = "cannot open image file \"" + file.string() + "\"";
    return false;
  }
  if (!LoadMemory(reinterpret_cast<const std::uint8_t*>(contents.bytes.data()), contents.bytes.size(), out, error)) {
    error = "image file \"" + file.string() + "\" " + error;
    return false;
  }
  return true;
}

bool Image::LoadMemory(const std::uint8_t* data, size_t size, Image& out, std::string& error) {
  if (size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    error = "is empty or too large";
    return false;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
  if (!decoded) {
    const char* reason = stbi_failure_reason();
    error = std::string("cannot be decoded (") + (reason ? reason : "unknown format") + ")";
    return false;
  }
  std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<size_t>(width) * height * 4);
  stbi_image_free(decoded);
  FlipRows(pixels, width, height);
  out = Image(width, height, std::move(pixels));
  return true;
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
  if (Empty()) {
    error = "no pixels to write to \"" + file.string() + "\"";
    return false;
  }
  std::vector<std::uint8_t> topDown = pixels_;
  FlipRows(topDown, width_, height_);
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, topDown.data(), width_ * 4)) {
    error = "cannot write PNG file \"" + file.string() + "\"";
    return false;
  }
  return true;
}

std::uint32_t Image::PixelAt(int x, int y) const {
  const std::uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

int Image::CountDistinctColors(int limit) const {
  std::unordered_set<std::uint32_t> seen;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      seen.insert(PixelAt(x, y));
      if (static_cast<int>(seen.size()) >= limit) return limit;
    }
  return static_cast<int>(seen.size());
}

}  // namespace engine
