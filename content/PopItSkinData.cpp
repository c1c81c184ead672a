/*
 * Ties the shared skin collection to pop-it skins: its asset field names, its two events, and the
 * look that passes each shown skin on to the toy's part materials.
 */
#include "content/PopItSkinData.h"

#include "content/SkinLook.h"

void PopItSkinData::Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) {
  LoadCollection(fields, context, "m_matPopit", "m_popItSkinStartItem", "m_popItSkinItems");
}

void PopItSkinData::Subscribe() {
  m_onSelected = {PopItSkinItem::OnSelectedPopItItem, [this](PopItSkinItem& skin) { SelectPopItItem(skin); }};
  m_onTrySelected = {PopItSkinItem::OnTrySelectedPopItItem, [this](PopItSkinItem& skin) { TrySelectPopItItem(skin); }};
}

SkinLook* PopItSkinData::Followers() const { return &SkinLook::PopIt(); }
