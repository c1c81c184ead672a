#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored preference; the alternative held is its kind ('int', 'float' or 'string' on disk).
using PrefsValue = std::variant<std::int32_t, float, std::string>;

// Every preference by key; std::less<> lets lookups take a string_view without a copy.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

}  // namespace engine
