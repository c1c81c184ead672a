/*
 * Writes a small asset folder to disk, builds objects from JSON text and checks what the engine
 * makes of them. Materials, meshes and draw counts are covered, along with what is logged when a
 * name cannot be resolved. The fixture registers the render types, writes the files and then
 * points the asset database at the folder, so each test starts from the same two materials.
 * Instantiation goes through the object reader, which gets "toy.json" as the file name to use in
 * its errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectReader.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextureLibrary.h"

namespace engine::test {
namespace {

class AuthoredRenderTest : public ::testing::Test {
 protected:
  // The test name is part of the path, so the tests of this fixture don't write into each other's
  // folders.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("pop-render-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Engine engine;
  // Refers to a service owned by the engine, so it must stay declared after the engine member,
  // which is constructed first.
  RenderService& render = engine.Service<RenderService>();

  void SetUp() override {
    RegisterRenderTypes();
    std::filesystem::create_directories(root / "Materials");
    std::filesystem::create_directories(root / "textures");
    std::string error;
    ASSERT_TRUE(Image::Filled(2, 2, 10, 200, 30).SavePng(root / "textures/skin.png", error)) << error;
    Write("Materials/Toy.json",
          R"({"type": "Material", "fields": {"baseMap": "textures/skin.png", "color": [1, 0.5, 0.5, 1], "smoothness": 0.8}})");
    // Only skin.png is saved above, so this material parses but its texture can't be found.
    Write("Materials/Broken.json", R"({"type": "Material", "fields": {"baseMap": "textures/gone.png"}})");
    engine.Assets().SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  void Write(const char* path, const char* text) { std::ofstream(root / path) << text; }
  GameObject* Build(const char* text) {
    return ObjectReader::Instantiate(nlohmann::json::parse(text), nullptr, "toy.json");
  }
};

TEST_F(AuthoredRenderTest, AnAuthoredToyDrawsWithItsSharedMaterial) {
  GameObject* toy = Build(R"({"name": "Toy", "components": [
      {"type": "MeshFilter", "mesh": {"shape": "roundedSlab", "size": [4, 3], "depth": 0.5, "cornerRadius": 0.8}},
      {"type": "MeshRenderer", "material": "Materials/Toy", "sortingOrder": 2}]})");
  ASSERT_NE(toy, nullptr);
  GameObject* twin = Build(R"({"name": "Twin", "components": [
      {"type": "MeshFilter", "mesh": {"shape": "sphere", "radius": 0.5}},
      {"type": "MeshRenderer", "material": "Materials/Toy"}]})");
  ASSERT_NE(twin, nullptr);
  // The draw count checked at the end comes from this one step, which draws both objects.
  engine.Step();

  const auto* asset = engine.Assets().Load<MaterialAsset>("Materials/Toy");
  ASSERT_NE(asset, nullptr);
  const Material& material = *asset->Shared();
  EXPECT_EQ(material.GetColor(), Color(1, 0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(material.GetFloat(Material::kSmoothness), 0.8f);
  // Pixels read as red, green, blue, alpha from the highest byte down: 10, 200, 30 and the default
  // alpha 255 give 0x0AC81EFF.
  EXPECT_EQ(material.MainTexture()->GetImage().PixelAt(0, 0), 0x0AC81EFFu);
  // Compares pointers: both renderers must hold one and the same material, not two equal ones.
  EXPECT_EQ(toy->GetComponent<MeshRenderer>()->SharedMaterial(), twin->GetComponent<MeshRenderer>()->SharedMaterial());
  EXPECT_EQ(toy->GetComponent<MeshRenderer>()->SortingOrder(), 2);
  EXPECT_NEAR(toy->GetComponent<MeshFilter>()->SharedMesh()->Bounds().Size().x, 4, 1e-4);
  EXPECT_EQ(render.Renderer().Stats().meshDraws, 2u);
}

TEST_F(AuthoredRenderTest, FaultsNameTheFileAndTheField) {
  struct Case {
    const char* scene;
    const char* field;
  };
  // The second mesh gives a radius but no shape, and the error must still name mesh.shape, the
  // field that is absent.
  const Case cases[] = {
      {R"({"name": "T", "components": [{"type": "MeshFilter", "mesh": {"shape": "torus"}}]})", "mesh.shape"},
      {R"({"name": "T", "components": [{"type": "MeshFilter", "mesh": {"radius": 2}}]})", "mesh.shape"},
      {R"({"name": "T", "components": [{"type": "MeshRenderer", "material": "Materials/Nope"}]})", "material"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Made anew in each round, so a message from an earlier case can't satisfy a later one.
    LogCapture log;
    EXPECT_EQ(Build(c.scene), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "toy.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
  }
}

TEST_F(AuthoredRenderTest, AMissingTextureIsReportedOnceAndShowsThePlaceholder) {
  LogCapture log;
  const auto* broken = engine.Assets().Load<MaterialAsset>("Materials/Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->Shared()->MainTexture()->IsPlaceholder());
  // Asking again for the same path must return the same placeholder, and without a second log
  // line, which the count below confirms.
  EXPECT_EQ(TextureLibrary::Of(engine).Load("textures/gone.png"), broken->Shared()->MainTexture());
  size_t mentions = 0;
  for (const LogLine& line : log.Lines()) mentions += line.text.find("gone.png") != std::string::npos;
  EXPECT_EQ(mentions, 1u);
}

}  // namespace
}  // namespace engine::test
