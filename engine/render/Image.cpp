/*
 * Decodes, measures, builds and writes pictures whose rows run bottom-up. LoadFile reads the bytes
 * and passes them to LoadMemory, which decodes to RGBA and flips the rows, because stb works
 * top-down; SavePng flips a copy back. The channel count decides how pixels are indexed: four
 * bytes each, or one for coverage. Loading and saving report failure by returning false with a
 * message in error.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/core/FileSource.h"

namespace engine {
namespace {

// Swaps rows in place from the outside in. With height 5, rows 0 and 4 and then 1 and 3 trade
// places, and row 2 stays.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height, int channels) {
  const size_t stride = static_cast<size_t>(width) * channels;
  std::vector<std::uint8_t> row(stride);
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = pixels.data() + stride * y;
    std::uint8_t* bottom = pixels.data() + stride * (height - 1 - y);
    std::memcpy(row.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, row.data(), stride);
  }
}

// stb reads the header through these, so only its first bytes leave the file.
int ReadFromRw(void* user, char* data, int size) {
  return static_cast<int>(SDL_RWread(static_cast<SDL_RWops*>(user), data, 1, static_cast<size_t>(size)));
}
// stb passes a negative n to step back over bytes it has read, which a seek relative to the
// current position handles.
void SkipInRw(void* user, int n) { SDL_RWseek(static_cast<SDL_RWops*>(user), n, RW_SEEK_CUR); }
// A negative size means the length is unknown and counts as not at the end.
int AtEndOfRw(void* user) {
  auto* rw = static_cast<SDL_RWops*>(user);
  const Sint64 size = SDL_RWsize(rw);
  return size >= 0 && SDL_RWtell(rw) >= size ? 1 : 0;
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
  // Makes the buffer fit the size at four bytes a pixel. A 2 x 2 image given 12 bytes is padded to
  // 16, so its last pixel is transparent black; extra bytes are cut.
  pixels_.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
}

// Starts from a default image because the public constructor would size the buffer for four
// channels.
Image Image::Coverage(int width, int height) {
  Image image;
  image.width_ = std::max(width, 0);
  image.height_ = std::max(height, 0);
  image.channels_ = 1;
  image.pixels_.assign(static_cast<size_t>(image.width_) * image.height_, 0);
  return image;
}

// Expects sizes of zero or more, as they are multiplied here before the constructor sees them.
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
    // LoadMemory's messages are sentence endings such as "is empty or too large"; the file name
    // put in front completes them.
    error = "image file \"" + file.string() + "\" " + error;
    return false;
  }
  return true;
}

bool Image::ReadSize(const std::filesystem::path& file, int& width, int& height, std::string& error) {
  SDL_RWops* rw = FileSource::Open(file);
  if (!rw) {
    error = "cannot open image file \"" + file.string() + "\"";
    return false;
  }
  const stbi_io_callbacks callbacks{ReadFromRw, SkipInRw, AtEndOfRw};
  int channels = 0;
  const bool ok = stbi_info_from_callbacks(&callbacks, rw, &width, &height, &channels) == 1 && width > 0 && height > 0;
  // Closed before the result is looked at, so success and failure both release the file.
  SDL_RWclose(rw);
  if (!ok) {
    const char* reason = stbi_failure_reason();
    error = "image file \"" + file.string() + "\" cannot be decoded (" + (reason ? reason : "unknown format") + ")";
  }
  return ok;
}

bool Image::LoadMemory(const std::uint8_t* data, size_t size, Image& out, std::string& error) {
  // stb takes the length as an int, so anything larger has to be refused before the cast.
  if (size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    error = "is empty or too large";
    return false;
  }
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; a picture without alpha comes out opaque.
  stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
  if (!decoded) {
    const char* reason = stbi_failure_reason();
    error = std::string("cannot be decoded (") + (reason ? reason : "unknown format") + ")";
    return false;
  }
  std::vector<std::uint8_t> pixels(decoded, decoded + static_cast<size_t>(width) * height * 4);
  stbi_image_free(decoded);
  FlipRows(pixels, width, height, 4);
  out = Image(width, height, std::move(pixels));
  return true;
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
  if (Empty()) {
    error = "no pixels to write to \"" + file.string() + "\"";
    return false;
  }
  std::vector<std::uint8_t> topDown;
  if (IsCoverage()) {
    topDown.reserve(static_cast<size_t>(width_) * height_ * 4);
    // The PNG is written as RGBA, so a coverage byte of 128 becomes 255, 255, 255, 128.
    for (std::uint8_t a : pixels_) topDown.insert(topDown.end(), {255, 255, 255, a});
  } else {
    topDown = pixels_;
  }
  FlipRows(topDown, width_, height_, 4);
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, topDown.data(), width_ * 4)) {
    error = "cannot write PNG file \"" + file.string() + "\"";
    return false;
  }
  return true;
}

// x and y must lie inside the image; they are not checked. Bytes 10, 20, 30, FF (hex) pack to
// 0x102030FF, and a coverage byte of 80 gives 0xFFFFFF80.
std::uint32_t Image::PixelAt(int x, int y) const {
  if (IsCoverage()) return 0xFFFFFF00u | pixels_[static_cast<size_t>(y) * width_ + x];
  const std::uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Stops at the pixel that reaches the limit, so a result equal to the limit means "at least that
// many". An empty image gives 0.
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
