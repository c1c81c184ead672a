/*
 * Rasterises glyphs through SDL_ttf into a coverage atlas per font and size; measuring text leaves
 * that atlas alone. Glyph answers from its map when it can; otherwise it chooses a face, renders
 * the glyph, has Pack reserve a spot and copies the coverage there. Pack may enlarge the atlas
 * through GrowAtlas, which rescales the texture coordinates already stored, so meshes built from
 * earlier coordinates are stale once AtlasLayout has moved on.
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

// The atlas is as wide as it will ever be and starts a few lines tall; it doubles its height, up to
// square, only when a glyph does not fit, so a font that draws a score and a label stays small.
constexpr int kAtlasWidth = 512;
constexpr int kAtlasFirstHeight = 64;
constexpr int kAtlasMaxHeight = 512;

bool EnsureTtf() {
  // The result is static, so a failed start is remembered and each later Open returns false
  // without another attempt.
  static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ready;
}

}  // namespace

const std::string& Font::DefaultFile() {
  static const std::string file = (AssetsFolder::Find().Path() / "Fonts" / "DejaVuSans.ttf").generic_string();
  return file;
}

// The size is clamped before it enters the key, so 0 and 1 share one font. The cache holds weak
// pointers: once the last owner is gone the lock fails and the slot is filled with a new font.
std::shared_ptr<Font> Font::Get(const std::string& file, int pixelSize) {
  static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> cache;
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto& slot = cache[{file, pixelSize}];
  if (auto font = slot.lock()) return font;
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
  // The font's own face serves when it has the glyph, and also when it is already the default
  // font, as a second copy would have nothing to add.
  if (!face_ || TTF_GlyphIsProvided32(face_, codepoint) || file_ == DefaultFile()) return face_;
  if (!fallbackTried_) {
    // Set before the attempt, so a default font that fails to open is not tried again at each
    // missing glyph.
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
  // The 1 hands the stream to SDL_ttf, which goes on reading from it while the face is open and
  // closes it with the face, or at once if opening fails.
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

// Fills shelves from left to right, each as tall as its tallest glyph. With the next spot at (500,
// 1) on a shelf 20 high, a glyph 15 wide would need 516 of 512 texels, so it opens a new shelf at
// (1, 22). The members are written only once the glyph is known to fit, so a refused one leaves
// the shelf as it was for smaller glyphs.
bool Font::Pack(int width, int height, glm::ivec2& at) {
  if (width + 2 > kAtlasWidth) return false;
  glm::ivec2 spot = shelf_;
  int shelfHeight = shelfHeight_;
  if (spot.x + width + 1 > kAtlasWidth) {
    spot = {1, spot.y + shelfHeight + 1};
    shelfHeight = 0;
  }
  if (spot.y + height + 1 > kAtlasMaxHeight) return false;
  int atlasHeight = atlas_->GetImage().Empty() ? kAtlasFirstHeight : atlas_->GetImage().Height();
  while (spot.y + height + 1 > atlasHeight) atlasHeight *= 2;
  GrowAtlas(atlasHeight);
  shelf_ = spot;
  shelfHeight_ = shelfHeight;
  at = shelf_;
  shelf_.x += width + 1;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

// The pointer leads into a std::map, whose nodes stay in place as glyphs are added, but a growing
// atlas rewrites the uv behind it.
const Font::GlyphInfo* Font::Glyph(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return &it->second;
  if (!face_) return nullptr;
  GlyphInfo info;
  info.advance = Advance(codepoint);
  // Blanks are stored with their advance and an empty quad, and take no room in the atlas.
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
    return nullptr;
  }
  // Surfaces run top to bottom; the atlas runs bottom to top like the screen.
  auto& out = atlas_->EditImage().MutablePixels();
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    // For a surface 20 high placed at y 1, its top row 0 lands in atlas row 20 and its last row 19
    // in row 1.
    int atlasRow = at.y + (surface->h - 1 - y);
    // RGBA32 means that byte order on every platform, so byte 3 is alpha; the glyph was rendered
    // white, which leaves its coverage in alpha alone.
    for (int x = 0; x < surface->w; ++x) out[static_cast<size_t>(atlasRow) * kAtlasWidth + at.x + x] = row[x * 4 + 3];
  }
  const auto width = static_cast<float>(kAtlasWidth);
  // Read after Pack, which may have made the atlas taller.
  const auto height = static_cast<float>(atlas_->GetImage().Height());
  // the surface's top is its own font's ascent above the baseline
  const float ascent = face == face_ ? ascent_ : static_cast<float>(TTF_FontAscent(face));
  // With an ascent of 30 and a surface 38 high, the quad starts 8 below the baseline.
  info.quad = {0, ascent - static_cast<float>(surface->h), static_cast<float>(surface->w),
               static_cast<float>(surface->h)};
  info.uv = {at.x / width, at.y / height, surface->w / width, surface->h / height};
  SDL_FreeSurface(surface);
  return &(glyphs_[codepoint] = info);
}

void Font::GrowAtlas(int height) {
  const Image& old = atlas_->GetImage();
  if (!old.Empty() && old.Height() >= height) return;
  // Rows run from the bottom, so the glyphs keep their texels; only their heights as fractions of
  // the atlas shrink.
  Image grown = Image::Coverage(kAtlasWidth, height);
  std::copy(old.Pixels().begin(), old.Pixels().end(), grown.MutablePixels().begin());
  if (!old.Empty()) {
    // Going from 64 to 128 rows, a glyph at texel row 32 moves from v 0.5 to 0.25. The glyph being
    // packed is not in the map yet and takes its coordinates from the new height.
    const float scale = static_cast<float>(old.Height()) / static_cast<float>(height);
    for (auto& [codepoint, info] : glyphs_) {
      info.uv.y *= scale;
      info.uv.height *= scale;
    }
    ++atlasLayout_;
  }
  atlas_->SetImage(std::move(grown));
}

std::shared_ptr<Texture> Font::Atlas() { return atlas_; }

}  // namespace engine::ui
