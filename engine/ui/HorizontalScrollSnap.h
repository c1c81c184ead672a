#pragma once
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// A horizontal scroll view of pages: every child of the content is one page as wide as the
// viewport, laid out left to right. A release settles on the nearest page, or on the next one in
// the swipe's direction when the swipe was fast; the content then glides there.
class HorizontalScrollSnap : public ScrollRect {
 public:
  HorizontalScrollSnap() { SetVertical(false); }

  int CurrentPage() const { return currentPage_; }
  int PageCount() const;
  // The page shown by the next layout refresh (clamped to the pages there are).
  void SetStartingPage(int page) { startingPage_ = page; }
  int StartingPage() const { return startingPage_; }
  // Lays the pages out again and jumps to the starting page.
  void UpdateLayout();
  void GoToPage(int page);
  void NextPage() { GoToPage(currentPage_ + 1); }
  void PreviousPage() { GoToPage(currentPage_ - 1); }
  bool IsSettling() const { return settling_; }

  float TransitionSpeed() const { return transitionSpeed_; }
  void SetTransitionSpeed(float v) { transitionSpeed_ = v; }
  float FastSwipeSpeed() const { return fastSwipeSpeed_; }
  void SetFastSwipeSpeed(float pixelsPerSecond) { fastSwipeSpeed_ = pixelsPerSecond; }

  // Raised with the new page whenever the current page changes.
  Event<int>& OnPageChanged() { return pageChanged_; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  static const FieldTable<HorizontalScrollSnap>& Fields();
  void ReadFields(const nlohmann::json& fields, ObjectReadContext& context) override;

 protected:
  void Start() override { UpdateLayout(); }
  void LateUpdate() override;

 private:
  float PageWidth() const;
  float PagePosition(int page) const { return -PageWidth() * static_cast<float>(page); }
  int ClampPage(int page) const;
  void SetCurrentPage(int page);

  int startingPage_ = 0;
  int currentPage_ = 0;
  bool settling_ = false;
  float transitionSpeed_ = 7.5f;
  float fastSwipeSpeed_ = 600;
  Event<int> pageChanged_;
};

}  // namespace engine::ui
