#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

class FieldReader;
class ObjectReadContext;

// Authored data with a stable numeric identity, loaded once by resource path and kept for the run.
class DataAsset : public Object {
 public:
  std::uint64_t AssetId() const { return assetId_; }
  const std::string& AssetPath() const { return assetPath_; }
  const std::string& TypeName() const { return typeName_; }

  // Reads the authored fields; throws AssetError naming the field at fault.
  virtual void Load(const FieldReader& fields, ObjectReadContext& context);

  // FNV-1a of the path: the identity of an asset that does not name one.
  static std::uint64_t IdentityOf(const std::string& path);

 private:
  friend class AssetDatabase;
  std::uint64_t assetId_ = 0;
  std::string assetPath_;
  std::string typeName_;
  std::shared_ptr<const nlohmann::json> source_;  // the authored fields of text read from memory, for copies
  bool fromFile_ = false;                         // a copy reads the file again
};

}  // namespace engine
