/*
 * Selecting and trying travel as static events shared by the whole kind, so a skin reaches its
 * collection without storing a pointer to it.
 */
#pragma once
#include "content/BaseSkinItem.h"
#include "engine/core/Event.h"

// A skin for every pop-it toy.
class PopItSkinItem : public BaseSkinItem {
 public:
  static inline engine::Event<PopItSkinItem&> OnSelectedPopItItem;
  static inline engine::Event<PopItSkinItem&> OnTrySelectedPopItItem;

  void Select() override;
  void TrySelect() override { OnTrySelectedPopItItem.Raise(*this); }

 protected:
  SkinCollection* Collection() const override;
};
