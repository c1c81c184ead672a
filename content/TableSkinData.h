#pragma once
#include "content/InitializedData.h"

// The table (background) skin collection.
class TableSkinData : public InitializedData {};
