#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/screens/PanelHarness.h"
#include "content/DataManager.h"
#include "core/Network.h"
#include "core/NetworkService.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AppFacts.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "feedback/AudioManager.h"
#include "feedback/FeedbackTypes.h"
#include "feedback/SoundData.h"
#include "publisher/PublisherRuntime.h"
#include "publisher/TesseraSdk.h"
#include "screens/NetworkErrorPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/ScreensTypes.h"
#include "screens/SettingsButton.h"
#include "screens/SettingsPanel.h"
#include "screens/SettingsSimplePanel.h"
#include "screens/SettingsToggle.h"
#include "screens/StoreLink.h"
#include "tests/engine/net/support/LoopbackHttpServer.h"
#include "ui_framework/GameScenes.h"
#include "ui_framework/GameUIInstaller.h"
#include "ui_framework/GameUiManager.h"

namespace {

using namespace std::chrono_literals;

// The shipped overlay scenes over an in-memory store and a silent mixer, tapped through the
// pointer as a finger would.
class OverlayPanelsTest : public ::testing::Test {
 protected:
  // The order counts: services go in before the objects that may look them up, component types are
  // registered before the panel scenes, and the data manager is placed under its asset path before
  // a panel opens.
  OverlayPanelsTest() {
    auto appFacts = std::make_unique<engine::HeadlessAppFacts>();
    // The raw pointer is taken before ownership moves to the engine, so that tests can still
    // change the facts and read the last opened link. The mixer below is kept the same way.
    facts = appFacts.get();
    engine.SetAppFacts(std::move(appFacts));
    engine.AddService(std::make_unique<engine::PrefsService>(engine, engine::PrefsStore::InMemory()));
    auto backend = std::make_unique<engine::NullAudioBackend>();
    mixer = backend.get();
    engine::AudioService::Of(engine).SetBackend(std::move(backend));
    engine::ui::RegisterUiTypes();
    RegisterFeedbackTypes();
    RegisterScreensTypes();
    auto data = std::make_unique<Game::DataManager>();
    data->m_SoundData = engine.Assets().Load<SoundData>("sounds/SoundData");
    engine.Assets().Add("Data Manager/DataManager", std::move(data));
    events = screens_test::AddEventSystem(pointer);
    ui = screens_test::InstallPanelManager(engine);
    screens_test::RegisterPanelScenes(engine);
    // Tests compare the whole list, so a panel that closes twice fails just like one that does not
    // close.
    ui->OnPanelClose.Subscribe([this](const std::string& name) { closed.push_back(name); });
  }

  // Created on first use, so tests without sound run without an audio manager. Some tests call
  // this only for its effect, to have the manager in place before a panel opens.
  AudioManager& Audio() {
    if (!audio) audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    return *audio;
  }
  // Being opened is not enough: the opening animation must be over too, because a close asked for
  // earlier is put off until the show has ended. The wait's result is kept across the extra frame,
  // so a time-out still comes back as false.
  bool Shown(const std::string& name) {
    const bool shown = engine.StepUntil([&] { return ui->IsOpened(name) && !ui->IsInAnimation(); }, 3);
    engine.Step();
    return shown;
  }
  // The scene disappears some frames after the close is asked for, because the hide animation
  // plays first.
  bool Unloaded(const std::string& name) {
    return engine.StepUntil([&] { return !engine.Scenes().GetSceneByName(name); }, 3);
  }
  // Null while the panel's scene is not loaded, so it can be called before opening or after
  // closing.
  engine::GameObject* Find(const std::string& panel, const std::string& path) {
    engine::Scene* scene = engine.Scenes().GetSceneByName(panel);
    return scene ? scene->Find(path) : nullptr;
  }
  // The panel component sits on a root object that carries the scene's own name, which is why the
  // name is passed as both scene and path.
  template <class T>
  T* Panel(const std::string& name) {
    engine::GameObject* root = Find(name, name);
    return root ? root->GetComponent<T>() : nullptr;
  }
  // A tap takes two frames, a press and then a release at the same spot. Only the position is
  // handed over, so the event system has to find the target itself, as with a real finger. A
  // missing object fails the test, but the assertion returns from this helper alone and the caller
  // runs on.
  void Tap(const std::string& panel, const std::string& path) {
    engine::GameObject* object = Find(panel, path);
    ASSERT_NE(object, nullptr) << path;
    const glm::vec2 at = engine::ui::RectTransform::Of(*object).WorldRect().Center();
    pointer = {at, true, true, false, false};
    engine.Step();
    pointer = {at, false, false, true, false};
    engine.Step();
  }

