#pragma once
#include "engine/core/DataAsset.h"

// Shared timings, the crystal value and the prices of the screens; filled in with the screens that use them.
class UiDataConfig : public engine::DataAsset {};
