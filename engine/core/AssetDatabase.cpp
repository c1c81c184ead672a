/*
 * Reads JSON documents below a root folder into typed assets and caches them by resource path.
 * Load, ReadText and Instantiate each hand a document to Read, which creates the object, gives it
 * its identity and fills its fields. Assets from files stay in assets_ and are handed out as raw
 * pointers; text and copies go to the caller, who owns them, and never enter the cache. Read
 * reports a broken field by throwing AssetError, which its callers turn into a log line and null.
 */
#include "engine/core/AssetDatabase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/AssetError.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FileSource.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

AssetDatabase::AssetDatabase(Engine&) : root_(AssetsFolder::Find().Path()) {}

AssetDatabase::~AssetDatabase() = default;

DataAsset* AssetDatabase::Load(std::string_view path) {
  if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
  const std::string key(path);
  const std::filesystem::path file = FileOf(key);
  if (!FileSource::Exists(file)) {
    Log::Error("asset not found: " + key + " (" + file.string() + ")");
    return nullptr;
  }
  const JsonReader::Result read = JsonReader::ReadFile(file);
  if (!IsAssetDocument(read, file.string())) return nullptr;
  try {
    Read(key, read.value, true);
  } catch (const AssetError& error) {
    // Read caches a file's asset before filling it, so a half-read one must be removed here, or
    // the next Load would return it.
    assets_.erase(key);
    Log::Error(std::string("broken asset ") + error.what());
    return nullptr;
  }
  auto it = assets_.find(key);
  return it == assets_.end() ? nullptr : it->second.get();
}

// A failed path stays in failed_, but assets_ is checked first, so an asset supplied later by a
// direct Load or Add is still found.
DataAsset* AssetDatabase::Resolve(std::string_view path) {
  if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
  if (failed_.find(path) != failed_.end()) return nullptr;
  DataAsset* asset = Load(path);
  if (!asset) failed_.emplace(path);
  return asset;
}

bool AssetDatabase::Exists(std::string_view path) const { return IsLoaded(path) || FileSource::Exists(FileOf(path)); }

std::unique_ptr<DataAsset> AssetDatabase::ReadText(const std::string& path, std::string_view text) {
  const JsonReader::Result read = JsonReader::Parse(text, path);
  if (!IsAssetDocument(read, path)) return nullptr;
  try {
    return Read(path, read.value, false);
  } catch (const AssetError& error) {
    Log::Error(std::string("broken asset ") + error.what());
    return nullptr;
  }
}

bool AssetDatabase::IsAssetDocument(const JsonReader::Result& read, const std::string& source) {
  if (!read.ok) {
    Log::Error("broken asset " + read.error);
    return false;
  }
  if (!read.value.is_object()) {
    Log::Error("asset " + source + " is not a valid JSON object");
    return false;
  }
  return true;
}

std::unique_ptr<DataAsset> AssetDatabase::Read(const std::string& path, const nlohmann::json& document,
                                               bool fromFile) {
  const FieldReader top(document, path);
  std::string type;
  top.Required("type", type);
  const TypeRegistry::AssetFactory* factory = TypeRegistry::FindAsset(type);
  // Fail must not return: the next line dereferences factory.
  if (!factory) top.Fail("type", "names the unknown asset type '" + type + "'");
  std::unique_ptr<DataAsset> asset = (*factory)();
  double id = 0;
  asset->assetId_ = top.Read("id", id) ? static_cast<std::uint64_t>(id) : DataAsset::IdentityOf(path);
  asset->assetPath_ = path;
  asset->typeName_ = type;
  // The name is the last path segment: "Data Manager/PlayerData" gives "PlayerData". Without a
  // slash, npos + 1 wraps to 0 and the whole path is kept.
  asset->SetName(path.substr(path.find_last_of('/') + 1));
  // Static, so the reference below has a lasting empty object to bind to; a const document must
  // not be indexed by a missing key.
  static const nlohmann::json kNoFields = nlohmann::json::object();
  const nlohmann::json& fields = document.contains("fields") ? document["fields"] : kNoFields;
  DataAsset* raw = asset.get();
  raw->fromFile_ = fromFile;
  if (fromFile) assets_[path] = std::move(asset);  // cached before reading, so references may loop back
  ObjectReadContext context(path, *this);
  raw->Load(FieldReader(fields, path), context);
  context.RunFixups();
  // Text read from memory cannot be read again; a file's parsed fields would only sit in memory.
  if (!fromFile) raw->source_ = std::make_shared<const nlohmann::json>(fields);
  // Null for a file, whose asset has moved into assets_; Load looks it up there.
  return asset;
}

std::vector<DataAsset*> AssetDatabase::LoadAll(std::string_view folder) {
  std::vector<DataAsset*> result;
  std::vector<std::string> paths;
  for (const std::string& file : FileSource::List(root_ / std::string(folder))) {
    std::filesystem::path relative(file);
    if (relative.extension() != ".json") continue;
    // Rebuilds the key that Load uses: folder "Levels" and file "Hard/7.json" give
    // "Levels/Hard/7". Normalising keeps a folder written as "Levels/." from caching the same file
    // twice.
    paths.push_back((std::filesystem::path(folder) / relative.replace_extension("")).lexically_normal().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths)
    if (DataAsset* asset = Load(path)) result.push_back(asset);
  return result;
}

DataAsset* AssetDatabase::Add(std::string path, std::unique_ptr<DataAsset> asset, std::uint64_t id) {
  asset->assetPath_ = path;
  asset->assetId_ = id ? id : DataAsset::IdentityOf(path);
  if (asset->Name().empty()) asset->SetName(path.substr(path.find_last_of('/') + 1));
  DataAsset* raw = asset.get();
  assets_[std::move(path)] = std::move(asset);
  return raw;
}

// Only the authored fields are copied, so changes made to the original at run time are not.
// Passing false for fromFile keeps the copy out of assets_, where it would replace the original,
// and gives it its own source_, so a copy of a copy needs no file.
std::unique_ptr<DataAsset> AssetDatabase::Instantiate(const DataAsset& asset) {
  nlohmann::json document = {{"type", asset.typeName_}, {"id", asset.assetId_}};
  if (asset.source_) {
    document["fields"] = *asset.source_;
  } else if (asset.fromFile_) {
    const std::filesystem::path file = FileOf(asset.assetPath_);
    JsonReader::Result read = JsonReader::ReadFile(file);
    if (!IsAssetDocument(read, file.string())) return nullptr;
    if (read.value.contains("fields")) document["fields"] = std::move(read.value["fields"]);
  } else {
    return nullptr;  // made in code: nothing authored to copy from
  }
  try {
    std::unique_ptr<DataAsset> copy = Read(asset.assetPath_, document, false);
    copy->SetName(asset.Name() + " (copy)");
    return copy;
  } catch (const AssetError& error) {
    Log::Error(std::string("cannot copy asset ") + error.what());
    return nullptr;
  }
}

void Resources::UnloadUnusedAssets() { Log::Info("unloading unused assets"); }

}  // namespace engine
