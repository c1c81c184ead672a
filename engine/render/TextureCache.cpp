/*
 * Maps normalised file paths to weak references, so the table finds living textures without
 * keeping them alive. One mutex guards the table and stays held while a file is opened, so two
 * threads cannot open the same file twice.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Entries {
  std::mutex mutex;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> live;
  size_t sweepAt = 64;
};

Entries& TheEntries() {
  static Entries entries;
  return entries;
}

// Drops the entries of textures that have gone, whenever the table has doubled since the last time.
void SweepIfGrown(Entries& entries) {
  if (entries.live.size() < entries.sweepAt) return;
  std::erase_if(entries.live, [](const auto& entry) { return entry.second.expired(); });
  // If 40 of 64 entries survive, the next sweep comes at 80; if 20 do, at 64 again.
  entries.sweepAt = std::max<size_t>(64, entries.live.size() * 2);
}

}  // namespace

std::shared_ptr<Texture> TextureCache::Load(const std::filesystem::path& file) {
  // Normalised as text only: "a/../b.png" and "b.png" share a key, but a relative and an absolute
  // path to one file do not.
  const std::string key = file.lexically_normal().generic_string();
  Entries& entries = TheEntries();
  std::lock_guard lock(entries.mutex);
  std::weak_ptr<Texture>& slot = entries.live[key];
  if (auto texture = slot.lock()) return texture;
  auto texture = Texture::Open(file);
  if (texture->IsPlaceholder()) {
    // The lookup above already inserted an empty slot, which must not remain for a failed file.
    entries.live.erase(key);
    return texture;
  }
  slot = texture;
  SweepIfGrown(entries);
  return texture;
}

size_t TextureCache::LiveCount() {
  Entries& entries = TheEntries();
  std::lock_guard lock(entries.mutex);
  size_t count = 0;
  for (const auto& [key, texture] : entries.live) count += texture.expired() ? 0 : 1;
  return count;
}

}  // namespace engine
