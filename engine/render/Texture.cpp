#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/FileSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

}  // namespace

Texture::Texture(std::string name, Image image) : id_(NextTextureId()), name_(std::move(name)), image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::Create(std::string name, Image image) {
  return std::make_shared<Texture>(std::move(name), std::move(image));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  if (!FileSource::Exists(file)) {
    Log::Error("Texture file not found: \"" + file.string() + "\"; showing the placeholder");
    return MakePlaceholder(file.string());
  }
  Image image;
  std::string error;
  if (!Image::LoadFile(file, image, error)) {
    Log::Error("Texture " + error + "; showing the placeholder");
    return MakePlaceholder(file.string());
  }
  return Create(file.string(), std::move(image));
}

std::shared_ptr<Texture> Texture::MakePlaceholder(std::string name) {
  auto texture = Create(std::move(name), Image::Filled(4, 4, 255, 0, 255));
  texture->placeholder_ = true;
  texture->filter_ = TextureFilter::Point;
  return texture;
}

std::shared_ptr<Texture> Texture::Placeholder() {
  static const std::shared_ptr<Texture> shared = MakePlaceholder("placeholder");
  return shared;
}

std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> shared = Create("white", Image::Filled(4, 4, 255, 255, 255));
  return shared;
}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  placeholder_ = false;
  ++version_;
}

}  // namespace engine
