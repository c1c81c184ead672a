#pragma once

// The component types and operations of the game's screens, by the names scene files use.
void RegisterScreensTypes();
// The screens between two levels (part of the above).
void RegisterRewardScreenTypes();
