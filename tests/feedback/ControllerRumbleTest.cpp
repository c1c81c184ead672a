/*
 * Checks how haptic feedbacks become controller rumbles. A recording device takes the place of the
 * hardware and writes each request into a list owned by the test, so strength for both motors and
 * duration can be compared exactly. Support and the conversion of amplitudes are tested on their
 * own.
 */
#include "feedback/ControllerRumble.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Tremolux {
namespace {

struct RumbleCall {
  std::uint16_t low;
  std::uint16_t high;
  std::uint32_t milliseconds;
  // Equality lets ElementsAre compare calls, and the stream operator makes failures and traces
  // readable.
  friend bool operator==(const RumbleCall&, const RumbleCall&) = default;
  friend std::ostream& operator<<(std::ostream& out, const RumbleCall& r) {
    return out << "{" << r.low << ", " << r.high << ", " << r.milliseconds << " ms}";
  }
};

class RecordingRumbleDevice : public IRumbleDevice {
 public:
  explicit RecordingRumbleDevice(std::vector<RumbleCall>& rumbles, bool available = true)
      : m_rumbles(rumbles), m_available(available) {}
  bool IsAvailable() override { return m_available; }
  bool Rumble(std::uint16_t low, std::uint16_t high, std::uint32_t milliseconds) override {
    m_rumbles.push_back({low, high, milliseconds});
    return true;
  }

 private:
  // A reference, because the device is handed over to ControllerRumble while the test goes on
  // reading the list. The list must outlive the controller.
  std::vector<RumbleCall>& m_rumbles;
  bool m_available;
};

// Strength is the Android amplitude scaled to 0..0xFFFF; a waveform rumbles its whole length at its peak.
TEST(ControllerRumbleTest, EachFeedbackIsOneRumbleOfItsLengthAtItsPeak) {
  // The factor is 65535 / 255 = 257, so amplitude 30 gives 7710 and amplitude 150 gives 38550.
  // Both motors get the same strength.
  const std::pair<std::function<void(ControllerRumble&)>, RumbleCall> cases[] = {
      {[](ControllerRumble& c) { c.Selection(); }, {257, 257, 1}},
      {[](ControllerRumble& c) { c.Impact(ImpactFeedback::Light); }, {7710, 7710, 20}},
      {[](ControllerRumble& c) { c.Impact(ImpactFeedback::Medium); }, {11565, 11565, 50}},
      {[](ControllerRumble& c) { c.Impact(ImpactFeedback::Heavy); }, {15420, 15420, 80}},
      {[](ControllerRumble& c) { c.Impact(ImpactFeedback::Soft); }, {5140, 5140, 20}},
      {[](ControllerRumble& c) { c.Impact(ImpactFeedback::Rigid); }, {15420, 15420, 100}},
      {[](ControllerRumble& c) { c.Notification(NotificationFeedback::Success); }, {10280, 10280, 315}},
      {[](ControllerRumble& c) { c.Notification(NotificationFeedback::Warning); }, {12850, 12850, 130}},
      {[](ControllerRumble& c) { c.Notification(NotificationFeedback::Error); }, {38550, 38550, 250}},
  };
  std::vector<RumbleCall> rumbles;
  ControllerRumble controller(std::make_unique<RecordingRumbleDevice>(rumbles));
  for (const auto& [play, expected] : cases) {
    SCOPED_TRACE(::testing::PrintToString(expected));
    rumbles.clear();
    play(controller);
    EXPECT_THAT(rumbles, ::testing::ElementsAre(expected));
  }
}

TEST(ControllerRumbleTest, SupportFollowsTheDevice) {
  std::vector<RumbleCall> rumbles;
  EXPECT_TRUE(ControllerRumble(std::make_unique<RecordingRumbleDevice>(rumbles, true)).IsSupport());
  EXPECT_FALSE(ControllerRumble(std::make_unique<RecordingRumbleDevice>(rumbles, false)).IsSupport());
  // Having no device at all is allowed and counts as unsupported.
  EXPECT_FALSE(ControllerRumble(nullptr).IsSupport());
}

TEST(ControllerRumbleTest, StrengthCoversTheMotorRange) {
  EXPECT_EQ(ControllerRumble::Strength(0), 0);
  EXPECT_EQ(ControllerRumble::Strength(255), 0xFFFF);
  // Amplitudes are held within 0..255 first. Unclamped, 400 * 257 = 102800 would not fit the
  // 16-bit motor strength.
  EXPECT_EQ(ControllerRumble::Strength(400), 0xFFFF);
  EXPECT_EQ(ControllerRumble::Strength(-3), 0);
}

}  // namespace
}  // namespace Tremolux
