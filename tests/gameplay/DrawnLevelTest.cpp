#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "bench/engine/AllocationCounter.h"
#include "engine/core/AppFacts.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderService.h"
#include "gameplay/LevelRecipeTypes.h"

namespace {

struct ShippedLevel {
  std::string name;
  std::string recipe;
  int width, height;  // of the screen: bigger screens draw finer bubbles
  size_t triangleBudget;
};
std::ostream& operator<<(std::ostream& out, const ShippedLevel& c) { return out << c.name; }

// A shipped level on a phone or tablet screen through the game's camera, its parts dragged into place,
// with the allocations of each frame's drawing counted.
class DrawnLevelTest : public LevelFixture, public ::testing::WithParamInterface<ShippedLevel> {
 protected:
  void SetUp() override {
    auto facts = std::make_unique<engine::HeadlessAppFacts>();
    facts->width = GetParam().width;
    facts->height = GetParam().height;
    engine.SetAppFacts(std::move(facts));
    ASSERT_EQ(engine.FindService<engine::RenderService>(), nullptr) << "the hooks must bracket the drawing";
    engine.AddPhaseHook(engine::FramePhase::Render, [this] { drawStartedAt_ = bench::AllocationCount(); });
    render_ = &engine.Service<engine::RenderService>();
    engine.AddPhaseHook(engine::FramePhase::Render, [this] { drawAllocations += bench::AllocationCount() - drawStartedAt_; });
    LevelFixture::SetUp();
    RegisterLevelRecipeTypes();
    if (!engine::TypeRegistry::FindAsset("SoundData")) engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
    auto* level = engine::Resources::Load<engine::ObjectTemplate>(GetParam().recipe);
    ASSERT_NE(level, nullptr) << GetParam().recipe;
    auto* pool = engine.Assets().Add("Levels/Pool", std::make_unique<LevelVariantsData>());
    pool->m_levels = {level};
    catalogue->m_levels = {{pool, level, GetParam().name}};
    catalogue->m_levelVariants = {pool};
  }

  // Every triangle of every drawn mesh at its finest, both faces: what a frame drew before it chose.
  size_t FullTriangles() const {
    size_t all = 0;
    for (const engine::MeshDrawItem& item : render_->LastFrame().meshes.Items()) all += item.mesh->TriangleCount();
    return all;
  }

  engine::RenderService* render_ = nullptr;
  long drawAllocations = 0;

 private:
  long drawStartedAt_ = 0;
};

TEST_P(DrawnLevelTest, AMergedLevelDrawsWithinTheBudgetAndItsWarmFramesAllocateNothing) {
  manager->GenerateLevel();
  Settle();
  for (ContainerPopIt* part : Parts()) Place(*part);
  ASSERT_TRUE(manager->IsAllUseZones());
  engine.StepFrames(60);  // the merge's jelly is over

  const engine::RenderStats& stats = render_->Renderer().Stats();
  EXPECT_LE(stats.triangles, GetParam().triangleBudget) << "of " << FullTriangles() << " at full detail";
  EXPECT_LT(stats.triangles * 2, FullTriangles()) << "the faces turned away are left out";

  drawAllocations = 0;
  engine.StepFrames(30);
  EXPECT_EQ(drawAllocations, 0);

  // Turned over, the back faces show instead of the front ones: about as many, none of them twice.
  const size_t facingFront = stats.triangles;
  for (ContainerPopIt* part : Parts()) part->GetTransform().SetLocalEulerAngles({0, 180, 0});
  engine.Step();
  EXPECT_GT(stats.triangles * 10, facingFront * 9);
  EXPECT_LE(stats.triangles, GetParam().triangleBudget);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, DrawnLevelTest,
    ::testing::Values(ShippedLevel{"FirstLevel", "Levels/Recipes/Easy/HeartHalves", 540, 960, 6000},
                      ShippedLevel{"FirstLevelOnATallPhone", "Levels/Recipes/Easy/HeartHalves", 1080, 2340, 6000},
                      ShippedLevel{"ManyBubbles", "Levels/Recipes/Base/HeartWedges3", 540, 960, 6000},
                      // bubbles of 30 pixels need all 24 segments round: drawn finer, not cut
                      ShippedLevel{"ManyBubblesOnATablet", "Levels/Recipes/Base/HeartWedges3", 1536, 2048, 9000}),
    [](const auto& info) { return info.param.name; });

}  // namespace
