/*
 * Keeps a skin's open, select and try states as 0 or 1 in the save service and copies each into
 * its member on every read or write. Opening a skin for the first time also selects it and then
 * has its collection update.
 */
#include "content/BaseSkinItem.h"

#include "content/SkinCollection.h"
#include "core/SaveService.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/TextureLibrary.h"

void BaseSkinItem::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  fields.Read("m_iconSkin", m_iconSkin);
  fields.Read("m_texSkin", m_texSkin);
  fields.Read("m_nameSkin", m_nameSkin);
  fields.Read("m_keepLevelColors", m_keepLevelColors);
}

// The key is the prefix plus the asset's name, such as Skin_open_Rainbow for an asset named
// Rainbow. Renaming the asset therefore leaves its saved flags behind, while changing m_nameSkin
// does not affect them.
bool BaseSkinItem::ReadFlag(const char* prefix, bool& mirror) const {
  int value = 0;
  SaveService::TryGetSavedIntValue(prefix + Name(), value);
  mirror = value != 0;
  return mirror;
}

void BaseSkinItem::WriteFlag(const char* prefix, bool& mirror, bool value) const {
  mirror = value;
  SaveService::SaveIntValue(prefix + Name(), value ? 1 : 0);
}

bool BaseSkinItem::IsOpen() { return ReadFlag(KEY_OPEN, m_isOpen); }
void BaseSkinItem::SetIsOpen(bool value) { WriteFlag(KEY_OPEN, m_isOpen, value); }
bool BaseSkinItem::IsSelect() { return ReadFlag(KEY_SELECT, m_isSelect); }
void BaseSkinItem::SetIsSelect(bool value) { WriteFlag(KEY_SELECT, m_isSelect, value); }
bool BaseSkinItem::IsTry() { return ReadFlag(KEY_TRY, m_isTry); }
void BaseSkinItem::SetIsTry(bool value) { WriteFlag(KEY_TRY, m_isTry, value); }

SkinCollection* BaseSkinItem::Collection() const {
  engine::Log::Warning("Unknown type " + Name());
  return nullptr;
}

void BaseSkinItem::UpdateCollection() const {
  if (SkinCollection* collection = Collection()) collection->UpdateData();
}

void BaseSkinItem::Open() {
  // A skin that is already open returns here, so opening it again does not select it.
  if (IsOpen()) return;
  SetIsOpen(true);
  SetIsTry(false);
  // Select is virtual, so a derived skin's own selection runs here, after the open flag is stored
  // and before the collection updates.
  Select();
  UpdateCollection();
}

void BaseSkinItem::Select() { SetIsSelect(true); }
void BaseSkinItem::DeSelect() { SetIsSelect(false); }

void BaseSkinItem::Try() {
  if (m_isOpen || m_isTry) return;  // the mirrors, as the last read or write left them
  SetIsTry(true);
  UpdateCollection();
}

// Clears all three flags but does not update the collection.
void BaseSkinItem::Close() {
  SetIsOpen(false);
  SetIsSelect(false);
  SetIsTry(false);
}

void BaseSkinItem::DebugOpen() { SetIsOpen(true); }

std::shared_ptr<engine::Texture> BaseSkinItem::Texture() const {
  if (m_texSkin.empty()) return nullptr;
  return engine::TextureLibrary::Of(engine::Engine::Current()).Load(m_texSkin);
}

std::shared_ptr<engine::Texture> BaseSkinItem::Icon() const {
  if (m_iconSkin.empty()) return nullptr;
  return engine::TextureLibrary::Of(engine::Engine::Current()).Load(m_iconSkin);
}
