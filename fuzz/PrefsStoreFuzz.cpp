// The preferences store opened on a file of any bytes, as a damaged or hostile prefs.sqlite3 in the
// data folder would be met: read, written and committed.
#include "engine/prefs/PrefsStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchCleanup cleanup;
  static const std::filesystem::path folder = [] {
    fuzz::QuietLog();
    return fuzz::Scratch() / "data";
  }();
  std::filesystem::remove_all(folder);  // the file, its side files and any copy moved aside
  std::filesystem::create_directories(folder);
  fuzz::WriteFile(folder / engine::PrefsStore::kFileName, fuzz::Text(data, size));
  engine::PrefsStore store = engine::PrefsStore::Open(folder);
  for (const char* key : {"Player_level", "Player_count_pop_to_PopIt", "crystals", "sound", ""}) {
    std::int32_t number = 0;
    float real = 0;
    std::string text;
    store.TryGetInt(key, number);
    store.TryGetFloat(key, real);
    store.TryGetString(key, text);
  }
  store.SetInt("Player_level", 2);
  store.SetString("fuzz", "written");
  store.DeleteKey("sound");
  store.Commit();
  return 0;
}
