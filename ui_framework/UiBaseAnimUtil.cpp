/*
 * Supplies default play operations that report the +1 and start nothing. An override replaces the
 * whole body, so it has to report the +1 itself and later pair it with a -1 through OnPlayEnded.
 */
#include "ui_framework/UiBaseAnimUtil.h"

namespace Vantorel::Core::Ui {

void UiBaseAnimUtil::Play(const PlayState& playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayByIndex(int, const PlayState& playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayByType(AnimType, const PlayState& playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayRandom(const PlayState& playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayRandomRange(int, int, const PlayState& playState) { ChangePlayState(playState, true); }
void UiBaseAnimUtil::PlayQueue(const PlayState& playState) { ChangePlayState(playState, true); }

}  // namespace Vantorel::Core::Ui
