#include "app/Showcase.h"

#include <memory>
#include <string>

#include "app/ShowcaseArt.h"
#include "app/Spinner.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

engine::ui::Text* AddText(GameObject& parent, const std::string& text, int size, const engine::Color& color) {
  GameObject* object = RectTransform::CreateStretched("label", parent, {0, 0}, {1, 1});
  auto* label = object->AddComponent<engine::ui::Text>();
  label->SetFontSize(size);
  label->SetText(text);
  label->SetAlignment(engine::ui::Alignment::MiddleCenter);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

// The button breathes: a gentle looping swell that says "press me".
const engine::AnimationClip* PulseClip(engine::Engine& engine) {
  auto clip = std::make_unique<engine::AnimationClip>("Pulse", 1.2f, engine::WrapMode::Loop);
  engine::KeyframeTrack scale("", engine::AnimatedProperty::Scale, engine::KeyframeTrack::Interpolation::Smooth);
  scale.AddKey(0, {1, 1, 1, 0});
  scale.AddKey(0.6f, {1.08f, 1.08f, 1, 0});
  scale.AddKey(1.2f, {1, 1, 1, 0});
  clip->AddTrack(std::move(scale));
  return engine.Assets().Add("Showcase/Pulse", std::move(clip));
}

// Confetti in front of the toy: a puff every second and a half, and a bigger one at every pop.
engine::ParticleSystem* AddConfetti() {
  GameObject* object = GameObject::Create("Confetti");
  object->GetTransform().SetPosition({0, 1.1f, -1.2f});
  auto* confetti = object->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = confetti->Settings();
  settings.duration = 1.5f;
  settings.looping = true;
  settings.rateOverTime = 0;
  settings.bursts = {{0.1f, 40, 1, 0.01f}};
  settings.startLifetime = {0.9f, 1.6f};
  settings.startSpeed = {1.5f, 3.5f};
  settings.startSize = {0.12f, 0.22f};
  settings.startRotation = {0, 360};
  settings.startColor = {1, 0.55f, 0.75f, 1};
  settings.startColor2 = {1, 0.9f, 0.35f, 1};
  settings.gravityModifier = 0.25f;
  settings.shape = engine::EmitShape::Sphere;
  settings.shapeRadius = 0.4f;
  settings.maxParticles = 400;
  settings.sizeOverLifetime = engine::FloatOverLifetime({{0, 1}, {1, 0.2f}});
  settings.colorOverLifetime = engine::ColorOverLifetime({{0.6f, engine::Color::White()}, {1, {1, 1, 1, 0}}});
  return confetti;
}

}  // namespace

void Showcase::Build(engine::Engine& engine) {
  AddCamera();
  AddToy();
  GameObject* canvas = AddCanvas();
  AddPanel(engine, *canvas);
}

void Showcase::AddCamera() {
  GameObject* object = GameObject::Create("Main Camera");
  object->SetTag(engine::Camera::kMainCameraTag);
  object->GetTransform().SetPosition({0, 0, -12});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetFieldOfView(40);
  camera->SetBackgroundColor({0.93f, 0.90f, 0.97f, 1});
}

void Showcase::AddToy() {
  GameObject* toy = GameObject::Create("Pop-it toy");
  toy->GetTransform().SetPosition({0, 1.1f, 0});
  toy->AddComponent<engine::MeshFilter>()->SetSharedMesh(ShowcaseArt::PopItToy());
  auto material = engine::Material::Create("silicone", ShowcaseArt::RainbowSkin());
  material->SetFloat(engine::Material::kSmoothness, 0.6f);
  toy->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  toy->AddComponent<Spinner>();
}

GameObject* Showcase::AddCanvas() {
  GameObject* canvas = GameObject::Create("Canvas");
  auto* root = canvas->AddComponent<engine::ui::Canvas>();
  root->SetReferenceResolution({1080, 1920});
  root->SetMatchWidthOrHeight(0.5f);
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  // The event system reads the engine's primary pointer, which the shell feeds.
  GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  GameObject* title = RectTransform::CreateStretched("Title", *canvas, {0, 0.88f}, {1, 0.98f});
  AddText(*title, "Pop Puzzle showcase", 64, {0.30f, 0.22f, 0.45f, 1});
  return canvas;
}

void Showcase::AddPanel(engine::Engine& engine, GameObject& canvas) {
  const auto panelSprite = ShowcaseArt::RoundedPanel();
  GameObject* panel = RectTransform::CreateStretched("Panel", canvas, {0.08f, 0.04f}, {0.92f, 0.30f});
  auto* background = panel->AddComponent<engine::ui::Image>();
  background->SetSprite(panelSprite);
  background->SetType(engine::ui::Image::Type::Sliced);
  background->SetColor({1, 1, 1, 0.85f});

  GameObject* caption = RectTransform::CreateStretched("Caption", *panel, {0.05f, 0.62f}, {0.95f, 0.95f});
  engine::ui::Text* status = AddText(*caption, "Tap the button to pop", 44, {0.25f, 0.25f, 0.3f, 1});

  GameObject* buttonObject = RectTransform::CreateStretched("Pop Button", *panel, {0.2f, 0.12f}, {0.8f, 0.55f});
  auto* face = buttonObject->AddComponent<engine::ui::Image>();
  face->SetSprite(panelSprite);
  face->SetType(engine::ui::Image::Type::Sliced);
  face->SetColor({0.98f, 0.45f, 0.62f, 1});
  AddText(*buttonObject, "Pop!", 72, engine::Color::White());
  auto* button = buttonObject->AddComponent<engine::ui::Button>();
  auto* animation = buttonObject->AddComponent<engine::Animation>();
  const engine::AnimationClip* pulse = PulseClip(engine);
  animation->AddClip(pulse);
  animation->SetClip(pulse);

  auto* sound = buttonObject->AddComponent<engine::AudioSource>();
  auto clip = engine::AudioService::Of(engine).Clip("sounds/pop_1.wav");
  auto pops = std::make_shared<int>(0);
  engine::ParticleSystem* confetti = AddConfetti();
  button->OnClick().Subscribe([sound, clip, status, pops, confetti] {
    sound->PlayOneShot(clip);
    confetti->Emit(80);
    const int count = ++*pops;
    status->SetText("Popped " + std::to_string(count) + (count == 1 ? " time" : " times"));
  });
}

}  // namespace app
