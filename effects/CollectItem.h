#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "effects/CollectTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/FieldTable.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vantorel::Core::Effects::CollectEffect {

class CollectConfig;

// One flying item: it follows a quadratic Bezier curve from its source to its target (read again
// every frame, so a moving target is followed), bent sideways by a random amount, while its
// scale and spin follow the config's curves.
class CollectItem : public engine::Component {
 public:
  // A look that replaces the item's own for one flight; each part only when set.
  struct NewInfo {
    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Mesh> Mesh;
    std::shared_ptr<engine::Material> Material;
  };
  struct BezierData {
    glm::vec3 startPoint{0};
    glm::vec3 addPoint{0};
    glm::vec3 finishPoint{0};
  };

  bool IsPlaying = false;
  CollectTypeItem m_typeItem = CollectTypeItem::Ui;
  std::string m_defaultConfigPath;  // a CollectConfig asset; none: the built-in defaults
  engine::Ref<engine::ui::Image> m_image;
  engine::Ref<engine::MeshFilter> m_meshFilter;
  engine::Ref<engine::MeshRenderer> m_meshRenderer;

  // Takes the flight: the look, the config, the draws of duration, start delay, spin and bend.
  void SetInfo(CollectTypeFly typeFly, engine::Transform& from, engine::Transform& to, const CollectConfig* config,
               const NewInfo* newInfo);
  // Places the item at progress p of its flight (0 at the source, 1 at the target).
  void SetState(float p);
  bool IsSourceAlive() const { return static_cast<bool>(m_from); }
  bool IsTargetAlive() const { return static_cast<bool>(m_to); }

  float DelayTime() const { return m_delayTime; }
  float DelayStartTime() const { return m_delayStartTime; }
  const BezierData& PositionCurve() const { return m_posBezierData; }
  float RandomPerpPos() const { return m_randomPerpPos; }
  float RandomPerpLenght() const { return m_randomPerpLenght; }
  // Sets the two bend draws (tests fix them to check the curve).
  void SetBend(float perpPos, float perpLenght) {
    m_randomPerpPos = perpPos;
    m_randomPerpLenght = perpLenght;
  }
  const glm::vec3& Direction() const { return m_direction; }

  // The authored fields, declared once.

  static const engine::FieldTable<CollectItem>& Fields();

  void ReadFields(const nlohmann::json& fields, engine::ObjectReadContext& context) override;

 private:
  const CollectConfig& DefaultConfig();
  glm::vec3 TargetPoint() const;
  glm::vec3 SpaceOf(const engine::Transform& point) const;
  void DrawDirection(const engine::Transform& camera);

  engine::Ref<engine::Camera> m_camera;
  CollectTypeFly m_currentTypeFly = CollectTypeFly::UiToUi;
  engine::Ref<engine::Transform> m_from;
  engine::Ref<engine::Transform> m_to;
  glm::vec3 m_fromPosition{0};
  glm::vec3 m_direction{1, 0, 0};
  float m_randomPerpPos = 0.5f;
  float m_randomPerpLenght = 0;
  BezierData m_posBezierData;
  BezierData m_rotateBezierData;
  const CollectConfig* m_currConfig = nullptr;
  const CollectConfig* m_defaultConfig = nullptr;
  float m_delayTime = 1;
  float m_delayStartTime = 0;
};

}  // namespace Vantorel::Core::Effects::CollectEffect
