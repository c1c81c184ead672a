/*
 * Reads the list of picture sizes from JSON and keeps only the entries that pass the checks. Load
 * fills an entry, asks Problem for a reason to refuse it, and either stores it or logs that reason
 * with the entry's index. Code that reads the list after a load can therefore rely on names and
 * sizes being within the rules.
 */
#include "app/StoreScreenshotSizes.h"

#include <algorithm>
#include <cctype>

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace app {

// The insets go through a temporary ShellConfig so that the safe area is worked out by the
// engine's own rule.
engine::Rect StoreScreenshotSizes::Entry::SafeArea() const {
  engine::ShellConfig config;
  config.safeAreaInsets = insets;
  return config.SafeArea(width, height);
}

std::string StoreScreenshotSizes::Problem(const Entry& e) {
  // the name becomes a file in the folder asked for: nothing that could lead out of it
  const bool plain = !e.name.empty() && e.name.front() != '.' &&
                     std::all_of(e.name.begin(), e.name.end(), [](unsigned char c) {
                       // The character arrives as unsigned char because std::isalnum is undefined
                       // for negative values, which a plain char can hold for bytes outside ASCII.
                       return std::isalnum(c) || c == '-' || c == '_' || c == '.';
                     });
  if (!plain) return "the name '" + e.name + "' is not a plain file name (letters, digits, '-', '_', '.')";
  if (e.width < 1 || e.height < 1 || e.width > kMaxSide || e.height > kMaxSide)
    return "the size " + std::to_string(e.width) + "x" + std::to_string(e.height) + " is outside 1 to " +
           std::to_string(kMaxSide);
  const engine::ScreenInsets& i = e.insets;
  // At least one pixel has to remain each way: at a width of 1290, left and right insets of 645
  // each add up to 1290 and are refused.
  if (i.left < 0 || i.top < 0 || i.right < 0 || i.bottom < 0 || i.left + i.right >= e.width || i.top + i.bottom >= e.height)
    return "the insets leave no safe area";
  return {};
}

void StoreScreenshotSizes::Load(const engine::FieldReader& fields, engine::ObjectReadContext&) {
  // Loading again replaces the earlier list instead of adding to it.
  entries.clear();
  const std::vector<engine::FieldReader> list = fields.Elements("entries");
  for (size_t n = 0; n < list.size(); ++n) {
    const engine::FieldReader& f = list[n];
    Entry entry;
    f.Read("name", entry.name);
    f.Read("width", entry.width);
    f.Read("height", entry.height);
    std::vector<int> insets;
    f.Read("insets", insets);
    if (insets.size() == 4) entry.insets = engine::ScreenInsets{insets[0], insets[1], insets[2], insets[3]};
    std::string problem = Problem(entry);
    // A list of the wrong length was not copied into the entry, so Problem cannot notice it and it
    // is caught here. Leaving the insets out is allowed and keeps the defaults.
    if (problem.empty() && !insets.empty() && insets.size() != 4) problem = "\"insets\" must hold four numbers";
    if (!problem.empty()) {
      engine::Log::Error("Store screenshot sizes: entries[" + std::to_string(n) + "] is left out: " + problem);
      continue;
    }
    entries.push_back(std::move(entry));
  }
}

}  // namespace app
