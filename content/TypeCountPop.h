#pragma once
#include <string>

// The kinds of pops the player data counts.
enum class TypeCountPop { Common = 0, PopIt = 1, Simple = 2 };

// The value's name ("Common", "PopIt", "Simple"); throws std::out_of_range naming "typeCountPop" for
// any other value.
std::string TypeCountPopName(TypeCountPop typeCountPop);
