#pragma once

// POP_TAPTIC_NATIVE is 1 where AppleTaptic.mm provides the taptic functions (iOS), 0 where the
// stand-in does.
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__APPLE__) && TARGET_OS_IPHONE
#define POP_TAPTIC_NATIVE 1
#else
#define POP_TAPTIC_NATIVE 0
#endif
