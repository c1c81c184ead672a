/*
 * Turns a recipe name into a picture on disk. ResourcePathOf reduces what was typed to a path
 * below the assets root without its extension, the form Render takes as its recipe. Render builds
 * an engine of its own for the call: the GL context comes first, then the assets root and types,
 * the renderer, the level and the camera. One step then draws the frame that is saved; an icon
 * takes a second step over white to work out its transparency.
 */
#include "tools/levelgen/LevelPreview.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/ContentTypes.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderService.h"
#include "gameplay/ContainerPopIt.h"
#include "gameplay/LevelController.h"
#include "gameplay/LevelRecipeTemplate.h"
#include "gameplay/LevelRecipeTypes.h"
#include "gameplay/PopItItem.h"

namespace {
// Every third bubble pushed through, as after a few pops.
void PlaceAndPop(engine::GameObject& level) {
  auto* controller = level.GetComponent<LevelController>();
  if (!controller) return;
  // The count runs on from part to part: with four bubbles each, the first part pops its 1st and
  // 4th, the second its 3rd.
  int index = 0;
  for (ContainerPopIt* part : controller->ContainerPopIts()) {
    part->SetFinishPosition();
    for (PopItItem* bubble : part->GetPopItItems())
      if (index++ % 3 == 0) bubble->GetTransform().SetLocalScale({1, 1, -1});
  }
}
}  // namespace

std::string LevelPreview::ResourcePathOf(const std::filesystem::path& assetsRoot, const std::string& given,
                                         std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (given.empty()) {
    error = "no recipe given";
    return {};
  }
  // A name without .json is tried below the assets root first, so a resource path wins over a
  // like-named file in the working directory.
  const bool isFileName = fs::path(given).extension() == ".json";
  if (!isFileName && fs::is_regular_file(assetsRoot / (given + ".json"), ec)) return given;
  fs::path file = given;
  // Appended, not replaced: "Toy.v2" becomes "Toy.v2.json".
  if (!isFileName && !fs::is_regular_file(file, ec)) file += ".json";
  if (!fs::is_regular_file(file, ec)) {
    error = isFileName ? "no recipe file " + given
                       : "no recipe " + given + ": neither " + (assetsRoot / (given + ".json")).string() + " nor " +
                             file.string();
    return {};
  }
  // Both sides are made canonical so dots and symbolic links cannot skew the comparison; a result
  // starting with ".." lies outside the root.
  const fs::path inside = fs::weakly_canonical(file, ec).lexically_relative(fs::weakly_canonical(assetsRoot, ec));
  if (inside.empty() || *inside.begin() == ".." || inside.extension() != ".json") {
    error = "the recipe file " + given + " is not a .json file inside the assets folder " + assetsRoot.string();
    return {};
  }
  return fs::path(inside).replace_extension().generic_string();
}

bool LevelPreview::Render(const Options& options, std::string& error) {
  if (!engine::OffscreenGlContext::Shared(options.width, options.height, error)) return false;
  engine::Engine engine;
  auto facts = std::make_unique<engine::HeadlessAppFacts>();
  facts->width = options.width;
  facts->height = options.height;
  engine.SetAppFacts(std::move(facts));
  engine.Assets().SetRoot(options.assetsRoot);
  RegisterContentTypes();
  RegisterLevelRecipeTypes();
  // An existing registration is kept; otherwise SoundData loads as a plain data asset.
  if (!engine::TypeRegistry::FindAsset("SoundData")) engine::TypeRegistry::RegisterAsset<engine::DataAsset>("SoundData");
  auto renderer = engine::GlRenderer::Create(&engine::OffscreenGlContext::ProcAddress, error);
  if (!renderer) return false;
  engine::RenderService& render = engine.Service<engine::RenderService>();
  render.SetRenderer(std::move(renderer));
  auto* level = engine.Assets().Load<LevelRecipeTemplate>(options.recipe);
  if (!level) {
    error = "the recipe " + options.recipe + " does not load";
    return false;
  }
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag(engine::Camera::kMainCameraTag);
  // An icon implies a placed toy, whatever options.placed says.
  const bool placed = options.placed || options.icon;
  // Height 1.6 is where the generator centres its toys; the unplaced view sits lower and further
  // back to take in the tray below.
  camera->GetTransform().SetPosition({0, placed ? 1.6f : -0.4f, options.icon ? -3.9f : placed ? -7.0f : -11.0f});
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(options.icon ? engine::Color{0, 0, 0, 0}
                                                                          : engine::Color{0.98f, 0.86f, 0.9f, 1});
  engine::GameObject* instance = level->Instantiate();
  if (placed) PlaceAndPop(*instance);
  // a card is the picture's frame: the toy stands on its own
  if (options.icon)
    if (engine::Transform* frame = instance->GetTransform().Find("Frame")) frame->GetGameObject().SetActive(false);
  if (options.turned)
    if (auto* controller = instance->GetComponent<LevelController>(); controller && controller->m_completeDummy) {
      // With the parts hung under one transform, a single half turn about y carries them together.
      for (ContainerPopIt* part : controller->ContainerPopIts()) part->GetTransform().SetParent(controller->m_completeDummy.Get());
      controller->m_completeDummy->SetLocalEulerAngles({0, 180, 0});
    }
  engine.Step();
  if (!options.icon) return render.SaveScreenshot(options.output);
  // the window has no alpha: the toy is drawn over black and over white, and the difference is
  // how much of the background shows through each pixel
  engine::Image overBlack, overWhite;
  if (!render.Renderer().ReadPixels(overBlack, error)) return false;
  engine::Camera::Main()->SetBackgroundColor({1, 1, 1, 1});
  engine.Step();
  if (!render.Renderer().ReadPixels(overWhite, error)) return false;
  std::vector<std::uint8_t>& out = overBlack.MutablePixels();
  const std::vector<std::uint8_t>& white = overWhite.Pixels();
  for (size_t i = 0; i + 3 < out.size() && i + 3 < white.size(); i += 4) {
    int alpha = 255;
    // Black 100 and white 227 differ by 127, so alpha is 128; the channel giving the lowest alpha
    // decides.
    for (size_t c = 0; c < 3; ++c) alpha = std::min(alpha, 255 - (white[i + c] - out[i + c]));
    alpha = std::clamp(alpha, 0, 255);
    // Divides the alpha back out: 100 at alpha 128 becomes 199. Another channel at 130 would give
    // 258, hence the cap, and alpha 0 must not divide.
    for (size_t c = 0; c < 3; ++c) out[i + c] = static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, out[i + c] * 255 / alpha));
    out[i + 3] = static_cast<std::uint8_t>(alpha);
  }
  return overBlack.SavePng(options.output, error);
}
