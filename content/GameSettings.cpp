/*
 * Keeps one process-wide function that supplies the settings and calls it on every read, with a
 * default record until one is installed.
 */
#include "content/GameSettings.h"

#include <utility>

namespace {
GameSettings::Source& InstalledSource() {
  static GameSettings::Source source;
  return source;
}
}  // namespace

const TesseraGameConfig& GameSettings::Current() {
  static const TesseraGameConfig none;
  const Source& source = InstalledSource();
  return source ? source() : none;
}

void GameSettings::SetSource(Source source) { InstalledSource() = std::move(source); }
