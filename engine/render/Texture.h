#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

// A picture the renderer can sample: pixels on the CPU side, a stable id the GPU side caches its
// copy under, and a version that moves whenever the pixels change (text atlases, generated art).
// Shared by sprites, materials and particles through std::shared_ptr.
// A texture read from a file knows its size from the file's header and decodes its pixels only
// when they are first asked for: a headless run, which never uploads a texture, never decodes one.
class Texture {
 public:
  Texture(std::string name, Image image);

  static std::shared_ptr<Texture> Create(std::string name, Image image);
  // The texture of a PNG file, shared with every user of the same file while any of them holds it
  // (TextureCache). A missing or unreadable file is logged with its path and gives a magenta
  // placeholder of that name, never a crash; so does a file whose pixels fail to decode later.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // A texture of its own for the file, not shared: what the cache keeps.
  static std::shared_ptr<Texture> Open(const std::filesystem::path& file);
  // The visible stand-in for a texture that could not be loaded (magenta, shared).
  static std::shared_ptr<Texture> Placeholder();
  static std::shared_ptr<Texture> White();

  std::uint64_t Id() const { return id_; }
  std::uint32_t Version() const { return version_; }
  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, decoded from the file at the first call after loading or after ReleasePixels.
  const Image& GetImage() const;
  // Whether the pixels are in memory now.
  bool HasPixels() const { return !file_.has_value() || decoded_; }
  void SetImage(Image image);
  // The pixels to change in place (a text atlas gaining glyphs); moves the version, so the GPU copy
  // is uploaded again.
  Image& EditImage();
  // Lets go of pixels that can be decoded again from their file, once the GPU holds its copy;
  // a texture made from pixels (or given new ones) keeps them.
  void ReleasePixels();
  bool IsPlaceholder() const { return placeholder_; }

  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; ++version_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap) { wrap_ = wrap; ++version_; }

 private:
  static std::shared_ptr<Texture> MakePlaceholder(std::string name);
  void BecomePlaceholder();

  std::uint64_t id_;
  std::uint32_t version_ = 1;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::optional<std::filesystem::path> file_;  // where the pixels are decoded from; none when given
  mutable bool decoded_ = false;
  mutable Image image_;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  mutable bool placeholder_ = false;
};

}  // namespace engine
