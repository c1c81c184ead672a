/*
 * Computes where a flying item is, how big it is and how it is turned at any progress from 0 to 1.
 * SetInfo must come first: it stores the two ends, picks the config and makes the random draws,
 * which then stay fixed so that the path does not jitter between frames. SetState rebuilds the
 * curve on each call from the stored start and the target's present place. A flight to the screen
 * is worked out in camera space, the others in world space.
 */
#include "effects/CollectItem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "effects/CollectConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Vantorel::Core::Effects::CollectEffect {
namespace {
float Draw(const MinMaxValue& range) { return engine::Random::Range(range.m_minValue, range.m_maxValue); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
}  // namespace

const engine::FieldTable<CollectItem>& CollectItem::Fields() {
  using T = CollectItem;
  static const auto table = engine::FieldTable<T>()
                                .Add("m_typeItem", &T::m_typeItem)
                                .Add("m_defaultConfig", &T::m_defaultConfigPath)
                                .Add("m_image", &T::m_image)
                                .Add("m_meshFilter", &T::m_meshFilter)
                                .Add("m_meshRenderer", &T::m_meshRenderer);
  return table;
}

void CollectItem::ReadFields(const nlohmann::json& json, engine::ObjectReadContext& context) {
  Fields().Read(*this, engine::FieldReader(json, context.Path()), context);
}

// Loaded on first need and then kept. After a failed load the path is cleared, so this item warns
// once and uses the built-in defaults from then on without trying again.
const CollectConfig& CollectItem::DefaultConfig() {
  if (!m_defaultConfig && !m_defaultConfigPath.empty()) {
    m_defaultConfig = engine::Resources::Load<CollectConfig>(m_defaultConfigPath);
    if (!m_defaultConfig) {
      engine::Log::Warning("CollectItem: no collect config at \"" + m_defaultConfigPath + "\"; the defaults fly");
      m_defaultConfigPath.clear();
    }
  }
  return m_defaultConfig ? *m_defaultConfig : CollectConfig::Default();
}

void CollectItem::SetInfo(CollectTypeFly typeFly, engine::Transform& from, engine::Transform& to,
                          const CollectConfig* config, const NewInfo* newInfo) {
  m_currentTypeFly = typeFly;
  m_from = &from;
  m_to = &to;
  if (newInfo) {
    if (m_typeItem == CollectTypeItem::Ui) {
      if (newInfo->Sprite && m_image) m_image->SetSprite(newInfo->Sprite);
    } else {
      if (newInfo->Mesh && m_meshFilter) m_meshFilter->SetSharedMesh(newInfo->Mesh);
      if (newInfo->Material && m_meshRenderer) m_meshRenderer->SetSharedMaterial(newInfo->Material);
    }
  }
  // Only the pointer is kept and SetState reads it every frame, so a config passed in must outlive
  // the flight.
  m_currConfig = config ? config : &DefaultConfig();
  m_delayTime = Draw(m_currConfig->m_delayTime);
  m_delayStartTime = Draw(m_currConfig->m_delayStartTime);
  const float spin = Draw(m_currConfig->m_rotate);
  m_rotateBezierData.startPoint = from.EulerAngles();
  // A draw of 720 turns a Ui item to (0, 0, 720), in the screen plane only, and a world item to
  // (720, 720, 720).
  m_rotateBezierData.addPoint = m_typeItem == CollectTypeItem::Ui ? spin * glm::vec3(0, 0, 1) : spin * glm::vec3(1);
  m_rotateBezierData.finishPoint = to.EulerAngles();
  m_randomPerpPos = Draw(m_currConfig->m_posPerp);
  m_randomPerpLenght = Draw(m_currConfig->m_lenghtPerp);
  m_camera = engine::Camera::Main();
  if (!m_camera) return;
  DrawDirection(m_camera->GetTransform());
  m_fromPosition = from.Position();
  // The start is taken once, in camera space, so it moves along with the view if the camera moves
  // during the flight.
  if (typeFly == CollectTypeFly::WorldToUi) m_fromPosition = m_camera->GetTransform().InverseTransformPoint(m_fromPosition);
}

void CollectItem::DrawDirection(const engine::Transform& camera) {
  // Drawn for every direction, though only the three two-sided ones use it.
  const bool flip = engine::Random::Value() > 0.5f;
  switch (m_currConfig->m_pathDirection) {
    case PathDirection::Left: m_direction = -camera.Right(); break;
    case PathDirection::Right: m_direction = camera.Right(); break;
    case PathDirection::LeftAndRight: m_direction = flip ? -camera.Right() : camera.Right(); break;
    case PathDirection::Up: m_direction = camera.Up(); break;
    case PathDirection::Down: m_direction = -camera.Up(); break;
    case PathDirection::UpAndDown: m_direction = flip ? -camera.Up() : camera.Up(); break;
    case PathDirection::Forward: m_direction = camera.Forward(); break;
    case PathDirection::Back: m_direction = -camera.Forward(); break;
    case PathDirection::ForwardAndBack: m_direction = flip ? -camera.Forward() : camera.Forward(); break;
  }
}

// A point in the space the item moves in. Into the camera's space for a flight to the screen: a
// target on a screen canvas stands at its pixel, as deep in front of the camera as the start.
glm::vec3 CollectItem::SpaceOf(const engine::Transform& point) const {
  if (m_currentTypeFly != CollectTypeFly::WorldToUi) return point.Position();
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return point.Position();
  const engine::Transform& view = camera->GetTransform();
  if (point.GetGameObject().GetComponentInParent<engine::ui::Canvas>()) {
    const glm::vec3 pixel = point.Position();
    // The floor keeps the point in front of the near plane even when the start is very close to
    // the camera or behind it. With a near plane of 0.3 and a start depth of 0.1, the depth is
    // 0.6.
    const float depth = std::max(m_fromPosition.z, camera->NearClipPlane() * 2);
    return view.InverseTransformPoint(camera->ScreenToWorldPoint(glm::vec3(pixel.x, pixel.y, depth)));
  }
  return view.InverseTransformPoint(point.Position());
}

// Once the target is gone, the end point of the last SetState call stands in for it.
glm::vec3 CollectItem::TargetPoint() const { return m_to ? SpaceOf(*m_to) : m_posBezierData.finishPoint; }

void CollectItem::SetState(float p) {
  const CollectConfig& config = m_currConfig ? *m_currConfig : CollectConfig::Default();
  const glm::vec3 start = m_fromPosition;
  const glm::vec3 target = TargetPoint();
  const glm::vec3 d = target - start;
  // For a Ui item the offset is the path turned a quarter turn in the plane, so the config's
  // direction bends only world items. In both cases its length grows with the distance, which
  // makes the bend a share of the path. With d = (100, 0, 0), draws of 0.5 and 0.2 put the middle
  // point at start + (50, 20, 0).
  const glm::vec3 offset = m_typeItem == CollectTypeItem::Ui ? glm::vec3(-d.y, d.x, 0) : m_direction * glm::length(d);
  m_posBezierData = {start, start + d * m_randomPerpPos + offset * m_randomPerpLenght, target};
  // Clamped so that a curve which overshoots cannot carry the item past either end.
  const float t = std::clamp(config.m_progressCurve.Evaluate(p), 0.0f, 1.0f);
  // The curve is pulled toward the middle point but does not pass through it. In the example
  // above, t = 0.5 gives start + (50, 10, 0), half of the sideways offset.
  const glm::vec3 position = Lerp(Lerp(start, m_posBezierData.addPoint, t), Lerp(m_posBezierData.addPoint, target, t), t);
  engine::Transform& transform = GetTransform();
  if (m_currentTypeFly == CollectTypeFly::WorldToUi)
    transform.SetLocalPosition(position);
  else
    transform.SetPosition(position);
  // Scale and spin follow the raw progress p, not the eased t that moves the item.
  const float s = config.m_scaleProgress.Evaluate(p) * config.m_defaultScale;
  transform.SetLocalScale(m_typeItem == CollectTypeItem::World ? glm::vec3(s) : glm::vec3(s, s, 1));
  // The drawn spin is the angle reached at the end, not an amount added to the start. From 90
  // degrees with a draw of 720, the item is at 405 halfway.
  if (config.m_needRotate)
    transform.SetLocalEulerAngles(
        Lerp(m_rotateBezierData.startPoint, m_rotateBezierData.addPoint, std::clamp(p, 0.0f, 1.0f)));
}

}  // namespace Vantorel::Core::Effects::CollectEffect
