/*
 * Supplies a default Load that reads nothing and a repeatable 64-bit path hash, in which an empty
 * path yields the starting value.
 */
#include "engine/core/DataAsset.h"

namespace engine {

void DataAsset::Load(const FieldReader&, ObjectReadContext&) {}

std::uint64_t DataAsset::IdentityOf(const std::string& path) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : path) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace engine
