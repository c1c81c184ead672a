#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/AssetsFolder.h"
#include "engine/core/FileSource.h"
#include "engine/ui/Font.h"

namespace {

namespace fs = std::filesystem;

void CollectFonts(const nlohmann::json& node, std::vector<std::string>& fonts) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == "font" && value.is_string()) fonts.push_back(value.get<std::string>());
      CollectFonts(value, fonts);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) CollectFonts(value, fonts);
  }
}

// A phone has no desktop font folder: every text of every shipped scene must name a font inside the
// package, and that font must be there, or the text is not drawn at all.
TEST(ShippedFontsTest, EveryTextNamesAFontInsideThePackage) {
  const fs::path root = engine::AssetsFolder::Find().Path();
  ASSERT_TRUE(fs::is_directory(root));
  int texts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) continue;  // the data checks report broken files
    std::vector<std::string> fonts;
    CollectFonts(json, fonts);
    for (const std::string& font : fonts) {
      ++texts;
      const std::string where = fs::relative(entry.path(), root).generic_string() + ": " + font;
      EXPECT_FALSE(fs::path(font).is_absolute()) << where;
      EXPECT_TRUE(engine::FileSource::Exists(root / font)) << where;
    }
  }
  EXPECT_GT(texts, 50);
}

TEST(ShippedFontsTest, TheDefaultFontIsShippedAndOpens) {
  EXPECT_EQ(engine::ui::Font::DefaultFile(),
            (engine::AssetsFolder::Find().Path() / "Fonts" / "DejaVuSans.ttf").generic_string());
  EXPECT_TRUE(engine::ui::Font::Get(engine::ui::Font::DefaultFile(), 24)->HasFace());
}

}  // namespace
