/*
 * Sorts one kind's skins into open, tried and closed lists, keeps one selected, and shows a skin
 * by putting its texture on the shared material and its followers. Loading or SetSkins must come
 * before Init, because they supply the material. Selections then arrive through the subscribed
 * events; a try-select changes only what is shown. The lists are snapshots, refilled only by
 * UpdateData.
 */
#include "content/SkinCollection.h"

#include "content/BaseSkinItem.h"
#include "content/DataManager.h"
#include "content/GameSettings.h"
#include "content/LevelColorsItemInfo.h"
#include "content/LevelRewardData.h"
#include "content/SkinLook.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

void SkinCollection::LoadCollection(const engine::FieldReader& fields, engine::ObjectReadContext& context,
                                    const char* material, const char* start, const char* items) {
  if (auto* asset = context.Asset<engine::MaterialAsset>(fields, material)) m_material = asset->Shared();
  // Show dereferences the material without a check, so a collection that got none from its asset
  // makes its own.
  if (!m_material) m_material = engine::Material::Create(Name() + " material");
  m_startItem = context.Asset<BaseSkinItem>(fields, start, true);
  m_items = context.AssetList<BaseSkinItem>(fields, items);
}

void SkinCollection::SetSkins(BaseSkinItem* start, std::vector<BaseSkinItem*> items) {
  m_startItem = start;
  m_items = std::move(items);
  if (!m_material) m_material = engine::Material::Create(Name() + " material");
}

BaseSkinItem* SkinCollection::Find(const std::string& name) const {
  if (m_startItem && m_startItem->Name() == name) return m_startItem;
  for (BaseSkinItem* skin : m_items)
    if (skin->Name() == name) return skin;
  return nullptr;
}

void SkinCollection::Init() {
  InitializedData::Init();
  Subscribe();
  m_selectItem = nullptr;
  if (m_startItem && !m_startItem->IsOpen()) m_startItem->Open();
  UpdateData();
  if (GameSettings::Current().IsWithCurrencyVersion())
    RestoreSelection();
  else if (GameSettings::Current().IsWithoutCurrencyVersion())
    ShowColourSetChoice();
}

void SkinCollection::RestoreSelection() {
  for (BaseSkinItem* skin : m_listOpen) {
    if (!skin->IsSelect()) continue;
    m_selectItem = skin;
    Show(*skin);
    return;
  }
}

// Without currency the schedule chose this run's colour set before the collections listened, so
// only the stored flags know of it: its skin of this kind becomes the selection and is shown.
void SkinCollection::ShowColourSetChoice() {
  const Game::DataManager* data = Game::DataManager::Instance();
  const LevelRewardData* schedule = data ? data->LevelRewardData() : nullptr;
  const LevelColorsItemInfo* colours = schedule ? schedule->m_startColorSet : nullptr;
  if (!colours) return;
  BaseSkinItem* chosen = nullptr;
  // The set names a skin of each kind. Comparing Find's result by pointer keeps the one this
  // collection holds and passes over the other kind's skin, even if the two share a name.
  for (BaseSkinItem* skin : {colours->m_skinPopIt, colours->m_skinTable})
    if (skin && Find(skin->Name()) == skin) chosen = skin;
  if (!chosen) return;
  // The start skin need not be among m_items, so the open list is walked too; m_items adds skins
  // that are flagged as selected without being open.
  for (BaseSkinItem* skin : m_listOpen)
    if (skin != chosen && skin->IsSelect()) skin->DeSelect();
  for (BaseSkinItem* skin : m_items)
    if (skin != chosen && skin->IsSelect()) skin->DeSelect();
  m_selectItem = chosen;
  Show(*chosen);
}

void SkinCollection::UpdateData() {
  m_listOpen.clear();
  m_listTry.clear();
  m_listClose.clear();
  // The start skin is listed as open whatever its flag says. With one open, one tried and one
  // closed further skin, the lists hold 2, 1 and 1.
  if (m_startItem) m_listOpen.push_back(m_startItem);
  for (BaseSkinItem* skin : m_items) {
    if (skin->IsOpen())
      m_listOpen.push_back(skin);
    else if (skin->IsTry())
      m_listTry.push_back(skin);
    else
      m_listClose.push_back(skin);
  }
}

void SkinCollection::OnSelected(BaseSkinItem& skin) {
  // Selecting the current skin again must skip this step, or it would deselect the very skin just
  // chosen.
  if (m_selectItem && m_selectItem != &skin) m_selectItem->DeSelect();
  m_selectItem = &skin;
  Show(skin);
}

void SkinCollection::Show(const BaseSkinItem& skin) {
  std::shared_ptr<engine::Texture> texture = skin.Texture();
  if (texture) PrepareTexture(*texture);
  m_material->SetMainTexture(texture);
  if (SkinLook* followers = Followers()) followers->Apply(std::move(texture), skin.m_keepLevelColors);
}

void SkinCollection::ReturnSelected() {
  if (m_selectItem) Show(*m_selectItem);
}

void SkinCollection::EditOpenAll() {
  for (BaseSkinItem* skin : m_items) skin->DebugOpen();
}

void SkinCollection::EditCloseAll() {
  for (BaseSkinItem* skin : m_items) skin->Close();
}
