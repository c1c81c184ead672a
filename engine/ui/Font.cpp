/*
 * Measures and rasterises the glyphs of one font file at one pixel size. Get hands out shared
 * instances and the constructor opens the face or falls back to the default file. Glyph does the
 * main work on a first request: it picks a face, renders, packs a spot, copies the coverage into
 * the atlas and caches the result. Advance needs only the face, so measuring text leaves the atlas
 * untouched.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/AssetsFolder.h"
#include "engine/core/FileSource.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine::ui {
namespace {

constexpr int kAtlasSize = 512;

bool EnsureTtf() {
  // The result is kept for the whole run, so a failed start is not tried again.
  static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ready;
}

}  // namespace

const std::string& Font::DefaultFile() {
  static const std::string file = (AssetsFolder::Find().Path() / "Fonts" / "DejaVuSans.ttf").generic_string();
  return file;
}

std::shared_ptr<Font> Font::Get(const std::string& file, int pixelSize) {
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
  // Clamped before the lookup, so requests for 600 and 512 share one font. The cache holds weak
  // pointers, and an expired slot is simply refilled.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto& slot = cache[{file, pixelSize}];
  if (auto font = slot.lock()) return font;
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Font> font(new Font(file, pixelSize));
  slot = font;
  return font;
}

Font::Font(const std::string& requested, int pixelSize)
    : pixelSize_(pixelSize) {
  if (!Open(requested)) {
    Log::Warning("Font file '" + requested + "' could not be opened; using '" + DefaultFile() + "'");
    if (!Open(DefaultFile())) Log::Error("Default font '" + DefaultFile() + "' is missing; texts are not drawn");
  }
  if (!face_) {
    // At 20 pixels the estimates are a line height of 24, an ascent of 18 and, in Advance, 11 per
    // character.
    lineHeight_ = pixelSize * 1.2f;  // estimated, so layout still works
    ascent_ = pixelSize * 0.9f;
  }
  atlas_ = Texture::Create("font " + std::filesystem::path(file_.empty() ? requested : file_).filename().string() +
                               " " + std::to_string(pixelSize),
                           Image());
}

Font::~Font() {
  if (face_) TTF_CloseFont(face_);
  if (fallback_) TTF_CloseFont(fallback_);
}

_TTF_Font* Font::FaceFor(char32_t codepoint) const {
  if (!face_ || TTF_GlyphIsProvided32(face_, codepoint) || file_ == DefaultFile()) return face_;
  // The attempt is recorded before its outcome is known, so a default font that fails to open is
  // not opened again for each glyph. If neither face has the glyph, face_ is used.
  if (!fallbackTried_) {
    fallbackTried_ = true;
    SDL_RWops* source = FileSource::Open(DefaultFile());
    fallback_ = source ? TTF_OpenFontRW(source, 1, pixelSize_) : nullptr;
  }
  return fallback_ && TTF_GlyphIsProvided32(fallback_, codepoint) ? fallback_ : face_;
}

bool Font::FallsBack(char32_t codepoint) const { return face_ && FaceFor(codepoint) != face_; }

bool Font::Open(const std::string& file) {
  if (file.empty() || !EnsureTtf()) return false;
  SDL_RWops* source = FileSource::Open(file);
  if (!source) return false;
  // The argument 1 passes ownership of the stream to SDL_ttf, so it must not be closed here.
  face_ = TTF_OpenFontRW(source, 1, pixelSize_);
  if (!face_) return false;
  file_ = file;
  lineHeight_ = static_cast<float>(TTF_FontLineSkip(face_));
  ascent_ = static_cast<float>(TTF_FontAscent(face_));
  return true;
}

float Font::Advance(char32_t codepoint) const {
  if (!face_) return pixelSize_ * 0.55f;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(FaceFor(codepoint), codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  return static_cast<float>(advance);
}

bool Font::Pack(int width, int height, glm::ivec2& at) {
  // Glyphs fill shelves from left to right. At x 490 a glyph 20 wide ends at 511 with its margin
  // and fits; at 495 it would reach 516 and starts a new shelf. After a first shelf 30 high, the
  // next begins at y 1 + 30 + 1 = 32.
  if (shelf_.x + width + 1 > kAtlasSize) {
    shelf_ = {1, shelf_.y + shelfHeight_ + 1};
    shelfHeight_ = 0;
  }
  if (shelf_.y + height + 1 > kAtlasSize || width + 2 > kAtlasSize) return false;
  at = shelf_;
  shelf_.x += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

const Font::GlyphInfo* Font::Glyph(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
  if (!face_) return nullptr;
  GlyphInfo info;
  info.advance = Advance(codepoint);
  // Blanks are cached with their advance alone and take no atlas space.
  if (codepoint == U' ' || codepoint == U'\t' || codepoint == U'\u00A0') return &(glyphs_[codepoint] = info);
  _TTF_Font* face = FaceFor(codepoint);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
  SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!surface) return &(glyphs_[codepoint] = info);  // nothing to draw, still advances
  glm::ivec2 at;
  if (!Pack(surface->w, surface->h, at)) {
    SDL_FreeSurface(surface);
    if (!atlasFullReported_) Log::Warning("Font atlas of '" + file_ + "' is full; further glyphs are not drawn");
    atlasFullReported_ = true;
    // The failure is not cached, so a later request renders the glyph and tries to pack it again;
    // the flag limits the warning to one per font.
    return nullptr;
  }
  if (atlas_->GetImage().Empty()) atlas_->SetImage(Image::Coverage(kAtlasSize, kAtlasSize));
  // Surfaces run top to bottom; the atlas runs bottom to top like the screen.
  auto& out = atlas_->EditImage().MutablePixels();
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them. The text is rendered white, so the
    // fourth byte, alpha, holds all the coverage.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    int atlasRow = at.y + (surface->h - 1 - y);
    for (int x = 0; x < surface->w; ++x) out[static_cast<size_t>(atlasRow) * kAtlasSize + at.x + x] = row[x * 4 + 3];
  }
  const auto size = static_cast<float>(kAtlasSize);
  // the surface's top is its own font's ascent above the baseline
  const float ascent = face == face_ ? ascent_ : static_cast<float>(TTF_FontAscent(face));
  // With an ascent of 15 and a surface 20 high, the quad runs from -5 below the baseline to 15
  // above it.
  info.quad = {0, ascent - static_cast<float>(surface->h), static_cast<float>(surface->w),
               static_cast<float>(surface->h)};
  info.uv = {at.x / size, at.y / size, surface->w / size, surface->h / size};
  SDL_FreeSurface(surface);
  // Map entries do not move when others are added, so returned pointers stay valid as the cache
  // grows.
  return &(glyphs_[codepoint] = info);
}

std::shared_ptr<Texture> Font::Atlas() { return atlas_; }

}  // namespace engine::ui
