#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The game panel's optional screen buttons stand twice in its scene, on the left and on the
// right; the remote settings say which are shown. Each carries a badge that lights when there is
// something new behind it. The choice is made once, when the panel is created.
class GamePanelVersions : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  Object progressWithRanksAndSimplesLeft, progressWithRanksAndSimplesNewLeft;
  Object progressWithRanksAndSimplesRight, progressWithRanksAndSimplesNewRight;
  Object progressWithRanksLeft, progressWithRanksNewLeft;
  Object simpleCollectionRight, simpleCollectionNewRight;
  Object simpleCollectionLeft, simpleCollectionNewLeft;  // never shown
  Object shopLeft, shopNewLeft;

  // The chosen buttons and their badges; none until chosen, none in clean-screen mode.
  engine::GameObject* ProgressWithRanksAndSimples() const { return m_progressWithRanksAndSimples.Get(); }
  engine::GameObject* NewProgressWithRanksAndSimples() const { return m_newProgressWithRanksAndSimples.Get(); }
  engine::GameObject* RankProgressButton() const { return m_rankProgressButton.Get(); }
  engine::GameObject* NewRankProgressButton() const { return m_newRankProgressButton.Get(); }
  engine::GameObject* SimpleCollection() const { return m_simpleCollection.Get(); }
  engine::GameObject* NewSimpleCollection() const { return m_newSimpleCollection.Get(); }
  engine::GameObject* ShopButton() const { return m_shopButton.Get(); }
  engine::GameObject* NewShopButton() const { return m_newShopButton.Get(); }

  static const engine::FieldTable<GamePanelVersions>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void Awake() override;

 private:
  // Shows the button exactly when the flag is on; answers the flag.
  static bool Choose(const Object& button, bool shown);

  Object m_progressWithRanksAndSimples, m_newProgressWithRanksAndSimples;
  Object m_rankProgressButton, m_newRankProgressButton;
  Object m_simpleCollection, m_newSimpleCollection;
  Object m_shopButton, m_newShopButton;
};
