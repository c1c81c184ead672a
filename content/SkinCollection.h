#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/InitializedData.h"

namespace engine {
class Material;
class Texture;
}
class BaseSkinItem;
class SkinLook;

// What the pop-it and table collections share: the start skin and the further skins, the lists of
// skins by state, the selected skin and the shared material whose base texture shows it.
class SkinCollection : public InitializedData {
 public:
  void Init() override;
  // Clears the three lists and fills them again from the stored flags.
  void UpdateData();
  // Re-applies the selected skin's texture, undoing a try-select.
  void ReturnSelected();
  void EditOpenAll();
  void EditCloseAll();

  BaseSkinItem* StartItem() const { return m_startItem; }
  const std::vector<BaseSkinItem*>& Items() const { return m_items; }
  BaseSkinItem* Selected() const { return m_selectItem; }
  const std::vector<BaseSkinItem*>& OpenItems() const { return m_listOpen; }
  const std::vector<BaseSkinItem*>& TryItems() const { return m_listTry; }
  const std::vector<BaseSkinItem*>& CloseItems() const { return m_listClose; }
  // The start skin or a further skin by asset name; null when it has none of that name.
  BaseSkinItem* Find(const std::string& name) const;
  const std::shared_ptr<engine::Material>& Material() const { return m_material; }
  // A collection made in code (tests, tools): its start skin and further skins, a material of its own.
  void SetSkins(BaseSkinItem* start, std::vector<BaseSkinItem*> items);

 protected:
  // Reads the material, start skin and skins under this kind's field names.
  void LoadCollection(const engine::FieldReader& fields, engine::ObjectReadContext& context, const char* material,
                      const char* start, const char* items);
  // Registers the collection's handlers on its kind's two events.
  virtual void Subscribe() = 0;
  // The looks other than the shared material that follow this kind (the toy's part materials).
  virtual SkinLook* Followers() const { return nullptr; }
  // A chance to set up a skin's texture for this kind's meshes before it is shown.
  virtual void PrepareTexture(engine::Texture&) const {}
  void OnSelected(BaseSkinItem& skin);
  void OnTrySelected(BaseSkinItem& skin) { Show(skin); }

 private:
  void Show(const BaseSkinItem& skin);
  void RestoreSelection();
  void ShowColourSetChoice();

  std::shared_ptr<engine::Material> m_material;
  BaseSkinItem* m_startItem = nullptr;
  std::vector<BaseSkinItem*> m_items;
  BaseSkinItem* m_selectItem = nullptr;
  std::vector<BaseSkinItem*> m_listOpen;
  std::vector<BaseSkinItem*> m_listTry;
  std::vector<BaseSkinItem*> m_listClose;
};
