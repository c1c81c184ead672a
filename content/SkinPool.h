#pragma once
#include <vector>

class BaseSkinItem;

// The skins of both kinds by state, as the reward schedule offers them: pop-it skins first.
struct SkinPool {
  std::vector<BaseSkinItem*> popItClosed, popItTried, tableClosed, tableTried;

  // From the data manager's two collections; empty lists where there are none.
  static SkinPool Current();
  std::vector<BaseSkinItem*> Closed() const;
  std::vector<BaseSkinItem*> Tried() const;
  bool AnyClosedOrTried() const;
};
