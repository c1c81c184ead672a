#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

// Turns its object to a random world rotation each time it is enabled, each Euler angle drawn from
// [startRotation, endRotation] of its axis.
class StartParameters : public engine::Component {
 public:
  glm::vec3 startRotation{0};
  glm::vec3 endRotation{0};
  // The authored fields, declared once.
  static const engine::FieldTable<StartParameters>& Fields();
  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
};
