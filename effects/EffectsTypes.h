#pragma once

// Every component and asset type of the effects that scenes, templates and data files may name.
void RegisterEffectsTypes();
