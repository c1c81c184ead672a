#pragma once
#include "engine/core/DataAsset.h"

// What every skin can be told to do, in the order the skin's kinds override it.
class AbstractBaseSkinItem : public engine::DataAsset {
 public:
  virtual void Open() = 0;
  virtual void Select() = 0;
  virtual void Try() = 0;
  virtual void Close() = 0;
  virtual void DeSelect() = 0;
  virtual void TrySelect() = 0;
  virtual void DebugOpen() = 0;
};
