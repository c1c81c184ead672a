#pragma once

// The native taptic functions: AppleTaptic.mm on iOS, AppleTapticStandIn.cpp elsewhere.
// style: 0 light, 1 medium, 2 heavy, 3 soft, 4 rigid (soft and rigid fall back to light and heavy
// before iOS 13). type: 0 success, 1 warning, 2 error.
extern "C" {
void tapticSelection();
void tapticImpact(int style);
void tapticNotification(int type);
bool tapticIsSupport();
}
