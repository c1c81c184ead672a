#include "app/Showcase.h"

namespace app {

Showcase::Showcase(engine::Engine&) {}

}  // namespace app
