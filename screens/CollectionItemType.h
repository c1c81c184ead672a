#pragma once
#include "engine/core/FieldTable.h"

// The three groups of the album: simples saved, reached but not saved (an advertisement saves one),
// and still ahead.
enum class CollectionItemType { Simple = 0, Ads = 1, Locked = 2 };

template <>
struct engine::EnumNames<CollectionItemType> {
  static constexpr const char* kNames[] = {"Simple", "Ads", "Locked"};
  static constexpr const char* const* names = kNames;
  static constexpr int count = 3;
};
