// The game settings as a player could hand them over: the same bytes as the data folder's settings
// file and as the file given with --settings, laid over the shipped defaults.
#include "fuzz/FuzzSupport.h"
#include "publisher/PublisherSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchCleanup cleanup;
  static const SettingsLayers layers = [] {
    fuzz::QuietLog();
    SettingsLayers made;
    made.shippedDefaults = fuzz::AssetsRoot() / "config" / PublisherSettings::kFileName;
    made.dataFolder = fuzz::Scratch();
    made.settingsFile = fuzz::Scratch() / "given.json";
    return made;
  }();
  fuzz::WriteFile(layers.dataFolder / PublisherSettings::kFileName, fuzz::Text(data, size));
  fuzz::WriteFile(layers.settingsFile, fuzz::Text(data, size));
  const SettingsLoad load = PublisherSettings::Load(layers);
  if (load.ok)
    for (const TesseraGameConfig::Key& key : TesseraGameConfig::Keys())
      if (!key.IsValid(load.config.Get(key))) __builtin_trap();  // a hostile file must never set a bad value
  return 0;
}
