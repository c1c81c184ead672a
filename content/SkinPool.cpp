/*
 * Copies the closed and tried lists out of both collections. A pool does not follow later changes:
 * once skins change state, UpdateData must run and a new pool be taken.
 */
#include "content/SkinPool.h"

#include "content/DataManager.h"
#include "content/PopItSkinData.h"
#include "content/TableSkinData.h"

SkinPool SkinPool::Of(const Game::DataManager* data) {
  SkinPool pool;
  if (!data) return pool;
  if (const PopItSkinData* popIts = data->PopItSkinData()) {
    pool.popItClosed = popIts->CloseItems();
    pool.popItTried = popIts->TryItems();
  }
  if (const TableSkinData* tables = data->TableSkinData()) {
    pool.tableClosed = tables->CloseItems();
    pool.tableTried = tables->TryItems();
  }
  return pool;
}

std::vector<BaseSkinItem*> SkinPool::Closed() const {
  std::vector<BaseSkinItem*> all = popItClosed;
  // Table skins are appended behind the pop-it ones: two pop-it and three table skins take indexes
  // 0 to 1 and 2 to 4.
  all.insert(all.end(), tableClosed.begin(), tableClosed.end());
  return all;
}

std::vector<BaseSkinItem*> SkinPool::Tried() const {
  std::vector<BaseSkinItem*> all = popItTried;
  all.insert(all.end(), tableTried.begin(), tableTried.end());
  return all;
}

bool SkinPool::AnyClosedOrTried() const {
  return !popItClosed.empty() || !popItTried.empty() || !tableClosed.empty() || !tableTried.empty();
}
