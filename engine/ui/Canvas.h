#pragma once
#include "engine/core/FieldTable.h"
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/DrawList2D.h"

namespace engine::ui {

class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class RectTransform;

// The root of a UI tree. A root canvas covers the screen: it scales its reference resolution to the
// screen size, blending between matching the width (0) and the height (1) on a log scale, so its
// world units are screen pixels and its rectangle holds screen size / scale factor units.
// Root canvases with a higher sorting order are drawn later and answer ray casts first; a canvas
// nested in another one is drawn as part of it.
class Canvas : public Component {
 public:
  glm::vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(glm::vec2 v) { referenceResolution_ = v; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float v) { match_ = v; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int v) { sortingOrder_ = v; }
  float ScaleFactor() const { return scaleFactor_; }
  bool IsRootCanvas() const;

  // Rescales to the current screen, applies the content fitters and the layout groups and resolves
  // every rectangle, when something under the canvas changed since the last time (see LayoutPasses).
  void Refresh();
  // How many times Refresh laid the tree out. A frame where nothing under the canvas changed adds
  // none; a frame with a change adds one, and one more to find that the layout settled.
  int LayoutPasses() const { return layoutPasses_; }
  // Refreshes, then adds every drawn graphic, back to front.
  void Draw(DrawList2D& list);
  // The drawn graphics under this canvas, back to front (hierarchy order), kept until the shape of
  // the tree under the canvas changes.
  const std::vector<Graphic*>& DrawnGraphics() const;
  // Every active root canvas of the loaded scenes, back to front.
  static std::vector<Canvas*> ActiveRootCanvases();
  static void ActiveRootCanvases(std::vector<Canvas*>& out);

  static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);

  // The authored fields, declared once.
  static const FieldTable<Canvas>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Refresh(); }

 private:
  // The layout components and drawn graphics under the canvas, as the tree's shape now is.
  struct Gathered {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;
    std::vector<Graphic*> graphics;
    unsigned shape = 0;  // the shape version they were gathered at
    bool active = false;
    bool valid = false;
  };
  // What the last layout pass saw: while it is all the same, the layout stands.
  struct LaidOut {
    unsigned change = 0;  // the change version as the pass began
    bool active = false;
    bool valid = false;
  };

  // The screen and settings the canvas was last fitted to, with its change version after the fit.
  struct Fitted {
    glm::vec2 screen{0};
    glm::vec2 reference{0};
    float match = 0;
    unsigned change = 0;
    bool valid = false;
  };

  void FitToScreen(RectTransform& rect);
  bool LayoutStands(bool active) const;
  const Gathered& Gather(bool active) const;

  glm::vec2 referenceResolution_{1080, 1920};
  float match_ = 0;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Fitted fitted_;
  mutable Gathered gathered_;
  LaidOut laidOut_;
  int layoutPasses_ = 0;
  std::vector<Graphic*> drawn_;  // Draw's list, kept for its room
};

}  // namespace engine::ui
