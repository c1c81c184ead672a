// An animation clip asset, read and then sampled over a small panel at its start, middle and end.
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "fuzz/FuzzSupport.h"

// The engine is built on the first input and kept for later ones, so each run costs one parse, one
// small panel and four samples.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine* const engine = [] {
    fuzz::QuietLog();
    auto* made = new engine::Engine();
    made->Assets().SetRoot(fuzz::AssetsRoot());
    engine::RegisterAnimTypes();
    engine::ui::RegisterUiTypes();
    return made;
  }();
  const std::unique_ptr<engine::DataAsset> asset = engine->Assets().ReadText("Anim/Fuzz", fuzz::Text(data, size));
  const auto* clip = dynamic_cast<const engine::AnimationClip*>(asset.get());
  // The cast gives null both when nothing was read and when the asset is of another type, so
  // neither goes further.
  if (!clip) return 0;
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  panel->AddComponent<engine::ui::CanvasGroup>();
  for (const char* child : {"Icon", "Badge"})
    engine::GameObject::Create(child, &panel->GetTransform())->AddComponent<engine::ui::Image>();
  // A clip of length 2 is sampled at 0, 1, 2 and 6; the last time lies well past its end.
  for (const float at : {0.f, clip->Length() / 2, clip->Length(), clip->Length() * 3})
    clip->Sample(*panel, at);
  // The engine outlives this input, so the panel must go now or panels would pile up.
  engine::GameObject::DestroyImmediate(panel);
  return 0;
}
