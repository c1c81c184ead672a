#pragma once
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Rect.h"
#include "engine/platform/ShellConfig.h"

namespace app {

// The sizes the stores want screenshots at: each entry a file name, a size in pixels and the
// safe-area insets of the device it stands for (notch, status bar, home indicator).
//   {"entries": [{"name": "iphone-6.7", "width": 1290, "height": 2796, "insets": [left, top, right, bottom]}]}
// An entry that cannot make a picture (a name that is not a plain file name, a size out of range,
// insets that leave nothing) is refused with the reason and the others are kept.
class StoreScreenshotSizes : public engine::DataAsset {
 public:
  static constexpr int kMaxSide = 8192;

  struct Entry {
    std::string name;
    int width = 0, height = 0;
    engine::ScreenInsets insets;
    engine::Rect SafeArea() const;
  };

  std::vector<Entry> entries;

  void Load(const engine::FieldReader& fields, engine::ObjectReadContext& context) override;
  // Empty when the entry can make a picture, else why not.
  static std::string Problem(const Entry& entry);
};

}  // namespace app
