#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/JsonReader.h"

namespace engine {

class Engine;

// Data assets by resource path ("Data Manager/PlayerData" is <root>/Data Manager/PlayerData.json).
// Each asset is loaded once and lives as long as the engine. A broken or missing asset is logged
// with its path and the field at fault and reads as absent.
//
// File format: {"type": "<registered type>", "id": <optional stable number>, "fields": {...}}
class AssetDatabase {
 public:
  explicit AssetDatabase(Engine& engine);
  ~AssetDatabase();

  // The default root is the one AssetsFolder finds ($POP_ASSETS_DIR, else an "assets" folder nearby).
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& Root() const { return root_; }

  DataAsset* Load(std::string_view path);
  template <class T>
  T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path));
  }
  // As Load, except that a path which failed before is neither read nor reported again (for
  // references resolved on first use: AssetRef).
  DataAsset* Resolve(std::string_view path);
  // Loaded, or its file can be opened; reads nothing.
  bool Exists(std::string_view path) const;
  // Every asset in the folder and below it, in path order.
  std::vector<DataAsset*> LoadAll(std::string_view folder);
  template <class T>
  std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> typed;
    for (DataAsset* asset : LoadAll(folder))
      if (T* t = dynamic_cast<T*>(asset)) typed.push_back(t);
    return typed;
  }

  // Takes an asset made in code (tests, generated content) under a resource path.
  DataAsset* Add(std::string path, std::unique_ptr<DataAsset> asset, std::uint64_t id = 0);
  template <class T>
  T* Add(std::string path, std::unique_ptr<T> asset, std::uint64_t id = 0) {
    return static_cast<T*>(Add(std::move(path), std::unique_ptr<DataAsset>(std::move(asset)), id));
  }
  // An asset read from text the way Load reads a file, but not kept (what it refers to is loaded and
  // kept as usual). Null, with the error in the log, when it is broken.
  std::unique_ptr<DataAsset> ReadText(const std::string& path, std::string_view text);
  // A fresh in-memory copy read from the same authored fields; the shipped asset stays untouched.
  // An asset from a file keeps no parsed copy of its fields for this: the file is read again.
  std::unique_ptr<DataAsset> Instantiate(const DataAsset& asset);
  bool IsLoaded(std::string_view path) const { return assets_.find(path) != assets_.end(); }
  size_t Count() const { return assets_.size(); }

 private:
  static bool IsAssetDocument(const JsonReader::Result& read, const std::string& source);
  // fromFile: cached before it is read (references may loop back), and its fields not kept (the
  // file can be read again for a copy).
  std::unique_ptr<DataAsset> Read(const std::string& path, const nlohmann::json& document, bool fromFile);

  std::filesystem::path FileOf(std::string_view path) const { return root_ / (std::string(path) + ".json"); }

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
  std::set<std::string, std::less<>> failed_;  // paths Resolve could not load
};

// Static face of the current engine's asset database.
class Resources {
 public:
  template <class T>
  static T* Load(std::string_view path);
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder);
  static void UnloadUnusedAssets();
};

}  // namespace engine

#include "engine/core/Engine.h"

template <class T>
T* engine::Resources::Load(std::string_view path) {
  return Engine::Current().Assets().Load<T>(path);
}
template <class T>
std::vector<T*> engine::Resources::LoadAll(std::string_view folder) {
  return Engine::Current().Assets().LoadAll<T>(folder);
}
