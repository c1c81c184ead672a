#pragma once
#include "engine/core/FieldTable.h"
#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace engine::ui {

// The rectangle of a UI object inside its parent's rectangle. The anchors (normalised 0..1 of the
// parent, origin bottom-left) pin the corners; the size delta adds to the anchored span; the pivot
// (normalised within the own rectangle) is where the anchored position puts the object.
//
// The object's Transform holds the resolved local position (anchor reference + anchored position),
// so world points, scale and rotation go through the ordinary Transform. A direct move of the
// Transform is adopted as a new anchored position.
class RectTransform : public Component {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);
  // A new child of parent whose rect spans exactly the anchors' area of the parent's rect.
  static GameObject* CreateStretched(const char* name, GameObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax);

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const;
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetSize(glm::vec2 size);  // the size delta that gives this size in the current parent

  // Offsets of the lower-left and upper-right corners from their anchors.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Pins the rectangle to one edge of the parent: inset from that edge, size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // In local units, relative to the pivot.
  Rect GetRect() const;
  glm::vec2 Size() const;
  // Lower-left, upper-left, upper-right, lower-right, in world (= screen pixels under a root canvas).
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // The axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  // The screen point in this rectangle's local space (pivot at the origin).
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

  RectTransform* ParentRect() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Writes the resolved position of this rectangle and of every rectangle under it into their
  // Transforms (after a parent changed size, the canvas does this every frame).
  void RefreshTree();
  // Writes this rectangle's resolved position, after its ancestors'.
  void RefreshChain() const;
  // Whether the Transform was moved directly since this rectangle last wrote its position.
  bool MovedSinceWritten() const;

  // The authored fields, declared once.
  static const FieldTable<RectTransform>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 AnchorReference() const;
  // The same, inside a parent rectangle already worked out (none: no parent rectangle).
  glm::vec2 AnchorReferenceIn(const Rect* parentRect) const;
  void AdoptTransformMove() const;
  // After a change of the rectangle: tells the canvas above and resolves the rectangles under it.
  void Reshaped();
  void WritePosition() const;
  void WritePosition(glm::vec2 reference) const;
  // RefreshTree with the parent's rectangle handed down, so each rectangle is worked out once.
  void RefreshTreeIn(const Rect* parentRect);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  mutable glm::vec2 anchoredPosition_{0};
  glm::vec2 sizeDelta_{100};
  mutable glm::vec2 lastReference_{0};
  mutable glm::vec2 lastWritten_{0};
  mutable const Transform* lastParent_ = nullptr;  // compared only, never followed
  mutable bool written_ = false;
  // The parent's rectangle as last looked up, kept while neither this object (moved to another parent)
  // nor the parent (a component added or removed) changed shape.
  struct ParentLookup {
    RectTransform* rect = nullptr;
    unsigned ownShape = 0;
    unsigned parentShape = 0;
    bool valid = false;
  };
  mutable ParentLookup parentLookup_;
  // What the subtree was last resolved in: while the object's change version and the parent's
  // rectangle are the same, every rectangle under it is where it was, and a refresh passes it by.
  struct Resolved {
    unsigned change = 0;
    Rect parentRect;
    bool hasParent = false;
    bool valid = false;
  } resolved_;
};

}  // namespace engine::ui