  engine::Engine engine;
  engine::HeadlessAppFacts* facts = nullptr;
  engine::NullAudioBackend* mixer = nullptr;
  engine::ui::EventSystem* events = nullptr;
  // The event system got this sample at set-up and reads it as frames are stepped, so Tap only has
  // to assign it.
  engine::ui::PointerSample pointer;
  GameUiManager* ui = nullptr;
  AudioManager* audio = nullptr;
  std::vector<std::string> closed;
};

const std::string kSettings = GameScenes::SettingsPanel;
// Starts at the scene's root object; tests append the rest, such as "Sound/Toggle".
const std::string kCard = "SettingsPanel/Dummy/Content/Card/";

// --- settings ----------------------------------------------------------------------------------

struct ToggleCase {
  const char* name;
  // The preference that stores the setting as 0 for off and 1 for on.
  std::string_view key;
  const char* toggle;
  const char* icon;
  const char* offPicture;  // the row's icon while the setting is off
  const char* onPicture;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class SettingsToggles : public OverlayPanelsTest, public ::testing::WithParamInterface<ToggleCase> {
 protected:
  // A missing object or image gives a text that matches none of the expected endings and names the
  // path in the failure output.
  std::string Picture(const std::string& path) {
    engine::GameObject* object = Find(kSettings, kCard + path);
    const auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return "no picture at " + path;
    const auto& sprite = image->GetSprite();
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->Name() : std::string();
  }
  static bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  }
};

// The stored value is forced to 0 first, so the two taps must write 1 and then 0 whatever the
// setting's default is.
TEST_P(SettingsToggles, ShowTheStoredSettingAndFlipItBothWays) {
  const ToggleCase& c = GetParam();
  engine::PlayerPrefs::SetInt(std::string(c.key), 0);
  // The audio manager is created after the preference is written and before the panel opens, so
  // both start from the stored 0.
  Audio();
  ui->ShowUiPanel(kSettings, false);
  ASSERT_TRUE(Shown(kSettings));
  auto* toggle = Find(kSettings, kCard + c.toggle)->GetComponent<SettingsToggle>();
  auto& knob = engine::ui::RectTransform::Of(toggle->toggle->GetGameObject());
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, toggle->disabledPosX) << "set at once when the dialog opens";
  EXPECT_TRUE(EndsWith(Picture(c.icon), c.offPicture)) << Picture(c.icon);

  Tap(kSettings, kCard + c.toggle);
  // The fallback of -1 is neither on nor off, so a key that was not written cannot pass. The
  // preference is read right after the tap, while the knob gets 30 more frames to finish its
  // slide.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(c.key), -1), 1);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, toggle->enabledPosX);
  EXPECT_EQ(toggle->background->GetColor(), toggle->enabledColor);
  EXPECT_TRUE(EndsWith(Picture(c.icon), c.onPicture)) << Picture(c.icon);

