/*
 * Lets tests choose whether haptics are supported and check which feedbacks reach the platform,
 * without any hardware.
 */
#pragma once
#include <gmock/gmock.h>

#include "feedback/IHapticsPlatform.h"

namespace Tremolux::Testing {

class MockHapticsPlatform : public IHapticsPlatform {
 public:
  MOCK_METHOD(bool, IsSupport, (), (override));
  MOCK_METHOD(void, Selection, (), (override));
  MOCK_METHOD(void, Impact, (ImpactFeedback), (override));
  MOCK_METHOD(void, Notification, (NotificationFeedback), (override));
};

}  // namespace Tremolux::Testing
