/*
 * Picks which of the optional left and right buttons stand on the screen, from the current game
 * settings. The scene data fills the public references through the field table, and Awake then
 * hides the buttons, shows those whose setting is on and copies the chosen button and badge into
 * the private references that the accessors read. Reading must therefore come before Awake, and
 * settings that change later have no effect here.
 */
#include "screens/GamePanelVersions.h"

#include "content/GameSettings.h"
#include "content/TesseraGameConfig.h"
#include "engine/core/FieldReader.h"

// The table is built on the first call and shared by every instance. The strings are the keys
// looked up in the scene data, so renaming one breaks the link to existing scenes.
const engine::FieldTable<GamePanelVersions>& GamePanelVersions::Fields() {
  using T = GamePanelVersions;
  static const auto table = engine::FieldTable<T>()
                                .Add("progressWithRanksAndSimplesLeft", &T::progressWithRanksAndSimplesLeft)
                                .Add("progressWithRanksAndSimplesNewLeft", &T::progressWithRanksAndSimplesNewLeft)
                                .Add("progressWithRanksAndSimplesRight", &T::progressWithRanksAndSimplesRight)
                                .Add("progressWithRanksAndSimplesNewRight", &T::progressWithRanksAndSimplesNewRight)
                                .Add("progressWithRanksLeft", &T::progressWithRanksLeft)
                                .Add("progressWithRanksNewLeft", &T::progressWithRanksNewLeft)
                                .Add("simpleCollectionRight", &T::simpleCollectionRight)
                                .Add("simpleCollectionNewRight", &T::simpleCollectionNewRight)
                                .Add("simpleCollectionLeft", &T::simpleCollectionLeft)
                                .Add("simpleCollectionNewLeft", &T::simpleCollectionNewLeft)
                                .Add("shopLeft", &T::shopLeft)
                                .Add("shopNewLeft", &T::shopNewLeft);
  return table;
}

void GamePanelVersions::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// A missing button is tolerated and the flag is still returned, so the caller's choice follows the
// setting, not the presence of the object.
bool GamePanelVersions::Choose(const Object& button, bool shown) {
  if (engine::GameObject* object = button.Get()) object->SetActive(shown);
  return shown;
}

void GamePanelVersions::Awake() {
  // Hiding comes before the settings are looked at, so the early return for clean-screen mode
  // leaves these buttons off and the chosen references empty. The badges are not touched here.
  for (const Object* button : {&progressWithRanksAndSimplesLeft, &progressWithRanksAndSimplesRight, &progressWithRanksLeft,
                               &simpleCollectionRight, &simpleCollectionLeft, &shopLeft})
    Choose(*button, false);
  const TesseraGameConfig& settings = GameSettings::Current();
  if (settings.IsCleanScreenMode()) return;
  if (Choose(progressWithRanksAndSimplesLeft, settings.IsButtonProgressRankSimpleLeft())) {
    m_progressWithRanksAndSimples = progressWithRanksAndSimplesLeft;
    m_newProgressWithRanksAndSimples = progressWithRanksAndSimplesNewLeft;
  }
  // with both on, both stand and the right one's badge is the one kept up to date
  if (Choose(progressWithRanksAndSimplesRight, settings.IsButtonProgressRankSimpleRight())) {
    m_progressWithRanksAndSimples = progressWithRanksAndSimplesRight;
    m_newProgressWithRanksAndSimples = progressWithRanksAndSimplesNewRight;
  }
  // Unlike the pair above, this reference is kept whatever the flag says, as are the two below. A
  // non-null button from the accessor thus does not prove that it is visible; its active state
  // does.
  Choose(progressWithRanksLeft, settings.IsButtonProgressRankLeft());
  m_rankProgressButton = progressWithRanksLeft;
  m_newRankProgressButton = progressWithRanksNewLeft;
  Choose(simpleCollectionRight, settings.IsButtonSimpleCollectionRight());
  m_simpleCollection = simpleCollectionRight;
  m_newSimpleCollection = simpleCollectionNewRight;
  Choose(shopLeft, settings.IsButtonShopLeft());
  m_shopButton = shopLeft;
  m_newShopButton = shopNewLeft;
}
