/*
 * Checks collect flights from the request to the return of the items: the controller takes items
 * from the pool for the chosen kind, moves them from one transform to another and reports progress
 * through a callback at each landing. The fixture supplies a camera, a small pool and configs with
 * fixed times, so landings can be predicted. Tests step the clock, or set an item's state by hand
 * to look at its curve. Pool lists and the collected reports show whether items came back and what
 * the caller was told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/CollectConfig.h"
#include "effects/CollectController.h"
#include "effects/CollectItem.h"
#include "effects/PoolCollectElements.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

using namespace Vantorel::Core::Effects::CollectEffect;

// A camera, a pool of both kinds of items (code-built templates) and the controller.
class CollectFlightTest : public ::testing::Test {
 protected:
  // Declared first, so the engine exists before the other members and is destroyed after them. The
  // raw pointers below are filled in SetUp and own nothing.
  engine::Engine engine;
  PoolCollectElements* pool = nullptr;
  CollectController* controller = nullptr;
  engine::GameObject* from = nullptr;
  engine::GameObject* to = nullptr;
  // Progress values in the order the callback received them, across the flights started with Fly.
  std::vector<float> reports;

  void SetUp() override {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    // Ten units in front of the start point at z 0; the depth checked in the screen flight comes
    // from this distance.
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>();
    AddItemTemplate("Items/Ui", CollectTypeItem::Ui);
    AddItemTemplate("Items/World", CollectTypeItem::World);
    engine::GameObject* holder = engine::GameObject::Create("Collect Pool");
    holder->SetActive(false);  // the start items are made once the kinds are set
    pool = holder->AddComponent<PoolCollectElements>();
    pool->m_protoUiInfo.m_protoElement = "Items/Ui";
    pool->m_protoWorldInfo.m_protoElement = "Items/World";
    // Two items per kind are ready at the start and four are the limit, small enough for a single
    // test to exceed it.
    pool->m_protoUiInfo.m_maxCount = pool->m_protoWorldInfo.m_maxCount = 4;
    pool->m_protoUiInfo.m_startCount = pool->m_protoWorldInfo.m_startCount = 2;
    controller = holder->AddComponent<CollectController>();
    holder->SetActive(true);
    from = engine::GameObject::Create("From");
    to = engine::GameObject::Create("To");
    to->GetTransform().SetPosition({3, 4, 0});
  }

  void AddItemTemplate(const std::string& path, CollectTypeItem kind) {
    // The kind is captured by value because the template runs its lambda later, when this call has
    // returned.
    engine.Assets().Add(path, std::make_unique<engine::ObjectTemplate>("Item", [kind](engine::GameObject& root) {
      root.AddComponent<CollectItem>()->m_typeItem = kind;
    }));
  }
  // A null config is passed on as it is. The callback writes to the fixture, so reports of several
  // calls end up in one list.
  void Fly(CollectTypeFly type, int count, const CollectConfig* config = nullptr) {
    controller->ResourceFlight(type, from->GetTransform(), to->GetTransform(), count, config, nullptr,
                               [this](float p) { reports.push_back(p); });
  }
  // Equal ends turn each random range into a fixed value. The counter gives each config its own
  // asset path, so one test can hold several at once.
  CollectConfig& FixedConfig(float duration, float startDelay = 0) {
    auto* config = engine.Assets().Add("Flights/Fixed" + std::to_string(++configs_), std::make_unique<CollectConfig>());
    config->m_delayTime = {duration, duration};
    config->m_delayStartTime = {startDelay, startDelay};
    return *config;
  }
  void Seconds(double s) { engine.StepUntil([] { return false; }, s); }

 private:
  int configs_ = 0;
};

TEST_F(CollectFlightTest, TheStartItemsOfBothKindsWaitInThePool) {
  EXPECT_EQ(pool->m_protoUiInfo.m_poolObj.size(), 2u);
  EXPECT_EQ(pool->m_protoWorldInfo.m_poolObj.size(), 2u);
  for (const auto& item : pool->m_protoUiInfo.m_poolObj) EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

TEST_F(CollectFlightTest, EachLandingReportsTheShareOfTheFlightLanded) {
  auto& config = FixedConfig(0.5f);
  // The latest start is 0.3 s and the flight takes 0.5 s, so the last item lands by 0.8 s, inside
  // the second stepped below.
  config.m_delayStartTime = {0, 0.3f};  // the items land one after another
  Fly(CollectTypeFly::UiToUi, 4, &config);
  EXPECT_EQ(controller->AnimCount(), 4);
  Seconds(1.0);
  // Each of the four landings adds a quarter. Quarters are exact in floating point, so the lists
  // can be compared directly.
  EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(controller->ItemsInFlight(), 0);
  EXPECT_TRUE(pool->m_protoUiInfo.m_outPool.empty());
  for (const auto& item : pool->m_protoUiInfo.m_poolObj) EXPECT_FALSE(item->IsPlaying);
}

TEST_F(CollectFlightTest, AUiItemBendsSidewaysByItsDraws) {
  to->GetTransform().SetPosition({10, 0, 0});
  Fly(CollectTypeFly::UiToUi, 1, &FixedConfig(1));
  CollectItem* item = pool->m_protoUiInfo.m_outPool.front().Get();
  // Replaces the random draws with known ones. The path is 10 long: half of it along x gives 5,
  // and a fifth of it sideways gives 2, hence the middle point (5, 2, 0).
  item->SetBend(0.5f, 0.2f);
  item->SetState(0.5f);
  EXPECT_EQ(item->PositionCurve().addPoint, glm::vec3(5, 2, 0));
  EXPECT_EQ(item->PositionCurve().finishPoint, glm::vec3(10, 0, 0));
  item->SetState(1);
  EXPECT_EQ(item->GetTransform().Position(), glm::vec3(10, 0, 0));
}

TEST_F(CollectFlightTest, WorldItemsBendToBothSidesAboutEvenly) {
  // Raised above the 200 items of this flight, so the pool's limit plays no part.
  pool->m_protoWorldInfo.m_maxCount = 400;
  Fly(CollectTypeFly::WorldToWorld, 200, &FixedConfig(1));
  int left = 0, right = 0;
  // The conditional picks one of the two counters and the increment applies to that one.
  for (const auto& item : pool->m_protoWorldInfo.m_outPool) (item->Direction().x < 0 ? left : right) += 1;
  EXPECT_EQ(left + right, 200);
  // With even odds about 100 fall on each side and the standard deviation is near 7, so a count of
  // 70 or less would be about four deviations off.
  EXPECT_GT(left, 70);
  EXPECT_GT(right, 70);
}

TEST_F(CollectFlightTest, AnExhaustedPoolGrowsOnceToldInsteadOfTakingAFlyingItem) {
  engine::LogCapture log;
  Fly(CollectTypeFly::UiToUi, 4, &FixedConfig(1));
  // Four items are already flying and four is the limit, so three more bring the pool to 7, with
  // one warning for the batch and not one per item.
  Fly(CollectTypeFly::UiToUi, 3, &FixedConfig(1));
  EXPECT_EQ(pool->m_protoUiInfo.m_poolObj.size(), 7u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  Seconds(1.2);
  EXPECT_EQ(reports.size(), 7u) << "every item lands";
}

TEST_F(CollectFlightTest, OverlappingFlightsEachHearTheirOwnLandings) {
  std::vector<float> first;
  // The callback refers to a local vector, so this flight must end within the test; it lands at
  // 0.5 s of the 1.2 s stepped.
  controller->ResourceFlight(CollectTypeFly::WorldToWorld, from->GetTransform(), to->GetTransform(), 1, &FixedConfig(0.5f),
                             nullptr, [&](float p) { first.push_back(p); });
  Fly(CollectTypeFly::WorldToWorld, 2, &FixedConfig(1));
  Seconds(1.2);
  EXPECT_EQ(first, std::vector<float>{1.0f});
  // Shares are counted per flight: the single item reports 1, and the two items of the other
  // flight report a half and then 1, although they overlap in time and share a pool.
  EXPECT_EQ(reports, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(CollectFlightTest, ADestroyedTargetReturnsEveryItemAndReportsZeroForEach) {
  engine::LogCapture log;
  Fly(CollectTypeFly::UiToUi, 3, &FixedConfig(1));
  Seconds(0.3);
  engine::GameObject::Destroy(to);
  Seconds(0.2);
  // A lost target gives 0 for each of the three items instead of a share, so a caller can tell it
  // from a landing and still count the items.
  EXPECT_EQ(reports, (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(pool->m_protoUiInfo.m_outPool.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, " endObject Was destroyed in animation"));
  Seconds(1.0);
  EXPECT_EQ(reports.size(), 3u) << "nothing lands later";
}

TEST_F(CollectFlightTest, AFlightToTheScreenFliesUnderTheCameraToThePixelOfItsTarget) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::GameObject* counter = engine::GameObject::Create("Counter", &canvas->GetTransform());
  counter->GetTransform().SetPosition({500, 900, 0});
  engine::Camera* camera = engine::Camera::Main();
  controller->ResourceFlight(CollectTypeFly::WorldToUi, from->GetTransform(), counter->GetTransform(), 1, &FixedConfig(1),
                             nullptr, [this](float p) { reports.push_back(p); });
  CollectItem* item = pool->m_protoWorldInfo.m_outPool.front().Get();
  // Under the camera the item keeps its place on the screen when the camera moves.
  EXPECT_EQ(item->GetTransform().Parent(), &camera->GetTransform());
  item->SetState(1);
  // Projecting the end position back to the screen must give the counter's pixel, while the depth
  // stays at the 10 units between the camera and the start point.
  const glm::vec3 screen = camera->WorldToScreenPoint(item->GetTransform().Position());
  EXPECT_NEAR(screen.x, 500, 0.01);
  EXPECT_NEAR(screen.y, 900, 0.01);
  EXPECT_NEAR(screen.z, 10, 1e-3) << "as deep as it started";
}

TEST_F(CollectFlightTest, NoItemsNoFlight) {
  // With a count of zero the callback is not called at all, so a caller that waits for a final 1
  // would wait in vain.
  Fly(CollectTypeFly::UiToUi, 0);
  Seconds(0.5);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(controller->AnimCount(), 0);
}

}  // namespace
