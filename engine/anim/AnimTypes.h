#pragma once

namespace engine {

// Makes the clip player, the animator and their data assets available to scene and asset files.
void RegisterAnimTypes();

}  // namespace engine
