#pragma once
#include "engine/core/Component.h"
#include "ui_framework/AnimType.h"

namespace Vantorel::Core::Ui {

// The common face of the clip and the tween animation components. Every play operation reports
// playState(+1) when the request arrives; the implementations report -1 when what they played has
// ended. Here the plays only report +1 and the stops do nothing.
class UiBaseAnimUtil : public engine::Component {
 public:
  virtual void Play(const PlayState& playState);
  virtual void PlayByIndex(int index, const PlayState& playState);
  virtual void PlayByType(AnimType type, const PlayState& playState);
  virtual void PlayRandom(const PlayState& playState);
  virtual void PlayRandomRange(int index1, int index2, const PlayState& playState);
  virtual void PlayQueue(const PlayState& playState);
  virtual void Stop() {}
  virtual void StopByIndex(int /*index*/) {}
  virtual void Restart() {}

  // For code and scene bindings that do not wait for the end.
  void Play() { Play(nullptr); }
  void PlayByIndex(int index) { PlayByIndex(index, nullptr); }
  void PlayByType(AnimType type) { PlayByType(type, nullptr); }
  void PlayRandom() { PlayRandom(nullptr); }

 protected:
  static void OnPlayEnded(const PlayState& playState) { ChangePlayState(playState, false); }
  static void ChangePlayState(const PlayState& playState, bool isInc) {
    if (playState) playState(isInc ? 1 : -1);
  }
};

}  // namespace Vantorel::Core::Ui
