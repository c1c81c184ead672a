#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshData.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine::test {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// Reading the authored fields must fail with an error that names the file and the field.
inline void ExpectRefused(Component& component, const char* json, ObjectReadContext& context, const std::string& field) {
  SCOPED_TRACE(json);
  try {
    component.ReadFields(nlohmann::json::parse(json), context);
    ADD_FAILURE() << "accepted";
  } catch (const AssetError& error) {
    EXPECT_EQ(error.Path(), context.Path());
    EXPECT_EQ(error.Field(), field);
  }
}

// A headless engine and helpers that place colliders in its active scene.
class PhysicsFixture : public ::testing::Test {
 protected:
  Engine engine;

  BoxCollider* AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1),
                      Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    BoxCollider* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }

  MeshCollider* AddMesh(const std::string& name, const glm::vec3& position, std::shared_ptr<const MeshData> mesh) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetLocalPosition(position);
    MeshCollider* collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(std::move(mesh));
    return collider;
  }

  // The name of the object hit first, or "" when the ray hits nothing.
  static std::string FirstHit(const Ray& ray, float maxDistance = Physics::kInfinity) {
    RaycastHit hit;
    return Physics::Raycast(ray, hit, maxDistance) ? hit.GetTransform()->GetGameObject().Name() : "";
  }
};

}  // namespace engine::test
