#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static const FieldTable<Padding>& Fields();
};

// Places the active child rectangles of its object; the canvas applies every group each frame,
// parents before children. Children are pinned to the group's upper-left corner.
class LayoutGroup : public Component {
 public:
  virtual void Apply() = 0;
  // Padding plus what the children need: the size a content fitted to the group takes.
  virtual glm::vec2 PreferredSize() const = 0;

  const Padding& GetPadding() const { return padding_; }
  void SetPadding(const Padding& p) {
    padding_ = p;
    Changed();
  }
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment a) {
    alignment_ = a;
    Changed();
  }
  // Whether a child's Transform was moved directly since the group placed it (the group puts it back).
  bool ChildMovedByHand() const;

 protected:
  // Tells the canvas above that the layout must be worked out again.
  void Changed();
  std::vector<RectTransform*> LayoutChildren() const;
  glm::vec2 InnerSize() const;
  // Puts a child with its upper-left corner at (left, top) measured inward from the group's
  // upper-left corner, with the given size.
  static void Place(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size);

 public:
  // The fields every layout group has, declared once for the groups to inherit.
  static const FieldTable<LayoutGroup>& Fields();

 private:
  Padding padding_;
  Alignment alignment_ = Alignment::UpperLeft;
};

}  // namespace engine::ui
