/*
 * Splits a dotted name into component type and field, looks both up through the type registry, and
 * on failure hands back an empty field with an optional reason.
 */
#include "engine/core/AnimatedField.h"

namespace engine {

AnimatedField AnimatedField::Named(std::string_view name, std::string* why) {
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return AnimatedField();
  };
  // The last dot splits, so a type name may itself hold dots: "A.B.value" gives "A.B" and "value".
  // No dot, or nothing on one side of it, fails.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size())
    return fail("names the unknown property '" + std::string(name) + "'");
  const std::string_view typeName = name.substr(0, dot), fieldName = name.substr(dot + 1);
  const TypeRegistry::ComponentType* type = TypeRegistry::FindComponentType(typeName);
  if (!type) return fail("names the unknown component type '" + std::string(typeName) + "'");
  const FieldAnimation* animation = type->fields ? type->fields->Animation(fieldName) : nullptr;
  if (!animation) {
    std::string known;
    if (type->fields)
      for (const std::string& field : type->fields->AnimatedNames()) known += (known.empty() ? "" : ", ") + field;
    return fail("names '" + std::string(fieldName) + "', which " + std::string(typeName) + " does not animate" +
                (known.empty() ? std::string(" (it animates nothing)") : " (it animates " + known + ")"));
  }
  AnimatedField field;
  field.name_ = std::string(name);
  // Both pointers are borrowed from the type's registration, which must outlive this field.
  field.type_ = type;
  field.animation_ = animation;
  return field;
}

}  // namespace engine
