/*
 * Tests the rumble device against real SDL, with a virtual controller whose rumble callback
 * records the motor strengths. The device relies on the controller subsystem being started by
 * someone else, so the tests start it, stop it and start it again around the same device object.
 * One test puts ControllerRumble on top to check the whole path from feedback to motor.
 */
#include "feedback/SdlRumbleDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "feedback/ControllerRumble.h"

namespace Tremolux {
namespace {

struct MotorLog {
  std::vector<std::pair<Uint16, Uint16>> rumbles;
};

// SDL calls this through a plain function pointer, so the log arrives as userdata. Returning 0
// reports success.
int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high) {
  static_cast<MotorLog*>(userdata)->rumbles.emplace_back(low, high);
  return 0;
}

// SDL's own virtual controller stands in for a pad plugged into the desktop.
class SdlRumbleDeviceTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so SDL lets go of the virtual pad while the
  // log it points to still exists.
  void TearDown() override {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
  }

  static void StartControllers() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }

  int PlugVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 15;
    desc.name = "Test pad";
    desc.userdata = &m_motors;
    desc.Rumble = RecordRumble;
    // Gives the new device index, or a negative number on failure, which callers assert on.
    return SDL_JoystickAttachVirtualEx(&desc);
  }

  MotorLog m_motors;
};

TEST_F(SdlRumbleDeviceTest, WithoutTheControllerSubsystemNothingHappens) {
  SdlRumbleDevice device;
  EXPECT_FALSE(device.IsAvailable());
  EXPECT_FALSE(device.Rumble(1000, 1000, 20));
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_GAMECONTROLLER)) << "the device must not start SDL itself";
}

TEST_F(SdlRumbleDeviceTest, WithNoControllerConnectedNothingRumbles) {
  StartControllers();
  SdlRumbleDevice device;
  // Available means that the subsystem is running; whether a pad is connected shows only in the
  // result of Rumble.
  EXPECT_TRUE(device.IsAvailable());
  EXPECT_FALSE(device.Rumble(1000, 1000, 20));
}

TEST_F(SdlRumbleDeviceTest, AConnectedControllerRumblesWithTheFeedbacksStrength) {
  StartControllers();
  ASSERT_GE(PlugVirtualPad(), 0) << SDL_GetError();
  ControllerRumble rumble(std::make_unique<SdlRumbleDevice>());
  ASSERT_TRUE(rumble.IsSupport());
  rumble.Impact(ImpactFeedback::Heavy);
  rumble.Impact(ImpactFeedback::Soft);
  EXPECT_THAT(m_motors.rumbles, ::testing::ElementsAre(std::pair<Uint16, Uint16>{15420, 15420},
                                                       std::pair<Uint16, Uint16>{5140, 5140}));
}

TEST_F(SdlRumbleDeviceTest, AControllerClosedByShuttingSdlDownIsNotTouchedAgain) {
  StartControllers();
  ASSERT_GE(PlugVirtualPad(), 0) << SDL_GetError();
  SdlRumbleDevice device;
  ASSERT_TRUE(device.Rumble(100, 100, 10));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  EXPECT_FALSE(device.Rumble(100, 100, 10));

  // The restart begins without the old pad, so a new one is attached. The same device object must
  // find and open it rather than use its earlier handle.
  StartControllers();
  ASSERT_GE(PlugVirtualPad(), 0) << SDL_GetError();
  EXPECT_TRUE(device.Rumble(200, 300, 10));
  EXPECT_EQ(m_motors.rumbles.back(), (std::pair<Uint16, Uint16>{200, 300}));
}

}  // namespace
}  // namespace Tremolux
