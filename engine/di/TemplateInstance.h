#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine::di {

// One new copy of a template, shared by the bindings that take components from it. The copy is
// made on first need and kept across scene loads for the rest of the run.
class TemplateInstance {
 public:
  explicit TemplateInstance(const ObjectTemplate& source);

  // Instantiates the copy with the components' Awake held back, so that bindings can take their
  // component before injection into the copy's components asks for them; null without a template.
  GameObject* Instantiate();
  // Lets the held-back components wake (and be injected); later calls do nothing.
  void Awaken();
  const std::string& SourceName() const { return sourceName_; }

 private:
  Ref<const ObjectTemplate> source_;
  std::string sourceName_;
  Ref<GameObject> root_;
  bool made_ = false;
  bool asleep_ = false;
};

}  // namespace engine::di