  Tap(kSettings, kCard + c.toggle);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string(c.key), -1), 0);
  engine.StepFrames(30);
  EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, toggle->disabledPosX);
  EXPECT_TRUE(EndsWith(Picture(c.icon), c.offPicture)) << Picture(c.icon);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsToggles,
                         ::testing::Values(ToggleCase{"Sound", AudioManager::CONST_SOUND_KEY, "Sound/Toggle", "Sound/Icon",
                                                      "ui/icon_sound_off.png", "ui/icon_sound_on.png"},
                                           ToggleCase{"Haptics", AudioManager::CONST_VIBRO_KEY, "Vibration/Toggle",
                                                      "Vibration/Icon", "ui/icon_vibration_off.png",
                                                      "ui/icon_vibration_on.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the order inside the toggle: the click is requested first and the flag changes afterwards.
// Turning sound on therefore records one request at volume 0, and turning it off records none.
TEST_F(OverlayPanelsTest, TurningSoundOnPlaysTheClickWhileTheSoundIsStillOff) {
  Audio().SetIsSound(false);
  ui->ShowUiPanel(kSettings, false);
  ASSERT_TRUE(Shown(kSettings));
  // Cleared once the panel is open, so sounds made by the opening do not count.
  mixer->ClearPlayed();
  Tap(kSettings, kCard + "Sound/Toggle");
  ASSERT_EQ(mixer->Played().size(), 1u);
  EXPECT_EQ(mixer->Played().front().volume, 0.0f) << "requested before the flag was set on";
  EXPECT_TRUE(Audio().IsSound());
  mixer->ClearPlayed();
  Tap(kSettings, kCard + "Sound/Toggle");
  EXPECT_TRUE(mixer->Played().empty()) << "turning sound off makes no click";
}

TEST_F(OverlayPanelsTest, PrivacyWithdrawsConsentAndTheCrossClosesOnce) {
  ui->ShowUiPanel(kSettings, false);
  ASSERT_TRUE(Shown(kSettings));
  engine::GameObject* note = Find(kSettings, kCard + "PrivacyNote");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->ActiveInHierarchy()) << "nothing to say while consent stands";
  Tap(kSettings, kCard + "Privacy");
  EXPECT_FALSE(TesseraSdk::Runtime().HasConsent());
  engine.StepFrames(30);
  EXPECT_TRUE(note->ActiveInHierarchy()) << "the withdrawal is said on screen";
  EXPECT_FLOAT_EQ(note->GetComponent<engine::ui::Text>()->GetColor().a, 1);
  auto* panel = Panel<SettingsPanel>(kSettings);
  panel->CloseButton();
  // The second call comes before a frame has passed, while the first close is still pending, and
  // must not add a second entry to the list.
  panel->CloseButton();
  EXPECT_TRUE(closed.empty()) << "closed only once its hide has played";
  ASSERT_TRUE(Unloaded(kSettings));
  EXPECT_EQ(closed, std::vector<std::string>{kSettings});

  // Opening again loads the scene anew, so the note has to follow from the consent state kept
  // outside the panel.
  ui->ShowUiPanel(kSettings, false);
  ASSERT_TRUE(Shown(kSettings));
  EXPECT_TRUE(Find(kSettings, kCard + "PrivacyNote")->ActiveInHierarchy()) << "and still said when it opens again";
}

// The heads-up gear: the three quick settings fan out of it in step, take taps only once they have
// arrived, and fold back to where they started, invisible and deaf.
TEST_F(OverlayPanelsTest, TheGearFansItsSettingsOutAndFoldsThemBack) {
  Audio();
  engine::GameObject* gear = engine::GameObject::Create("Gear");
  // Kept inactive while it is wired up, so the components start only when the buttons, their types
  // and their overlays are already set.
  gear->SetActive(false);
  engine::ui::RectTransform::Of(*gear);
  auto* fan = gear->AddComponent<SettingsSimplePanel>();
  std::vector<SettingsButton*> buttons;
  for (SettingsType type : {SettingsType::Sound, SettingsType::Vibration, SettingsType::GDPR}) {
    engine::GameObject* object = engine::GameObject::Create("Button", &gear->GetTransform());
    // The start height is 10 and not 0, so the check after folding proves a return to the button's
    // own start and not just to zero.
    engine::ui::RectTransform::Of(*object).SetAnchoredPosition({0, 10});
    object->AddComponent<engine::ui::Image>();
    auto* button = object->AddComponent<SettingsButton>();
    button->settingsType = type;
    // Each button gets all three targets and picks one by its type: sound goes to -100, vibration
    // to -200 and the privacy button to -300.
    button->soundPos = -100, button->vibrationPos = -200, button->gdprPos = -300;
    engine::GameObject* slash = engine::GameObject::Create("Off", &object->GetTransform());
    button->lockOverlay = slash->AddComponent<engine::ui::Image>();
    buttons.push_back(button);
  }
  fan->soundButton = buttons[0], fan->vibrationButton = buttons[1], fan->gdprButton = buttons[2];
  gear->SetActive(true);
  engine.Step();
  auto y = [](SettingsButton* b) { return engine::ui::RectTransform::Of(b->GetGameObject()).AnchoredPosition().y; };
  auto alpha = [](SettingsButton* b) { return b->GetGameObject().GetComponent<engine::ui::Image>()->GetColor().a; };
  for (SettingsButton* b : buttons) EXPECT_FALSE(b->IsTouchable());
  EXPECT_FLOAT_EQ(alpha(buttons[0]), 0.0f);

  fan->SettingsButtonClick();
  // Six frames fall inside the movement, and twelve more, 18 in all, lie past its end. Folding
  // back is given the same 18 frames.
  engine.StepFrames(6);  // under way
  for (SettingsButton* b : buttons) EXPECT_FALSE(b->IsTouchable());
  engine.StepFrames(12);
  for (SettingsButton* b : buttons) EXPECT_TRUE(b->IsTouchable());
  EXPECT_FLOAT_EQ(y(buttons[0]), -100.0f);
  EXPECT_FLOAT_EQ(y(buttons[2]), -300.0f);
  EXPECT_FLOAT_EQ(alpha(buttons[1]), 1.0f);

  // The test does not assume that sound starts on. The first click must invert the state and the
  // second restore it. As the slash is shown when sound is off, its visibility after the first
  // click equals the state before it.
  const bool sound = Audio().IsSound();
  buttons[0]->Click();
  EXPECT_EQ(Audio().IsSound(), !sound);
  EXPECT_EQ(buttons[0]->lockOverlay.Get()->GetGameObject().ActiveSelf(), sound);  // the slash marks it off
  buttons[0]->Click();
  EXPECT_EQ(Audio().IsSound(), sound);
  EXPECT_FALSE(buttons[2]->lockOverlay.Get()->GetGameObject().ActiveSelf()) << "consent stands";
  buttons[2]->Click();
  EXPECT_FALSE(TesseraSdk::Runtime().HasConsent());
  EXPECT_TRUE(buttons[2]->lockOverlay.Get()->GetGameObject().ActiveSelf()) << "the privacy button marks the withdrawal";

  fan->SettingsButtonClick();
  engine.StepFrames(18);
  EXPECT_FALSE(fan->isSettingsOpened);
  for (SettingsButton* b : buttons) {
    EXPECT_FALSE(b->IsTouchable());
    EXPECT_FLOAT_EQ(y(b), 10.0f);
    EXPECT_FLOAT_EQ(alpha(b), 0.0f);
  }
  // A type with no target of its own must make Show throw rather than send the button to some
  // arbitrary position.
  buttons[1]->settingsType = static_cast<SettingsType>(7);
  EXPECT_THROW(buttons[1]->Show(), std::out_of_range);
}

// The requests arrive at different moments, two in the same frame and one a frame later while the
// panel is still on its way. All three must end in one opening.
TEST_F(OverlayPanelsTest, OpeningTwiceQuicklyOpensOnce) {
  ui->ShowUiPanel(kSettings, false);
  ui->ShowUiPanel(kSettings, false);
  engine.Step();
  ui->ShowUiPanel(kSettings, false);
  ASSERT_TRUE(Shown(kSettings));
  Tap(kSettings, kCard + "Close");
  ASSERT_TRUE(Unloaded(kSettings));
  // These frames give a second opening that was queued behind the first the time to appear before
  // the checks rule it out.
  engine.StepFrames(30);
  EXPECT_EQ(closed, std::vector<std::string>{kSettings});
  EXPECT_FALSE(ui->IsOpened(kSettings));
  EXPECT_EQ(engine.Scenes().GetSceneByName(kSettings), nullptr) << "no second copy was loaded";
}

// A close asked for during the show is neither dropped nor obeyed at once: the panel is still open
// right after the call, then goes without another tap.
TEST_F(OverlayPanelsTest, ACloseDuringTheShowIsHonouredAfterIt) {
  ui->ShowUiPanel(kSettings, false);
  // Waits for the opened state alone and not with Shown, which would also sit out the animation
  // this test needs to interrupt.
  ASSERT_TRUE(engine.StepUntil([&] { return ui->IsOpened(kSettings); }, 1));
  auto* panel = Panel<SettingsPanel>(kSettings);
  ASSERT_TRUE(panel->IsInAnimation()) << "the show is still playing";
  panel->CloseButton();
  EXPECT_TRUE(ui->IsOpened(kSettings));
  ASSERT_TRUE(Unloaded(kSettings));
  EXPECT_EQ(closed, std::vector<std::string>{kSettings});
}

// --- store link --------------------------------------------------------------------------------

struct IdentifierCase {
  const char* name;
  std::string identifier;
  bool accepted;
};
void PrintTo(const IdentifierCase& c, std::ostream* os) { *os << c.name; }

class StoreIdentifiers : public ::testing::TestWithParam<IdentifierCase> {};

// The result is optional: empty for a refused identifier, otherwise the store address with the
// identifier appended unchanged. The assertion stops a wrong acceptance before the link is
// compared.
TEST_P(StoreIdentifiers, OnlyLettersDigitsDotsAndUnderscoresMakeALink) {
  const IdentifierCase& c = GetParam();
  const auto link = StoreLink::For(c.identifier);
  ASSERT_EQ(link.has_value(), c.accepted);
  if (link) {
    EXPECT_EQ(*link, "market://details?id=" + c.identifier);
  }
}

// Apart from the empty one, each refused case holds at least one character outside the permitted
// set. The last one has two bytes beyond ASCII, so only ASCII letters count as letters here.
INSTANTIATE_TEST_SUITE_P(
    StoreLink, StoreIdentifiers,
    ::testing::Values(IdentifierCase{"Shipped", "com.vantorel.poppuzzle", true},
                      IdentifierCase{"Underscores", "com.studio_two.Game2", true},
                      IdentifierCase{"Empty", "", false},
                      IdentifierCase{"QueryAppended", "com.game&referrer=x", false},
                      IdentifierCase{"OtherScheme", "x\";intent://evil", false},
                      IdentifierCase{"Space", "com.game id", false},
                      IdentifierCase{"Slash", "com.game/../other", false},
                      IdentifierCase{"NonAscii", "com.g\xc3\xa4me", false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- rate us -----------------------------------------------------------------------------------

const std::string kRate = GameScenes::RateUsPanel;
// The cross lies outside the card, one level up, so its test spells out its own path.
const std::string kRateCard = "RateUsPanel/Dummy/Content/Card/";

struct RateCase {
  // Counts from 1, like the objects Star1 to Star5, while the panel's configured default is an
  // index from 0.
  int star;  // 1..5
  bool opensStore;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.star << "Stars"; }

class RateUsStars : public OverlayPanelsTest, public ::testing::WithParamInterface<RateCase> {};

// Tapping a star only records the rating; the store page is opened or not when the rate button is
// tapped.
TEST_P(RateUsStars, OnlyFourOrFiveStarsOpenTheStorePage) {
  ui->ShowUiPanel(kRate, false);
  ASSERT_TRUE(Shown(kRate));
  Tap(kRate, kRateCard + "Stars/Star" + std::to_string(GetParam().star));
  EXPECT_EQ(Panel<RateUsPanel>(kRate)->userRate, GetParam().star);
  // Compared as a difference, so prompts counted before this tap do not matter.
  const int prompts = TesseraSdk::Runtime().RatingPromptsShown();
  Tap(kRate, kRateCard + "Rate");
  EXPECT_EQ(facts->lastOpenedUrl, GetParam().opensStore ? "market://details?id=com.vantorel.poppuzzle" : "");
  EXPECT_EQ(TesseraSdk::Runtime().RatingPromptsShown() - prompts, GetParam().opensStore ? 1 : 0);
  ASSERT_TRUE(Unloaded(kRate)) << "every rating closes the panel";
  EXPECT_EQ(closed, std::vector<std::string>{kRate});
}

// Ratings 3 and 4 lie on either side of the threshold, and 1 and 5 are the ends of the range.
INSTANTIATE_TEST_SUITE_P(RateUs, RateUsStars,
                         ::testing::Values(RateCase{1, false}, RateCase{3, false}, RateCase{4, true}, RateCase{5, true}),
                         [](const auto& info) { return std::to_string(info.param.star) + "Stars"; });

TEST_F(OverlayPanelsTest, RateUsStartsAtTheConfiguredStarAndASecondTapKeepsTheRating) {
  ui->ShowUiPanel(kRate, false);
  ASSERT_TRUE(Shown(kRate));
  auto* panel = Panel<RateUsPanel>(kRate);
  EXPECT_EQ(panel->userRate, 3) << "default index 2";
  auto* rateGroup = Find(kRate, kRateCard + "Rate")->GetComponent<engine::ui::CanvasGroup>();
  engine.StepFrames(30);
  ASSERT_FLOAT_EQ(rateGroup->Alpha(), 1.0f) << "the rate button is revealed at once";
  const auto starSprite = [&](int i) {
    return Find(kRate, kRateCard + "Stars/Star" + std::to_string(i))->GetComponent<engine::ui::Image>()->GetSprite();
  };
  // Both sides of the border are checked: with a rating of 3, star 3 is active and star 4 is not.
  // After the taps on star 2, star 3 has to change to the inactive sprite.
  EXPECT_EQ(starSprite(3), panel->activeStar);
  EXPECT_EQ(starSprite(4), panel->nonActiveStar);
  // Tapping the same star again must not clear the rating. The button's alpha is read without
  // further waiting, when a restarted reveal would still be below 1.
  Tap(kRate, kRateCard + "Stars/Star2");
  Tap(kRate, kRateCard + "Stars/Star2");
  EXPECT_EQ(panel->userRate, 2);
  EXPECT_EQ(starSprite(3), panel->nonActiveStar);
  EXPECT_FLOAT_EQ(rateGroup->Alpha(), 1.0f) << "the reveal is not played again";
}

// The early tap must be lost and not stored: ten more frames pass and the panel is still open. The
// same tap closes it once the cross reports itself ready.
TEST_F(OverlayPanelsTest, TheRateUsCrossTakesTapsOnlyAfterItsDelay) {
  ui->ShowUiPanel(kRate, false);
  ASSERT_TRUE(Shown(kRate));
  const std::string cross = "RateUsPanel/Dummy/Content/Close";
  Tap(kRate, cross);
  engine.StepFrames(10);
  EXPECT_TRUE(ui->IsOpened(kRate)) << "the cross is still hidden";
  auto* panel = Panel<RateUsPanel>(kRate);
  ASSERT_TRUE(engine.StepUntil([&] { return panel->IsCrossReady(); }, 3.0));
  EXPECT_EQ(panel->crossImage->GetColor(), engine::Color::White());
  Tap(kRate, cross);
  ASSERT_TRUE(Unloaded(kRate));
  EXPECT_EQ(facts->lastOpenedUrl, "");
}

// A refused link ends in a warning and no opened page, but the rating still runs through to the
// close, so the player is not left stuck in the panel.
TEST_F(OverlayPanelsTest, AnIdentifierWithOtherCharactersIsRefusedAndThePanelStillCloses) {
  facts->identifier = "com.game&referrer=evil";
  ui->ShowUiPanel(kRate, false);
  ASSERT_TRUE(Shown(kRate));
  Tap(kRate, kRateCard + "Stars/Star5");
  // Capturing begins after the star tap, so the warning must come from the rate button.
  engine::LogCapture log;
  Tap(kRate, kRateCard + "Rate");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Store page not opened"));
  EXPECT_EQ(facts->lastOpenedUrl, "");
  EXPECT_TRUE(Unloaded(kRate));
}

// --- network error -----------------------------------------------------------------------------

const std::string kNet = GameScenes::NetworkErrorPanel;
const std::string kNetCard = "NetworkErrorPanel/Dummy/Content/Card/";

class NetworkErrorPanelTest : public OverlayPanelsTest {
 protected:
  // The network settings are static and would carry over into the next test. This body runs before
  // the server member and the base class's engine are destroyed, so the probe address is withdrawn
  // while its server still exists.
  ~NetworkErrorPanelTest() override { Vantorel::Core::Network::SetSettings({}); }
  // Stepping frames alone does not bring the server's answer, so each pending request is waited
  // for in real time, up to 10 seconds. Checks without a request are skipped. The three frames
  // afterwards let the outcome reach the panel.
  void Settle() {
    for (const auto& check : engine.Service<Vantorel::Core::NetworkService>().PendingChecks())
      if (auto request = check->Request()) {
        ASSERT_TRUE(request->Wait(10s));
      }
    engine.StepFrames(3);
  }
  // New for each test, so its request count starts from nothing.
  test_support::LoopbackHttpServer server;
};

// Two rounds on one panel: a 503 answer leaves it open with the offline text, then a 200 from the
// same path closes it.
TEST_F(NetworkErrorPanelTest, RetryStaysWhileOfflineAndClosesOnceTheCheckPasses) {
  Vantorel::Core::Network::SetSettings({server.Url("/probe"), 5, false});
  server.Respond("/probe", 503);
  ui->ShowUiPanel(kNet, false);
  ASSERT_TRUE(Shown(kNet));
  auto* panel = Panel<NetworkErrorPanel>(kNet);
  Tap(kNet, kNetCard + "Retry");
  EXPECT_TRUE(panel->IsChecking());
  Tap(kNet, kNetCard + "Retry");  // a second tap while the check is out is the same retry
  Settle();
  EXPECT_FALSE(panel->IsChecking());
  EXPECT_TRUE(ui->IsOpened(kNet));
  EXPECT_EQ(panel->message->GetText(), panel->stillOfflineText);
  // Two taps but one request: the second tap came while the first check was still running.
  EXPECT_EQ(server.Requests().size(), 1u);

  // Only the server's answer changes. The panel is the same one, so a failed check must have left
  // its retry button usable.
  server.Respond("/probe", 200);
  Tap(kNet, kNetCard + "Retry");
  Settle();
  ASSERT_TRUE(Unloaded(kNet));
  EXPECT_EQ(closed, std::vector<std::string>{kNet});
}

}  // namespace
