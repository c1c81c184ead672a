#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

// A picture the renderer can sample: pixels kept on the CPU side, a stable id the GPU side caches
// its copy under, and a version that moves whenever the pixels change (text atlases, generated art).
// Shared by sprites, materials and particles through std::shared_ptr.
class Texture {
 public:
  Texture(std::string name, Image image);

  static std::shared_ptr<Texture> Create(std::string name, Image image);
  // A texture from a PNG file. A missing or broken file is logged with its path and gives a fresh
  // magenta placeholder of that name, never a crash.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // The visible stand-in for a texture that could not be loaded (magenta, shared).
  static std::shared_ptr<Texture> Placeholder();
  static std::shared_ptr<Texture> White();

  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }
  const std::string& Name() const { return name_; }
  int Width() const { return image_.Width(); }
  int Height() const { return image_.Height(); }
  const Image& GetImage() const { return image_; }
  void SetImage(Image image);
  bool IsPlaceholder() const { return placeholder_; }

  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; ++version_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap) { wrap_ = wrap; ++version_; }

 private:
  static std::shared_ptr<Texture> MakePlaceholder(std::string name);

  std::uint64_t id_;
  std::uint32_t version_ = 1;
  std::string name_;
  Image image_;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool placeholder_ = false;
};

}  // namespace engine
