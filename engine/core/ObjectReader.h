#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds objects from the authored object format:
//   {"name": "Frame", "active": true, "position": [x,y,z], "rotation": [x,y,z] (Euler degrees),
//    "scale": [x,y,z], "layer": 0, "tag": "", "components": [{"type": "Camera", ...fields}],
//    "children": [ ...nodes ]}
// A scene file is {"objects": [ ...nodes ]}.
class ObjectReader {
 public:
  // Errors are logged with the file and the field; the objects built so far stay.
  static void ReadSceneFile(const std::string& path, Scene& scene);
  static void ReadScene(const nlohmann::json& document, Scene& scene, const std::string& sourcePath);
  // Null (and the error in the log) when the node is broken; nothing is left behind then.
  static GameObject* Instantiate(const nlohmann::json& node, Transform* parent, const std::string& sourcePath);
};

}  // namespace engine
