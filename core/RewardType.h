/*
 * Tags a reward's kind; a value-initialised RewardType is None.
 */
#pragma once

namespace Vantorel::Core {

enum class RewardType { None = 0, Soft = 1, Hard = 2, Special = 3 };

}  // namespace Vantorel::Core
