/*
 * Pairs the asynchronous operation of a scene load with the panel type it was started for, so that
 * code holding the pair can follow the load and know its panel.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace Vantorel::Core::Ui {

// One panel scene load under way.
class AsyncLoadingSceneUi {
 public:
  AsyncLoadingSceneUi(std::shared_ptr<engine::AsyncOperation> operation, std::string uiPanelType)
      : operation_(std::move(operation)), uiPanelType_(std::move(uiPanelType)) {}
  // The reference is to the member: copy the shared_ptr to keep the operation beyond this object's
  // life.
  const std::shared_ptr<engine::AsyncOperation>& AsyncOperation() const { return operation_; }
  const std::string& UiPanelType() const { return uiPanelType_; }

 private:
  std::shared_ptr<engine::AsyncOperation> operation_;
  std::string uiPanelType_;
};

}  // namespace Vantorel::Core::Ui
