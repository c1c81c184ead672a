#pragma once
#include <memory>
#include <string>

#include "content/AbstractBaseSkinItem.h"

namespace engine {
class Texture;
}
class SkinCollection;

// A skin: a texture for every toy or for the table, and its icon. Its three states are stored flags
// keyed by the asset's name; the m_ fields mirror them as last read or written.
//   {"type": "PopItSkinItem", "fields": {"m_nameSkin": "Rainbow", "m_iconSkin": "Skins/Icons/Rainbow.png",
//    "m_texSkin": "Skins/PopIt/Rainbow.png", "m_keepLevelColors": false}}
class BaseSkinItem : public AbstractBaseSkinItem {
 public:
  static constexpr const char* KEY_OPEN = "Skin_open_";
  static constexpr const char* KEY_SELECT = "Skin_select_";
  static constexpr const char* KEY_TRY = "Skin_try_";

  bool m_isOpen = false;
  bool m_isSelect = false;
  bool m_isTry = false;
  std::string m_iconSkin;  // texture path of the card's icon
  std::string m_texSkin;   // texture path put on the shared material
  std::string m_nameSkin;  // the name a card shows; the asset's name when empty
  // The toy keeps each level's own part colours under this skin (the plain start skin).
  bool m_keepLevelColors = false;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;

  bool IsOpen();
  void SetIsOpen(bool value);
  bool IsSelect();
  void SetIsSelect(bool value);
  bool IsTry();
  void SetIsTry(bool value);

  void Open() override;
  void Select() override;
  void Try() override;
  void Close() override;
  void DeSelect() override;
  void TrySelect() override {}
  void DebugOpen() override;

  const std::string& DisplayName() const { return m_nameSkin.empty() ? Name() : m_nameSkin; }
  // Loaded on first use; the magenta placeholder when the file is missing.
  std::shared_ptr<engine::Texture> Texture() const;
  std::shared_ptr<engine::Texture> Icon() const;

 protected:
  // The collection of this skin's kind; null, with "Unknown type <name>" in the log, for a plain skin.
  virtual SkinCollection* Collection() const;

 private:
  bool ReadFlag(const char* prefix, bool& mirror) const;
  void WriteFlag(const char* prefix, bool& mirror, bool value) const;
  void UpdateCollection() const;
};
