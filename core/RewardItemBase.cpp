/*
 * Reads a reward's kind and amount from an asset, reporting bad values through the field reader
 * under their key.
 */
#include "core/RewardItemBase.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"

namespace Vantorel::Core {

namespace {

// A name's position is its enumerator's number, and the table's size also bounds numeric input:
// "Soft" and 1 give the same kind.
constexpr std::array<std::string_view, 4> kTypeNames{"None", "Soft", "Hard", "Special"};

RewardType ReadType(const engine::FieldReader& fields, RewardType fallback) {
  const nlohmann::json* value = fields.Find("rewardType");
  // Without the key the reward keeps the kind it already has.
  if (!value) return fallback;
  if (value->is_string()) {
    for (size_t i = 0; i < kTypeNames.size(); ++i)
      if (value->get<std::string>() == kTypeNames[i]) return static_cast<RewardType>(i);
    fields.Fail("rewardType", "names no reward type: " + value->dump());
  }
  int number = 0;
  fields.Read("rewardType", number);
  if (number < 0 || number >= static_cast<int>(kTypeNames.size()))
    fields.Fail("rewardType", "is out of range: " + std::to_string(number));
  return static_cast<RewardType>(number);
}

}  // namespace

void RewardItemBase::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  rewardType = ReadType(fields, rewardType);
  // Read as signed so that a negative amount can be noticed; converted straight to unsigned, -1
  // would become a huge count.
  int amount = static_cast<int>(count);
  if (fields.Read("count", amount) && amount < 0) fields.Fail("count", "must not be negative");
  count = static_cast<unsigned int>(amount);
}

}  // namespace Vantorel::Core
