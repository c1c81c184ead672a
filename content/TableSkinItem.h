/*
 * Trying a skin raises its event without the base selection step, so the table shows it while the
 * collection's selected skin stays the same.
 */
#pragma once
#include "content/BaseSkinItem.h"
#include "engine/core/Event.h"

// A skin for the table behind the toy.
class TableSkinItem : public BaseSkinItem {
 public:
  static inline engine::Event<TableSkinItem&> OnSelectedTableItem;
  static inline engine::Event<TableSkinItem&> OnTrySelectedTableItem;

  void Select() override;
  void TrySelect() override { OnTrySelectedTableItem.Raise(*this); }

 protected:
  SkinCollection* Collection() const override;
};
