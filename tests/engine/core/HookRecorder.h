/*
 * Turns lifecycle callbacks into text: the hooks go through Note, which appends to a vector that
 * several recorders can share, so one list shows the order across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::test {

// Writes "<name>.<Hook>" into a shared journal for every lifecycle hook.
class HookRecorder : public Component {
 public:
  // The journal is borrowed and must outlive the component, since OnDestroy still writes to it.
  HookRecorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace engine::test
