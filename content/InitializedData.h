#pragma once
#include "engine/core/DataAsset.h"

// Data that the game scene prepares once at start (schedules, skins, the hall of fame): Init() runs
// in the game manager's start-up order.
class InitializedData : public engine::DataAsset {
 public:
  virtual void Init() { ++m_initCount; }
  int InitCount() const { return m_initCount; }

 private:
  int m_initCount = 0;
};
