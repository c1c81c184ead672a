#pragma once
#include <string>
#include <utility>

#include "engine/core/AssetDatabase.h"

namespace engine {

// A data asset named by resource path and read from the asset database only when first asked for,
// so an owner may name many assets and pay for the few it uses. The answer is kept, a failure too:
// a broken or missing asset (logged by the database) is looked up once.
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(AssetDatabase& assets, std::string path) : assets_(&assets), path_(std::move(path)), resolved_(path_.empty()) {}
  // An asset at hand (made in code, or loaded already); implicit, as a pointer would convert.
  AssetRef(T* asset) : path_(asset ? asset->AssetPath() : std::string()), asset_(asset) {}

  const std::string& Path() const { return path_; }
  // Get() has been answered (or needs no look-up); a later Get() reads nothing.
  bool IsResolved() const { return resolved_; }
  // Looked up, and absent, broken or of another type.
  bool IsBroken() const { return resolved_ && !asset_ && !path_.empty(); }

  T* Get() const {
    if (!resolved_) {
      resolved_ = true;
      asset_ = dynamic_cast<T*>(assets_->Resolve(path_));
    }
    return asset_;
  }
  // The reference names this asset: by path, without reading anything, or by identity.
  bool Names(const DataAsset* asset) const {
    if (!asset) return false;
    if (asset_ == asset) return true;
    return !path_.empty() && path_ == asset->AssetPath();
  }

 private:
  AssetDatabase* assets_ = nullptr;
  std::string path_;
  mutable T* asset_ = nullptr;
  mutable bool resolved_ = true;
};

}  // namespace engine
