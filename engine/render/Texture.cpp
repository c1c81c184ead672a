/*
 * Holds a picture that either was given as pixels or is decoded from its file on demand. A set
 * file_ means the pixels can be read again; editing, replacing or failing to decode them clears
 * it, and from then on image_ is the only source. Opening reads just the size, and GetImage does
 * the decoding.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Ids start at 1, and the atomic counter keeps them distinct across threads.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

Image PlaceholderImage() { return Image::Filled(4, 4, 255, 0, 255); }

}  // namespace

// The sizes are declared before image_, so they are read before the image is moved away.
Texture::Texture(std::string name, Image image)
    : id_(NextTextureId()), name_(std::move(name)), width_(image.Width()), height_(image.Height()),
      image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::Create(std::string name, Image image) {
  return std::make_shared<Texture>(std::move(name), std::move(image));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) { return TextureCache::Load(file); }

std::shared_ptr<Texture> Texture::Open(const std::filesystem::path& file) {
  int width = 0, height = 0;
  std::string error;
  if (!Image::ReadSize(file, width, height, error)) {
    Log::Error("Texture " + error + "; showing the placeholder");
    return MakePlaceholder(file.string());
  }
  // Created empty, so the zero size must be overwritten with the one from the header.
  auto texture = Create(file.string(), Image());
  texture->width_ = width;
  texture->height_ = height;
  texture->file_ = file;
  return texture;
}

const Image& Texture::GetImage() const {
  if (!file_ || decoded_) return image_;
  decoded_ = true;
  std::string error;
  if (!Image::LoadFile(*file_, image_, error)) {
    Log::Error("Texture " + error + "; showing the placeholder");
    const_cast<Texture*>(this)->BecomePlaceholder();
  }
  return image_;
}

Image& Texture::EditImage() {
  // Decodes first, since the pixels could not be fetched once file_ is cleared.
  GetImage();
  file_.reset();  // what the file holds is no longer the picture
  // Moves on every call, even if the caller then changes nothing, so call this only to edit.
  ++version_;
  return image_;
}

void Texture::ReleasePixels() {
  // Without a file the pixels could not be restored, so they stay.
  if (!file_ || !decoded_ || placeholder_) return;
  image_ = Image();
  decoded_ = false;
}

std::shared_ptr<Texture> Texture::MakePlaceholder(std::string name) {
  auto texture = Create(std::move(name), PlaceholderImage());
  texture->BecomePlaceholder();
  return texture;
}

void Texture::BecomePlaceholder() {
  // keeps its size, so what was laid out round the picture stays where it was
  image_ = PlaceholderImage();
  file_.reset();
  placeholder_ = true;
  filter_ = TextureFilter::Point;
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
  width_ = image.Width();
  height_ = image.Height();
  image_ = std::move(image);
  file_.reset();
  // With file_ cleared this flag no longer matters to GetImage, which returns image_ directly.
  decoded_ = false;
  placeholder_ = false;
  ++version_;
}

}  // namespace engine
