/*
 * Runs the base selection first, then raises the event on which the pop-it collection switches its
 * selected skin.
 */
#include "content/PopItSkinItem.h"

#include "content/DataManager.h"
#include "content/PopItSkinData.h"

void PopItSkinItem::Select() {
  BaseSkinItem::Select();
  OnSelectedPopItItem.Raise(*this);
}

SkinCollection* PopItSkinItem::Collection() const {
  const Game::DataManager* data = Game::DataManager::Instance();
  return data ? data->PopItSkinData() : nullptr;
}
