#pragma once
#include "engine/core/DataAsset.h"

// A level catalogue. Its templates, queue and ring arrive with the level flow; until then it is a named, empty catalogue.
class LevelData : public engine::DataAsset {};
