#pragma once
#include <any>
#include <string>

// What the game panel would hand over to the screens that read the panel manager's data slot, made
// up from the game's data, so that such a screen can be shown on its own (the panel gallery). Empty
// for every other panel, or when the data has nothing to show.
std::any RewardScreenSample(const std::string& panelName);
