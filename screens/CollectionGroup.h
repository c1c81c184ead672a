#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/CollectionItemType.h"

// One cell waiting for its row of the album.
struct CollectionGroup {
  CollectionItemType itemType = CollectionItemType::Simple;
  engine::Ref<engine::GameObject> instantiatedItem;
};
