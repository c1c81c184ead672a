/*
 * Turns a string into glyph quads textured from a font atlas. Setters and ReadFields only store
 * values and mark the vertices dirty; OnPopulateMesh later lays the text out and emits the quads.
 * The font is fetched on first use and dropped when its file or size may have changed. The mesh
 * remembers which atlas layout its coordinates came from, so MeshOutdated can tell when they no
 * longer match.
 */
#include "engine/ui/Text.h"

#include <filesystem>

#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine::ui {

std::string Text::DefaultFontFile() { return Font::DefaultFile(); }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(std::string file, int pixelSize) {
  fontFile_ = std::move(file);
  fontSize_ = pixelSize;
  font_.reset();
  SetVerticesDirty();
}

void Text::SetFontSize(int pixelSize) { SetFont(fontFile_, pixelSize); }

void Text::SetAlignment(Alignment a) {
  settings_.alignment = a;
  SetVerticesDirty();
}
void Text::SetWrap(bool wrap) {
  settings_.wrap = wrap;
  SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
  settings_.lineSpacing = spacing;
  SetVerticesDirty();
}

// Const because measuring also needs the font; the mutable cache is filled here from the current
// file and size.
Font& Text::GetFont() const {
  if (!font_) font_ = Font::Get(fontFile_, fontSize_);
  return *font_;
}

// The layout refers to the font's metrics, so use it before SetFont or ReadFields drops the font.
TextLayout Text::Layout() const { return TextLayout(text_, GetFont(), GetRect(), settings_); }

// Works on a copy of the settings with wrapping off, so only "\n" breaks lines and the widest one
// counts.
float Text::PreferredWidth() const {
  TextLayout::Settings unwrapped = settings_;
  unwrapped.wrap = false;
  return TextLayout(text_, GetFont(), GetRect(), unwrapped).Extent().x;
}

float Text::PreferredHeight() const { return Layout().Extent().y; }

std::shared_ptr<Texture> Text::MainTexture() const { return GetFont().Atlas(); }

void Text::OnPopulateMesh(UiMesh& mesh) {
  Font& font = GetFont();
  const TextLayout layout = Layout();
  // Every glyph is in the atlas before any coordinate is read: one that grows the atlas moves the others'.
  for (const TextLayout::Glyph& g : layout.Glyphs()) font.Glyph(g.codepoint);
  // Taken after the loop above, otherwise growth caused by this text's own glyphs would make the
  // new mesh look outdated at once.
  builtForAtlas_ = font.AtlasLayout();
  for (const TextLayout::Glyph& g : layout.Glyphs()) {
    const Font::GlyphInfo* info = font.Glyph(g.codepoint);
    // Glyphs without a visible quad, such as a zero-width one, draw nothing; the pen positions
    // already include their advance.
    if (!info || info->quad.width <= 0) continue;
    mesh.AddQuad({g.pen.x + info->quad.x, g.pen.y + info->quad.y, info->quad.width, info->quad.height}, info->uv,
                 GetColor());
  }
}

// False while no font is cached, since dropping it has already marked the vertices dirty.
bool Text::MeshOutdated() const { return font_ && font_->AtlasLayout() != builtForAtlas_; }

const FieldTable<Text>& Text::Fields() {
  static const auto table =
      FieldTable<Text>()
          .Inherit(Graphic::Fields())
          .Add("text", &Text::text_)
          // a font file under the assets folder (or an absolute path: a system font)
          .Custom("font", "file",
                  [](Text& text, const FieldReader& fields, ObjectReadContext& context) {
                    std::string file;
                    // A missing or empty entry keeps the current font file.
                    if (!fields.Read("font", file) || file.empty()) return;
                    const std::filesystem::path path(file);
                    text.fontFile_ = path.is_absolute() ? file : (context.Assets().Root() / path).string();
                  })
          .Add("fontSize", &Text::fontSize_)
          .Check([](const Text& text) { return text.fontSize_ >= 1; }, "must be at least 1")
          .Add("alignment", [](Text& text) -> Alignment& { return text.settings_.alignment; })
          .Add("wrap", [](Text& text) -> bool& { return text.settings_.wrap; })
          .Add("lineSpacing", [](Text& text) -> float& { return text.settings_.lineSpacing; }, &Text::SetLineSpacing);
  return table;
}

void Text::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  // The table writes the font file and size straight into the members, bypassing SetFont, so the
  // cached font must be dropped here.
  font_.reset();
  SetVerticesDirty();
}

}  // namespace engine::ui
