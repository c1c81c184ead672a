#pragma once

namespace Vantorel::Core::Ui {

// The component types of the UI framework, by the names scene files use.
void RegisterUiFrameworkTypes();

}  // namespace Vantorel::Core::Ui
