/*
 * Exercises trying, opening, selecting and closing skins in the small collections built by
 * ProgressionFixture. Stored keys and skin fields are prepared before Init, which settles what is
 * open and selected; the tests then act on single skins and check the collection's lists together
 * with each skin's keys in the store. The look tests also hold a follower material and check that
 * it changes along with the collection's own material.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "engine/render/Texture.h"

namespace {

class SkinCollectionTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    settings.levelRewardVersion = 2;  // a currency version: the stored selection is restored
  }
  static std::vector<std::string> Names(const std::vector<BaseSkinItem*>& skins) {
    std::vector<std::string> names;
    for (const BaseSkinItem* skin : skins) names.push_back(skin->Name());
    return names;
  }
  // The fallback of -1 separates a key that was never written from one written as 0.
  static int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }
  // The path contains the skin's name, so two skins get different textures and a change of look
  // can be seen.
  void Textured(BaseSkinItem* skin) { skin->m_texSkin = "Test/Textures/" + skin->Name() + ".png"; }
};

TEST_F(SkinCollectionTest, AFreshInstallOpensAndSelectsTheStartSkinOnly) {
  popIts->Init();
  EXPECT_EQ(popIts->Selected(), PopIt(0));
  EXPECT_EQ(Names(popIts->GetOpenPopItSkinItems()), std::vector<std::string>{"P0"});
  EXPECT_EQ(Names(popIts->GetClosePopSkinItems()), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_TRUE(popIts->GetTryPopItSkinItems().empty());
  EXPECT_EQ(Stored("Skin_open_P0"), 1);
  EXPECT_EQ(Stored("Skin_select_P0"), 1);
  EXPECT_EQ(Stored("Skin_open_P1"), -1);  // nothing is written for the others
}

TEST_F(SkinCollectionTest, TryOpenAndCloseMoveASkinBetweenTheListsAndKeepTheirKeys) {
  popIts->Init();
  tables->Init();
  PopIt(1)->Try();
  EXPECT_EQ(Stored("Skin_try_P1"), 1);
  EXPECT_EQ(Names(popIts->GetTryPopItSkinItems()), std::vector<std::string>{"P1"});
  PopIt(1)->Try();  // already tried: nothing changes
  PopIt(0)->Try();  // open: nothing changes
  // A 0 here, not the -1 of an absent key, shows that the key has been written by now, but not as
  // tried.
  EXPECT_EQ(Stored("Skin_try_P0"), 0);

  // One call does several things: it takes the skin off the try list, clears its try key, opens it
  // and selects it in place of the former one.
  PopIt(1)->Open();
  EXPECT_EQ(Stored("Skin_try_P1"), 0);
  EXPECT_EQ(Stored("Skin_open_P1"), 1);
  EXPECT_EQ(Names(popIts->GetOpenPopItSkinItems()), (std::vector<std::string>{"P0", "P1"}));
  EXPECT_EQ(popIts->Selected(), PopIt(1));
  EXPECT_EQ(Stored("Skin_select_P0"), 0);  // the previous pop-it skin is deselected
  EXPECT_EQ(Stored("Skin_select_T0"), 1);  // a table skin is not

  PopIt(1)->Close();
  // Closing writes 0 to all three keys rather than removing them.
  for (const char* key : {"Skin_open_P1", "Skin_select_P1", "Skin_try_P1"}) EXPECT_EQ(Stored(key), 0) << key;
}

TEST_F(SkinCollectionTest, SelectingTheSelectedSkinAgainKeepsItSelected) {
  popIts->Init();
  // Here the previous and the new selection are the same skin. Deselecting the previous one last
  // would clear the key that was just set.
  PopIt(0)->Select();
  EXPECT_EQ(Stored("Skin_select_P0"), 1);
  EXPECT_EQ(popIts->Selected(), PopIt(0));
}

TEST_F(SkinCollectionTest, AStartSkinAlsoInTheArrayIsListedTwice) {
  popIts->SetSkins(PopIt(0), {PopIt(0), PopIt(1)});
  popIts->Init();
  // The start skin is listed first and then the array is walked, which meets P0 again. P1 is
  // missing because it was never opened.
  EXPECT_EQ(Names(popIts->GetOpenPopItSkinItems()), (std::vector<std::string>{"P0", "P0"}));
}

TEST_F(SkinCollectionTest, OfTwoStoredSelectionsTheFirstOpenOneWins) {
  // P0 is open but not selected, while P1 and P2 are both. The keys must be in place before Init,
  // which picks P1 as the earlier in the array.
  for (const char* key : {"Skin_open_P0", "Skin_open_P1", "Skin_open_P2", "Skin_select_P1", "Skin_select_P2"})
    engine::PlayerPrefs::SetInt(key, 1);
  popIts->Init();
  EXPECT_EQ(popIts->Selected(), PopIt(1));
}

TEST_F(SkinCollectionTest, ATriedLookGoesBackToTheSelectedOneOnEveryToy) {
  for (int i : {0, 1}) Textured(PopIt(i));
  // Made before Init, so it has no selected skin to copy yet and must be updated when Init applies
  // one.
  auto follower = SkinLook::PopIt().MakeFollower("part", {1, 0, 0}, 0.5f);
  popIts->Init();
  const auto selected = popIts->Material()->MainTexture();
  // Without this check, the comparisons below could pass with both textures null.
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(follower->MainTexture(), selected);

  // Trying a look changes the materials only. The selection and its stored key stay as they were,
  // which is what lets ReturnSelected go back.
  PopIt(1)->TrySelect();
  EXPECT_NE(popIts->Material()->MainTexture(), selected);
  EXPECT_EQ(follower->MainTexture(), popIts->Material()->MainTexture());
  EXPECT_EQ(follower->GetColor(), engine::Color::White());  // a skin with its own colours
  EXPECT_EQ(popIts->Selected(), PopIt(0));
  EXPECT_EQ(Stored("Skin_select_P1"), -1);

  popIts->ReturnSelected();
  EXPECT_EQ(popIts->Material()->MainTexture(), selected);
  EXPECT_EQ(follower->MainTexture(), selected);
}

TEST_F(SkinCollectionTest, APlainSkinLeavesEachPartItsLevelColour) {
  // Set before Init, which applies the start skin. The follower then keeps the colour it was made
  // with instead of turning white.
  PopIt(0)->m_keepLevelColors = true;
  auto follower = SkinLook::PopIt().MakeFollower("part", {0.2f, 0.4f, 0.9f}, 0.5f);
  popIts->Init();
  EXPECT_EQ(follower->GetColor(), (engine::Color{0.2f, 0.4f, 0.9f}));
}

TEST_F(SkinCollectionTest, ASkinOfNoKindOnlyWarns) {
  // An object of the base class itself, neither pop-it nor table. The warning names it Plain, the
  // last part of its path.
  auto* plain = engine.Assets().Add("Test/Skins/Plain", std::make_unique<BaseSkinItem>());
  engine::LogCapture log;
  plain->Try();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown type Plain"));
  // The try key is written even though no collection takes the skin.
  EXPECT_EQ(Stored("Skin_try_Plain"), 1);
}

}  // namespace
