#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Rect.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

// A scroll view: dragging moves the content rectangle inside the viewport. Elastic content may be
// pulled past its edges against a rubber-band resistance and springs back when released; clamped
// content stops at its edges; unrestricted content goes anywhere. After a release the content
// keeps its drag velocity, decaying by the deceleration rate per second, when inertia is on.
// Runs on unscaled time so a paused game still scrolls.
class ScrollRect : public Component, public IDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The rectangle the content is seen through; its own rectangle when none is set.
  RectTransform& Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float v) { decelerationRate_ = v; }

  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 v);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  void SetNormalizedPosition(float value, int axis);

  // Raised with the normalised position whenever the content moved this frame.
  Event<glm::vec2>& OnValueChanged() { return valueChanged_; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  // The pull-back a stretch of overStretch gets in a view of that size.
  static float RubberDelta(float overStretch, float viewSize);
  // Critically damped approach of current toward target (velocity is updated).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

  static const FieldTable<ScrollRect>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;
  // Advances the content by one frame of release motion (springing back, inertia).
  void Move(float dt);
  void SetContentPosition(glm::vec2 position);
  // Content bounds in viewport space, widened to the view where the content is smaller.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  // How far the content must move to sit within the view after moving by delta.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  glm::vec2 PointerInViewport(glm::vec2 screen) const;

 private:
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0};
  glm::vec2 contentStart_{0};
  glm::vec2 velocity_{0};
  glm::vec2 previousPosition_{0};
  bool hasPrevious_ = false;
  Event<glm::vec2> valueChanged_;
};

}  // namespace engine::ui

template <>
struct engine::EnumNames<engine::ui::ScrollRect::MovementType> {
  static constexpr const char* kNames[] = {"Unrestricted", "Elastic", "Clamped"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
