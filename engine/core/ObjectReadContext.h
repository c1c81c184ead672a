#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/AssetError.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace engine {

class AssetDatabase;
class DataAsset;
class Scene;

// What reading authored fields needs beyond the fields themselves: the file being read, assets by
// resource path, and references to other objects of the same scene or template, resolved once the
// whole tree exists.
class ObjectReadContext {
 public:
  ObjectReadContext(std::string sourcePath, AssetDatabase& assets) : path_(std::move(sourcePath)), assets_(assets) {}

  const std::string& Path() const { return path_; }
  AssetDatabase& Assets() const { return assets_; }
  void SetScene(Scene* scene) { scene_ = scene; }
  void SetRoot(GameObject* root) { root_ = root; }
  // The object and component whose fields are being read ("Canvas/Panel Button"), for the errors
  // of references resolved after the whole tree exists.
  void SetReading(std::string where) { reading_ = std::move(where); }
  std::string Qualified(const std::string& field) const { return reading_.empty() ? field : reading_ + "." + field; }

  // A field holding the resource path of a data asset; null when absent (an error when required).
  template <class T>
  T* Asset(const FieldReader& fields, std::string_view name, bool required = false) const {
    std::string path;
    if (!fields.Read(name, path) || path.empty()) {
      if (required) fields.Fail(name, "is missing");
      return nullptr;
    }
    DataAsset* asset = LoadAsset(path);
    if (!asset) fields.Fail(name, "names the asset '" + path + "' that could not be loaded");
    T* typed = dynamic_cast<T*>(asset);
    if (!typed) fields.Fail(name, "names the asset '" + path + "' of another type");
    return typed;
  }
  template <class T>
  std::vector<T*> AssetList(const FieldReader& fields, std::string_view name) const {
    std::vector<std::string> paths;
    std::vector<T*> result;
    if (!fields.Read(name, paths)) return result;
    for (const std::string& path : paths) {
      T* typed = dynamic_cast<T*>(LoadAsset(path));
      if (!typed) fields.Fail(name, "names the asset '" + path + "' that is missing or of another type");
      result.push_back(typed);
    }
    return result;
  }

  // A field holding the path of an object in the tree being read ("" is the template's root).
  template <class T>
  void ObjectRef(const FieldReader& fields, std::string_view name, std::function<void(T*)> assign) {
    std::string path;
    if (!fields.Read(name, path)) return;
    std::string file = fields.Path(), field = Qualified(fields.FieldName(name));
    Defer([this, path, file, field, assign = std::move(assign)] { assign(Resolve<T>(path, file, field)); });
  }
  template <class T>
  void ObjectRefList(const FieldReader& fields, std::string_view name, std::function<void(std::vector<T*>)> assign) {
    std::vector<std::string> paths;
    if (!fields.Read(name, paths)) return;
    std::string file = fields.Path(), field = Qualified(fields.FieldName(name));
    Defer([this, paths, file, field, assign = std::move(assign)] {
      std::vector<T*> result;
      for (const std::string& path : paths) result.push_back(Resolve<T>(path, file, field));
      assign(std::move(result));
    });
  }

  void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  void RunFixups();
  GameObject* FindObject(std::string_view path) const;

 private:
  DataAsset* LoadAsset(const std::string& path) const;
  template <class T>
  T* Resolve(const std::string& path, const std::string& file, const std::string& field) const {
    GameObject* object = FindObject(path);
    if (!object) throw AssetError(file, field, "no object at '" + path + "'");
    if constexpr (std::is_same_v<T, GameObject>) {
      return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
      return &object->GetTransform();
    } else {
      T* component = object->GetComponent<T>();
      if (!component) throw AssetError(file, field, "the object at '" + path + "' lacks the referenced component");
      return component;
    }
  }

  std::string path_;
  AssetDatabase& assets_;
  Scene* scene_ = nullptr;
  GameObject* root_ = nullptr;
  std::string reading_;
  std::vector<std::function<void()>> fixups_;
};

}  // namespace engine
