#pragma once
#include <cstdint>

namespace engine {

// How passes follow each other: restart from the start, run back and forth, or keep going (each
// pass starts where the previous one ended).
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// Shortest turns each axis the short way round; Beyond360 interpolates the raw angles.
enum class RotateMode { Shortest, Beyond360 };

enum class Axis { X = 0, Y = 1, Z = 2 };

// Identity of a tween in the tween manager: a slot and the generation it had. Generations are unique
// for the whole process, so a handle kept past its tween (or its engine) never finds another tween.
struct TweenId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

}  // namespace engine
