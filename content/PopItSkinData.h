#pragma once
#include "content/InitializedData.h"

// The pop-it skin collection.
class PopItSkinData : public InitializedData {};
