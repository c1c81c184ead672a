// iOS side of the taptic functions. Built only into the iOS app, not by the desktop CMake build.
#import <UIKit/UIKit.h>
#import <CoreHaptics/CoreHaptics.h>

#include "feedback/AppleTaptic.h"

namespace {

// Generators are kept and prepared ahead so the first tap of a level is not late.
UISelectionFeedbackGenerator* SelectionGenerator() {
  static UISelectionFeedbackGenerator* generator = [] {
    UISelectionFeedbackGenerator* made = [[UISelectionFeedbackGenerator alloc] init];
    [made prepare];
    return made;
  }();
  return generator;
}

UIImpactFeedbackStyle StyleFor(int style) {
  if (@available(iOS 13.0, *)) {
    if (style == 3) return UIImpactFeedbackStyleSoft;
    if (style == 4) return UIImpactFeedbackStyleRigid;
  } else {
    if (style == 3) return UIImpactFeedbackStyleLight;
    if (style == 4) return UIImpactFeedbackStyleHeavy;
  }
  if (style == 1) return UIImpactFeedbackStyleMedium;
  if (style == 2) return UIImpactFeedbackStyleHeavy;
  return UIImpactFeedbackStyleLight;
}

UIImpactFeedbackGenerator* ImpactGenerator(int style) {
  static NSMutableDictionary<NSNumber*, UIImpactFeedbackGenerator*>* generators = [NSMutableDictionary dictionary];
  NSNumber* key = @(style);
  UIImpactFeedbackGenerator* generator = generators[key];
  if (generator == nil) {
    generator = [[UIImpactFeedbackGenerator alloc] initWithStyle:StyleFor(style)];
    generators[key] = generator;
  }
  return generator;
}

UINotificationFeedbackGenerator* NotificationGenerator() {
  static UINotificationFeedbackGenerator* generator = [[UINotificationFeedbackGenerator alloc] init];
  return generator;
}

UINotificationFeedbackType TypeFor(int type) {
  if (type == 1) return UINotificationFeedbackTypeWarning;
  if (type == 2) return UINotificationFeedbackTypeError;
  return UINotificationFeedbackTypeSuccess;
}

}  // namespace

extern "C" {

void tapticSelection() {
  UISelectionFeedbackGenerator* generator = SelectionGenerator();
  [generator selectionChanged];
  [generator prepare];
}

void tapticImpact(int style) {
  UIImpactFeedbackGenerator* generator = ImpactGenerator(style);
  [generator impactOccurred];
  [generator prepare];
}

void tapticNotification(int type) {
  UINotificationFeedbackGenerator* generator = NotificationGenerator();
  [generator notificationOccurred:TypeFor(type)];
  [generator prepare];
}

bool tapticIsSupport() {
  if (@available(iOS 13.0, *)) {
    return CHHapticEngine.capabilitiesForHardware.supportsHaptics;
  }
  // Before iOS 13 only phones have a taptic engine.
  return UIDevice.currentDevice.userInterfaceIdiom == UIUserInterfaceIdiomPhone;
}

}  // extern "C"
