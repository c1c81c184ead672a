#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/TesseraGameConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "publisher/AnalyticsLog.h"
#include "publisher/PublisherOptions.h"
#include "publisher/RemoteSettings.h"
#include "publisher/SimulatedAds.h"

// The state of the stand-in SDK for one engine. Start() loads the local settings at once; the
// other start-up steps (the analytics file, the consent, the remote settings) run one per frame
// after it, and the SDK is ready when all have run.
class AdOverlay;

class PublisherRuntime : public engine::EngineService {
 public:
  static constexpr const char* kConsentKey = "Tessera_consent_withdrawn";
  static constexpr int kStepCount = 4;

  explicit PublisherRuntime(engine::Engine& engine);
  ~PublisherRuntime() override;

  PublisherStart Start(PublisherOptions options);
  bool IsStarted() const { return stepsDone_ > 0; }
  bool IsReady() const { return stepsDone_ == kStepCount; }
  float ReadyProgress() const { return static_cast<float>(stepsDone_) / kStepCount; }

  const TesseraGameConfig& Settings() const { return config_; }
  const TesseraGameConfig& Defaults() const { return defaults_; }

  void Report(const nlohmann::json& entry) { analytics_.Write(entry); }
  const AnalyticsLog& Analytics() const { return analytics_; }
  SimulatedAds& Ads() { return ads_; }
  AdOverlay* Overlay() const;
  // The remote layer once its step has begun; null before, or without a remote address.
  const RemoteSettings* Remote() const { return remote_.get(); }

  void OpenRatingPrompt();
  int RatingPromptsShown() const { return ratingPrompts_; }
  void WithdrawConsent();
  bool HasConsent() const;

 private:
  void Tick();
  bool RunNextStep();

  engine::Engine& engine_;
  engine::EventToken hook_;
  PublisherOptions options_;
  std::filesystem::path dataFolder_;
  TesseraGameConfig defaults_;
  TesseraGameConfig config_;
  AnalyticsLog analytics_;
  SimulatedAds ads_{AdsSettings{}};
  std::unique_ptr<RemoteSettings> remote_;
  engine::Ref<AdOverlay> overlay_;  // the scene owns it
  int stepsDone_ = 0;
  int ratingPrompts_ = 0;
  bool consentWithdrawn_ = false;
};
