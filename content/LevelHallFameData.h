#pragma once
#include "content/InitializedData.h"

// The hall-of-fame track of collectible simples.
class LevelHallFameData : public InitializedData {};
