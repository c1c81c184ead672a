#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class ObjectReadContext;

// A behaviour attached to a game object. Hooks run in this order: Awake (once, when created in an
// active hierarchy, or on first activation), OnEnable, Start (once, before the first Update),
// Update and LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *owner_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Fields authored in a scene or template; unknown fields are ignored. Called before Awake.
  virtual void ReadFields(const nlohmann::json& fields, ObjectReadContext& context);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty hooks mark the component: one whose class keeps both is left out of the frame's calls
  // after its first frame. So an override never calls these two base versions.
  virtual void Update() { keepsEmptyUpdate_ = true; }
  virtual void LateUpdate() { keepsEmptyLateUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool inEnabledState_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool keepsEmptyUpdate_ = false;
  bool keepsEmptyLateUpdate_ = false;
  int updateSlot_ = -1;
};

}  // namespace engine
