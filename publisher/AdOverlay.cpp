/*
 * Builds the ad panel once and then mirrors the ads model onto it. Create makes the persistent
 * root with its canvas and raycaster, hands over the model and calls Build for the children. From
 * then on Update reads the model's current ad each frame to show or hide the panel and write its
 * texts; the close button only calls the model.
 */
#include "publisher/AdOverlay.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/SimulatedAds.h"

namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// With equal anchors, size is the rectangle's own size; with anchors spread from {0, 0} to {1, 1},
// a size of zero fills the parent.
RectTransform& Place(GameObject& object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

engine::ui::Text* AddText(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position, int size) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  Place(*object, anchor, anchor, position, {900, 120});
  auto* text = object->AddComponent<engine::ui::Text>();
  text->SetFontSize(size);
  text->SetAlignment(engine::ui::Alignment::MiddleCenter);
  text->SetColor(engine::Color::White());
  // Text takes no touches, so the "X" lying over the close button does not block its press.
  text->SetRaycastTarget(false);
  return text;
}

}  // namespace

AdOverlay* AdOverlay::Create(SimulatedAds& ads) {
  GameObject* root = GameObject::CreateIn("TesseraAds", engine::Engine::Current().Scenes().PersistentScene());
  auto* canvas = root->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  root->AddComponent<engine::ui::GraphicRaycaster>();
  auto* overlay = root->AddComponent<AdOverlay>();
  // Set before the overlay is used: Update and the click handler both follow this pointer
  // unchecked.
  overlay->ads_ = &ads;
  overlay->Build();
  return overlay;
}

void AdOverlay::Build() {
  panel_ = GameObject::Create("Panel", &GetGameObject().GetTransform());
  Place(*panel_, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel_->AddComponent<engine::ui::Image>()->SetColor({0.05f, 0.05f, 0.08f, 0.92f});

  title_ = AddText(*panel_, "Title", {0.5f, 0.6f}, {0, 0}, 48);
  countdown_ = AddText(*panel_, "Countdown", {0.5f, 0.45f}, {0, 0}, 40);

  GameObject* close = GameObject::Create("Close", &panel_->GetTransform());
  Place(*close, {1, 1}, {1, 1}, {-110, -110}, {140, 140});
  close->AddComponent<engine::ui::Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
  close_ = close->AddComponent<engine::ui::Button>();
  // The panel is not hidden here; it goes at the first Update that finds no current ad.
  close_->OnClick().Subscribe([this] { ads_->Close(); });
  AddText(*close, "Label", {0.5f, 0.5f}, {0, 0}, 56)->SetText("X");

  // Only the child panel is deactivated. The root stays active, so Update keeps running and can
  // bring the panel back.
  panel_->SetActive(false);
}

std::string AdOverlay::TitleText() const { return title_->GetText(); }
std::string AdOverlay::CountdownText() const { return countdown_->GetText(); }
bool AdOverlay::IsShown() const { return panel_->ActiveSelf(); }

void AdOverlay::Update() {
  const auto& showing = ads_->Current();
  if (panel_->ActiveSelf() != showing.has_value()) panel_->SetActive(showing.has_value());
  if (!showing) return;
  const bool rewarded = showing->kind == AdKind::Rewarded;
  // the placement is the game's own name for the moment, not for the player's eyes
  title_->SetText(rewarded ? "Rewarded ad" : "Advertisement");
  // Rounded up, so 2.1 seconds left reads "3 s" and "0 s" appears only when none is left; a
  // negative rest counts as 0.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, showing->remaining)));
  countdown_->SetText((rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s");
}
