#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace engine::ui {

// Reads an authored enumeration stored as its integer value 0..last; other values fail naming
// the field.
template <class E>
bool ReadEnumField(const FieldReader& fields, std::string_view name, E& out, E last) {
  int value = 0;
  if (!fields.Read(name, value)) return false;
  if (value < 0 || value > static_cast<int>(last))
    fields.Fail(name, "must lie in 0.." + std::to_string(static_cast<int>(last)));
  out = static_cast<E>(value);
  return true;
}

}  // namespace engine::ui
