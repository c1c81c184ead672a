/*
 * Brings the SDK up in stages and keeps it running. Start loads the local settings and publishes
 * config_ to the game; after that Tick, hooked into the Tasks phase, advances the ads and tries at
 * most one start-up step per call: the analytics file, the stored consent, then the remote
 * settings. stepsDone_ holds the position in that chain.
 */
#include "publisher/PublisherRuntime.h"

#include <nlohmann/json.hpp>

#include "content/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "publisher/AdOverlay.h"

PublisherRuntime::PublisherRuntime(engine::Engine& engine)
    : engine_(engine), hook_(engine.AddPhaseHook(engine::FramePhase::Tasks, [this] { Tick(); })) {}

PublisherRuntime::~PublisherRuntime() {
  // The hook's callback captures this, so it must be gone before the members are.
  engine_.RemovePhaseHook(engine::FramePhase::Tasks, hook_);
  // The overlay points at ads_, a member of this object, and must not outlive it. The reference
  // may already be empty.
  if (AdOverlay* overlay = overlay_.Get()) engine::GameObject::DestroyImmediate(&overlay->GetGameObject());
  if (remote_) remote_->Cancel();
  if (IsStarted()) GameSettings::SetSource(nullptr);
}

PublisherStart PublisherRuntime::Start(PublisherOptions options) {
  if (IsStarted()) return {false, "the publisher SDK is already started"};
  options_ = std::move(options);
  dataFolder_ = options_.settings.dataFolder.empty() ? std::filesystem::path(engine::Application::PersistentDataPath())
                                                     : options_.settings.dataFolder;
  // The loader gets the resolved folder, the same one the analytics and remote settings use later.
  SettingsLayers layers = options_.settings;
  layers.dataFolder = dataFolder_;
  SettingsLoad load = PublisherSettings::Load(layers);
  if (!load.ok) return {false, load.error};  // the caller reports it, once
  defaults_ = load.defaults;
  config_ = load.config;
  // Assigned before the overlay is made, which keeps the address of ads_.
  ads_ = SimulatedAds(options_.ads);
  if (options_.ads.mode == AdsMode::Simulated && options_.ads.overlay)
    overlay_ = engine::Ref<AdOverlay>(AdOverlay::Create(ads_));
  stepsDone_ = 1;
  // Hands out a reference to config_, so later changes to it reach readers without setting the
  // source again; the destructor has to withdraw it.
  GameSettings::SetSource([this]() -> const TesseraGameConfig& { return config_; });
  engine::Log::Info("publisher: local settings loaded");
  return {true, {}};
}

void PublisherRuntime::Tick() {
  // Unscaled time keeps ads running while game time is slowed or stopped.
  ads_.Tick(engine_.GetTime().unscaledDeltaTime);
  if (IsStarted() && !IsReady() && RunNextStep()) {
    ++stepsDone_;
    if (IsReady()) engine::Log::Info("publisher: ready");
  }
}

// Returns true when the step is finished; false leaves stepsDone_ alone, so the same step is tried
// again at the next Tick.
bool PublisherRuntime::RunNextStep() {
  switch (stepsDone_) {
    case 1:
      analytics_.Open(dataFolder_);
      return true;
    case 2:
      consentWithdrawn_ = engine::PlayerPrefs::GetInt(kConsentKey) != 0;
      return true;
    default:
      if (options_.remoteUrl.empty()) return true;
      // The request is created and started once; later calls only poll it.
      if (!remote_) {
        remote_ = std::make_unique<RemoteSettings>(options_.remoteUrl, options_.remoteTimeoutSeconds, dataFolder_);
        remote_->Start();
      }
      return remote_->Poll(defaults_, config_);
  }
}

AdOverlay* PublisherRuntime::Overlay() const { return overlay_.Get(); }

void PublisherRuntime::OpenRatingPrompt() {
  ++ratingPrompts_;
  engine::Log::Info("publisher: rating prompt shown");
}

void PublisherRuntime::WithdrawConsent() {
  // The member changes what HasConsent answers at once; the stored value restores it in step 2 of
  // the next start.
  consentWithdrawn_ = true;
  engine::PlayerPrefs::SetInt(kConsentKey, 1);
  engine::Log::Info("publisher: consent withdrawn");
}

bool PublisherRuntime::HasConsent() const { return !consentWithdrawn_; }
