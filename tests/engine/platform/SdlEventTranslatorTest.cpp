/*
 * Hands SDL events straight to SdlEventTranslator, with no SDL queue or start-up, and checks the
 * pointer, key and lifecycle state that results. Mouse and finger input waits in InputService
 * until engine.Step, so tests step before reading it, or read PendingEvents to show that an event
 * was dropped. Lifecycle events act at once. The key and language tables are also checked directly
 * through their static lookups.
 */
#include <gtest/gtest.h>

#include "engine/platform/LanguageNames.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/SdlKeyMap.h"

namespace engine::test {
namespace {

// The defaults describe a real mouse's left button; tests override which or button to make an
// event that should be dropped.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.button.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The touch device stays 0 from the zeroed event, so fingers differ by id alone here.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Simple(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  Engine engine;
  InputService& input = engine.Service<InputService>();
  AppLifecycle& lifecycle = engine.Service<AppLifecycle>();
  SdlEventTranslator events{engine, input, lifecycle};
  // A 2x high-DPI window: 540x960 points, 1080x1920 pixels.
  void SetUp() override { events.SetScreen(540, 960, 1080, 1920); }
};

TEST_F(SdlEventTranslatorTest, MouseMapsToPixelsWithTheOriginBottomLeft) {
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 160));
  engine.Step();
  EXPECT_TRUE(input.PointerWentDown());
  // Points are doubled to pixels and y is flipped: x is 100 * 2 = 200 and y is 1920 - 160 * 2 =
  // 1600. The window's bottom-right corner, (540, 960), becomes (1080, 0).
  EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 1600));
  events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 540, 960));
  engine.Step();
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(1080, 0));
}

TEST_F(SdlEventTranslatorTest, SyntheticMouseFromTouchAndOtherButtonsAreIgnored) {
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  // Checked without a step, since stepping would empty the queue and hide an event that had been
  // let in.
  EXPECT_EQ(input.PendingEvents(), 0u);
}

TEST_F(SdlEventTranslatorTest, AFingerDrivesThePointerInNormalisedCoordinates) {
  events.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
  engine.Step();
  EXPECT_TRUE(input.PointerWentDown());
  // 0.25 * 1080 = 270 and (1 - 0.75) * 1920 = 480. Fingers scale by the pixel size directly,
  // without the window's points.
  EXPECT_EQ(input.PointerPosition(), glm::vec2(270, 480));
  events.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  // The move and the lift land in the same frame; the release is still seen, at the final
  // position.
  events.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  engine.Step();
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(540, 960));
  // A finger never seen going down is not followed.
  events.Handle(Finger(SDL_FINGERUP, 5, 0.1f, 0.1f));
  EXPECT_EQ(input.PendingEvents(), 0u);
}

TEST_F(SdlEventTranslatorTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  // With multi-touch off, the second finger may neither take the pointer nor appear as a second
  // touch.
  input.SetMultiTouchEnabled(false);
  events.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  events.Handle(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  engine.Step();
  events.Handle(Finger(SDL_FINGERUP, 2, 0.9f, 0.9f));
  engine.Step();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerWentUp());
  EXPECT_TRUE(input.Touches().size() <= 1);
}

TEST_F(SdlEventTranslatorTest, LifecycleEventsReachTheEngine) {
  int lowMemory = 0;
  engine.LowMemoryEvent().Subscribe([&] { ++lowMemory; });
  events.Handle(Simple(SDL_APP_LOWMEMORY));
  EXPECT_EQ(lowMemory, 1);
  // The pause is set by the first leaving event, and the first warning has to come before it,
  // since warnings stop reaching subscribers while paused.
  events.Handle(Simple(SDL_APP_WILLENTERBACKGROUND));
  EXPECT_TRUE(lifecycle.IsPaused());
  events.Handle(Simple(SDL_APP_LOWMEMORY));
  EXPECT_EQ(lowMemory, 1) << "low memory reaches the game in the foreground only";
  events.Handle(Simple(SDL_APP_DIDENTERFOREGROUND));
  EXPECT_FALSE(lifecycle.IsPaused());
  EXPECT_FALSE(engine.IsQuitRequested());
  events.Handle(Simple(SDL_QUIT));
  // The request is visible as soon as the event is handled; ending the loop is left to whoever
  // runs it.
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(SdlEventTranslatorTest, KeysMapByMeaning) {
  // The phone's back key counts as Escape, and a key with no counterpart, such as Caps Lock, gives
  // None.
  const std::pair<SDL_Keycode, KeyCode> table[] = {
      {SDLK_a, KeyCode::A},         {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},    {SDLK_F12, KeyCode::F12},      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RALT, KeyCode::RightAlt}, {SDLK_CAPSLOCK, KeyCode::None}};
  for (const auto& [sdl, code] : table) EXPECT_EQ(SdlKeyMap::FromSdl(sdl), code) << sdl;

  SDL_Event key{};
  key.key.type = SDL_KEYDOWN;
  // Only the key code is set and the scan code stays 0, so this passes because keys are looked up
  // by what they mean and not by where they sit.
  key.key.keysym.sym = SDLK_ESCAPE;
  events.Handle(key);
  engine.Step();
  EXPECT_TRUE(input.KeyWentDown(KeyCode::Escape));
}

TEST(LanguageNamesTest, LocaleCodesGiveEnglishNames) {
  // The language is the part before the first underscore, hyphen or dot, in either letter case:
  // pt-BR is read as pt and gives Portuguese. A code that is not in the table gives Unknown.
  const std::pair<const char*, const char*> table[] = {
      {"en", "English"}, {"en_US", "English"}, {"pt-BR", "Portuguese"}, {"RU", "Russian"},
      {"zh_Hans", "Chinese"}, {"xx", "Unknown"}, {"", "Unknown"}, {"de.UTF-8", "German"}};
  for (const auto& [locale, name] : table) EXPECT_EQ(LanguageNames::FromLocale(locale), name) << locale;
}

}  // namespace
}  // namespace engine::test
