/*
 * Checks toy parts that know their neighbours, their bubbles and their place in the finished toy.
 * The fixture links four parts, and the tests mark some as placed and compare the order in which
 * the neighbour search finds them. Further tests cover the bubble lists and the transforms
 * remembered at creation and when a zone is assigned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToyTestSupport.h"

namespace toy::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContainerPopItTest : public ToyTest {
 protected:
  // A - B - C in a chain, D on its own beside C.
  ContainerPopItTest() {
    // Links are listed from both sides, since each part searches only its own list. The order
    // within a list decides the order of the search.
    a.Init(std::vector<ContainerPopIt*>{&b});
    b.Init(std::vector<ContainerPopIt*>{&a, &c});
    c.Init(std::vector<ContainerPopIt*>{&b, &d});
    d.Init(std::vector<ContainerPopIt*>{&c});
  }
  // Keeps the order of the map, which the search tests compare with the order of visiting, and
  // checks that each key is the handle of its part.
  static std::vector<ContainerPopIt*> Parts(const ContainerPopIt::PartMap& map) {
    std::vector<ContainerPopIt*> parts;
    for (const auto& [id, part] : map) {
      EXPECT_EQ(id, part->GetGameObject().Handle());
      parts.push_back(part);
    }
    return parts;
  }
  void Place(std::initializer_list<ContainerPopIt*> parts) {
    for (ContainerPopIt* part : parts) part->SetUsePopIt();
  }
  void ClearMarks() {
    for (ContainerPopIt* part : {&a, &b, &c, &d}) part->NullNearest();
  }

  // The number is how many bubbles the part gets, so D has none.
  ContainerPopIt& a = MakePart("A", 1);
  ContainerPopIt& b = MakePart("B", 1);
  ContainerPopIt& c = MakePart("C", 1);
  ContainerPopIt& d = MakePart("D", 0);
};

TEST_F(ContainerPopItTest, TheSearchWalksPlacedNeighboursDepthFirstAndMayReachItsStart) {
  Place({&a, &b, &c});
  // From C the search finds B, then A through B's list. A leads only back to B, which is marked,
  // so B's list goes on to C, which was not marked as the start and is therefore found last. D is
  // not placed and stays out.
  EXPECT_THAT(Parts(c.GetIdUseNearestPartsPopIt()), ElementsAre(&b, &a, &c));
  EXPECT_TRUE(a.IsNearest() && b.IsNearest() && c.IsNearest());
  EXPECT_FALSE(d.IsNearest());
}

TEST_F(ContainerPopItTest, TheSearchStopsAtPartsNotYetPlacedAndAtMarkedParts) {
  Place({&a, &c});  // B, between them, is still in the tray
  // Both neighbours of C are unplaced, so the search ends at once, although A is placed further
  // along.
  EXPECT_THAT(Parts(c.GetIdUseNearestPartsPopIt()), IsEmpty());
  ClearMarks();
  Place({&b});
  EXPECT_THAT(Parts(a.GetIdUseNearestPartsPopIt()), ElementsAre(&b, &a, &c));
  EXPECT_THAT(Parts(a.GetIdUseNearestPartsPopIt()), IsEmpty());  // every part is marked now
}

TEST_F(ContainerPopItTest, NeighbourIdsFollowTheAuthoredOrder) {
  // Nothing has been placed here, so these ids do not depend on placement as the search does.
  EXPECT_THAT(c.GetIdNearestPartsPopIt(), ElementsAre(b.GetGameObject().Handle(), d.GetGameObject().Handle()));
}

TEST_F(ContainerPopItTest, APartWithoutBubblesCountsAsFullyPopped) {
  EXPECT_TRUE(d.IsAllPopItItems());
  EXPECT_FALSE(a.IsAllPopItItems());
  ContainerPopIt* bare = engine::GameObject::Create("Bare")->AddComponent<ContainerPopIt>();
  EXPECT_TRUE(bare->IsAllPopItItems());
  EXPECT_THAT(bare->GetPopItItems(), IsEmpty());
}

TEST_F(ContainerPopItTest, BubblesComePieceByPieceInAuthoredOrder) {
  ContainerPopIt& wide = MakePart("Wide", 3);
  const std::vector<PopItItem*> bubbles = wide.GetPopItItems();
  ASSERT_EQ(bubbles.size(), 3u);
  // Three bubbles are expected at x = 0, 0.3 and 0.6.
  for (size_t i = 0; i < bubbles.size(); ++i)
    EXPECT_FLOAT_EQ(bubbles[i]->GetTransform().LocalPosition().x, 0.3f * static_cast<float>(i));
}

TEST_F(ContainerPopItTest, TheFinishPlaceIsRecordedWithTheZoneAndTakenWhenPlaced) {
  engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
  auto* zone = zoneObject->AddComponent<ContainerZone>();
  a.GetTransform().SetPosition({1, 2, 0});
  // The position at this moment becomes the finish place, so the part has to stand at its target
  // before the zone is given.
  a.Init(*zone);
  // Moves and shrinks the part so that the return to the recorded place and to full scale can be
  // seen.
  a.GetTransform().SetPosition({-3, -2, 0});
  a.GetTransform().SetLocalScale(glm::vec3(0.75f));
  a.SetFinishPosition();
  ExpectNear(a.GetTransform().Position(), {1, 2, 0});
  ExpectNear(a.GetTransform().LocalScale(), glm::vec3(1));
  EXPECT_TRUE(a.IsUse());
  // Placing also swaps the colliders: the bubble's box is enabled and the piece's mesh is
  // disabled.
  EXPECT_TRUE(a.GetPopItItems()[0]->BoxCollider()->Enabled());
  EXPECT_FALSE(a.PopItControllers()[0]->MeshCollider()->Enabled());
}

TEST_F(ContainerPopItTest, ThePartRemembersWhereItWasCreated) {
  engine::GameObject* object = engine::GameObject::Create("Placed");
  object->GetTransform().SetPosition({2, -1, 0.5f});
  object->GetTransform().SetLocalScale(glm::vec3(0.75f));
  // The start values are taken when the component is added, so the transform must be set before
  // this line.
  auto* part = object->AddComponent<ContainerPopIt>();
  ExpectNear(part->StartPosition(), {2, -1, 0.5f});
  ExpectNear(part->StartScale(), glm::vec3(0.75f));
  part->SetStartTransform({1, 1, 1}, {0, 90, 0}, glm::vec3(2));
  ExpectNear(part->StartRotation(), {0, 90, 0});
}

}  // namespace
}  // namespace toy::test
