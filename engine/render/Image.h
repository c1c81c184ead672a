#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// RGBA8 pixels, row 0 at the bottom (the same way up as screen and texture coordinates); or a
// coverage image, one byte a pixel: white whose alpha is that byte (text atlases, a quarter of the size).
class Image {
 public:
  Image() = default;
  Image(int width, int height, std::vector<std::uint8_t> rgba);
  static Image Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
  // Fully transparent white, one alpha byte a pixel.
  static Image Coverage(int width, int height);

  // Decodes a PNG (or any format stb_image reads). On failure error names the file and the reason.
  static bool LoadFile(const std::filesystem::path& file, Image& out, std::string& error);
  static bool LoadMemory(const std::uint8_t* data, size_t size, Image& out, std::string& error);
  // The size of the picture in a file, from its header alone (nothing is decoded); false, with the
  // same kind of message as LoadFile, when the file is missing or not a picture.
  static bool ReadSize(const std::filesystem::path& file, int& width, int& height, std::string& error);
  bool SavePng(const std::filesystem::path& file, std::string& error) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Bytes a pixel: 4 (RGBA) or 1 (coverage).
  int Channels() const { return channels_; }
  bool IsCoverage() const { return channels_ == 1; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& MutablePixels() { return pixels_; }
  // RGBA of one pixel packed as 0xRRGGBBAA (a coverage pixel is white).
  std::uint32_t PixelAt(int x, int y) const;
  // How many different colours the image holds, counting up to the limit only.
  int CountDistinctColors(int limit) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int channels_ = 4;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
