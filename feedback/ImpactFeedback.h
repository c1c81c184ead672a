#pragma once

namespace Tremolux {

// The five strengths of an impact; the values match the iOS impact styles.
enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2, Soft = 3, Rigid = 4 };

}  // namespace Tremolux
