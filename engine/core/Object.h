#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TypeCastCache.h"

namespace engine {

// Identity of a live engine object: a slot and the generation the slot had when the object took it.
// A handle whose object is gone never resolves again, even after its slot is reused.
struct ObjectHandle {
  std::uint32_t index = 0;  // 0 is never a live slot
  std::uint32_t generation = 0;
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
  explicit operator bool() const { return index != 0; }
};

// Base of everything the engine tracks by handle: game objects, components, data assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle Handle() const { return handle_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // True once Destroy was asked for; the object itself goes at the end of the frame.
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Resolves a handle; null when the object is gone. Inline: every weak handle is read through it,
  // many times a frame.
  static Object* Resolve(ObjectHandle handle) {
    const SlotTable& table = Slots();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];  // slot 0 stays empty
    return slot.generation == handle.generation ? slot.object : nullptr;
  }
  static size_t LiveCount();

  // Every live object of type T (data assets included), in creation order of their slots.
  template <class T>
  static std::vector<T*> FindAllOfType() {
    std::vector<T*> found;
    ForEachLive([&](Object* object) {
      if (auto* typed = TypeCastCache::Cast<T>(object)) found.push_back(typed);
    });
    return found;
  }

 protected:
  friend class Engine;
  friend class GameObject;
  void MarkPendingDestroy() { pendingDestroy_ = true; }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    size_t live = 0;
  };
  static SlotTable& Slots() {
    static SlotTable table;
    return table;
  }
  template <class F>
  static void ForEachLive(F&& visit);

  ObjectHandle handle_;
  std::string name_;
  bool pendingDestroy_ = false;
};

template <class F>
void Object::ForEachLive(F&& visit) {
  for (const Slot& slot : Slots().slots) {
    if (slot.object) visit(slot.object);
  }
}

}  // namespace engine
