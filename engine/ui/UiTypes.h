#pragma once

namespace engine::ui {

// Makes the UI components available to scene files under their class names.
void RegisterUiTypes();

}  // namespace engine::ui
