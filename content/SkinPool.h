#pragma once
#include <vector>

class BaseSkinItem;
namespace Game {
class DataManager;
}

// The skins of both kinds by state, as the reward schedule offers them: pop-it skins first.
struct SkinPool {
  std::vector<BaseSkinItem*> popItClosed, popItTried, tableClosed, tableTried;

  // A snapshot of the data manager's two collections; empty lists where there are none.
  static SkinPool Of(const Game::DataManager* data);
  std::vector<BaseSkinItem*> Closed() const;
  std::vector<BaseSkinItem*> Tried() const;
  bool AnyClosedOrTried() const;
};
