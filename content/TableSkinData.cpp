/*
 * Ties the shared collection to table skins and their events. Show calls PrepareTexture before the
 * texture reaches the material; the wrap mode is changed on the texture itself, so its other users
 * see it too.
 */
#include "content/TableSkinData.h"

#include "engine/render/Texture.h"

void TableSkinData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LoadCollection(fields, context, "m_matTable", "m_tableSkinStartItem", "m_tableSkinItems");
}

void TableSkinData::Subscribe() {
  m_onSelected = {TableSkinItem::OnSelectedTableItem, [this](TableSkinItem& skin) { SelectTableItem(skin); }};
  m_onTrySelected = {TableSkinItem::OnTrySelectedTableItem, [this](TableSkinItem& skin) { TrySelectTableItem(skin); }};
}

void TableSkinData::PrepareTexture(engine::Texture& texture) const {
  if (texture.Wrap() != engine::TextureWrap::Repeat) texture.SetWrap(engine::TextureWrap::Repeat);
}
