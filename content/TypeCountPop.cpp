/*
 * Maps a pop kind to its text through a switch without a default, so a value matching no case
 * reaches the throw.
 */
#include "content/TypeCountPop.h"

#include <stdexcept>

#include "content/TesseraGameConfig.h"

std::string TypeCountPopName(TypeCountPop typeCountPop) {
  switch (typeCountPop) {
    case TypeCountPop::Common: return "Common";
    case TypeCountPop::PopIt: return "PopIt";
    case TypeCountPop::Simple: return "Simple";
  }
  throw std::out_of_range(OutOfRangeMessage("typeCountPop", static_cast<long long>(typeCountPop)));
}
