#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;

// A UI text: UTF-8 string, font file and pixel size, colour, alignment in its rectangle,
// wrapping and line spacing. One quad per visible glyph, from the font's atlas.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const std::string& FontFile() const { return fontFile_; }
  void SetFont(std::string file, int pixelSize);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int pixelSize);
  Alignment GetAlignment() const { return settings_.alignment; }
  void SetAlignment(Alignment a);
  void SetWrap(bool wrap);
  void SetLineSpacing(float spacing);

  Font& GetFont() const;
  TextLayout Layout() const;
  // The size the text takes without wrapping (width) and within the current width (height).
  float PreferredWidth() const;
  float PreferredHeight() const;

  std::shared_ptr<Texture> MainTexture() const override;
  QuadKind Kind() const override { return QuadKind::Text; }
  // The authored fields, declared once; the colour and the line spacing can be animated.
  static const FieldTable<Text>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;
  bool MeshOutdated() const override;

 private:
  std::string text_;
  std::string fontFile_ = DefaultFontFile();
  int fontSize_ = 14;
  TextLayout::Settings settings_;
  mutable std::shared_ptr<Font> font_;
  int builtForAtlas_ = -1;  // the font's atlas layout the mesh was built with

  static std::string DefaultFontFile();
};

}  // namespace engine::ui
