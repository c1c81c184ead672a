#pragma once

// Registers the authored type names of the sound and haptics components and assets, so scene and
// asset files can name them.
void RegisterFeedbackTypes();
