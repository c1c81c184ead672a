/*
 * Gives the event journal its animation operations, which append a line with the name, any
 * argument and the game time.
 */
#include "AnimTestSupport.h"

#include <cstdio>

#include "engine/core/Time.h"

namespace engine::test {

void EventJournal::RegisterOperations(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Registrations outlive a single test, so known names are skipped.
    if (Operations::IsRegistered(name)) continue;
    Operations::RegisterWithArgument<EventJournal>(name, [name](EventJournal& j, const std::string& argument) {
      char at[32];
      std::snprintf(at, sizeof at, "%.3f", Time::GameTime());
      j.lines.push_back(name + (argument.empty() ? "" : "(" + argument + ")") + "@" + at);
    });
  }
}

}  // namespace engine::test
