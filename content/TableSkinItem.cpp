/*
 * Runs the base selection before raising the event, so the table collection's handler finds that
 * work already done.
 */
#include "content/TableSkinItem.h"

#include "content/DataManager.h"
#include "content/TableSkinData.h"

void TableSkinItem::Select() {
  BaseSkinItem::Select();
  OnSelectedTableItem.Raise(*this);
}

SkinCollection* TableSkinItem::Collection() const {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->TableSkinData() : nullptr;
}
