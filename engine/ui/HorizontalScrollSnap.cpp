/*
 * Maps page numbers to content positions: page n shows when the content's x is -n times the
 * viewport width. UpdateLayout builds the strip of pages and jumps to the starting one. After a
 * drag, OnEndDrag picks a page and GoToPage sets settling_, which makes LateUpdate glide the
 * content there in place of the base class's own movement. A new drag clears settling_ and hands
 * control back to ScrollRect.
 */
#include "engine/ui/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReadContext.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

int HorizontalScrollSnap::PageCount() const {
  RectTransform* content = Content();
  if (!content) return 0;
  int count = 0;
  Transform& t = content->GetTransform();
  // Inactive children are left out here and in UpdateLayout; the two must agree or the content
  // width would not match the pages laid out.
  for (int i = 0; i < t.ChildCount(); ++i) count += t.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
  return count;
}

float HorizontalScrollSnap::PageWidth() const { return ViewBounds().width; }

// With no pages the upper bound becomes 0 instead of -1, which keeps the clamp range valid and
// yields page 0.
int HorizontalScrollSnap::ClampPage(int page) const { return std::clamp(page, 0, std::max(0, PageCount() - 1)); }

void HorizontalScrollSnap::SetCurrentPage(int page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  pageChanged_.Raise(page);
}

void HorizontalScrollSnap::UpdateLayout() {
  RectTransform* content = Content();
  if (!content) return;
  const glm::vec2 view = ViewBounds().Size();
  content->SetAnchors({0, 0}, {0, 1});
  // The pivot sits on the left edge, so x = 0 shows page 0 and PagePosition needs no offset.
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({view.x * static_cast<float>(PageCount()), 0});
  Transform& t = content->GetTransform();
  int index = 0;
  for (int i = 0; i < t.ChildCount(); ++i) {
    GameObject& child = t.GetChild(i)->GetGameObject();
    if (!child.ActiveSelf()) continue;
    RectTransform& page = RectTransform::Of(child);
    page.SetAnchors({0, 0.5f}, {0, 0.5f});
    page.SetPivot({0.5f, 0.5f});
    // In a viewport 400 wide the page centres fall at 200, 600 and 1000.
    page.SetAnchoredPosition({view.x * (static_cast<float>(index) + 0.5f), 0});
    ++index;
  }
  StopMovement();
  settling_ = false;
  const int page = ClampPage(startingPage_);
  content->SetAnchoredPosition({PagePosition(page), content->AnchoredPosition().y});
  // Assigned directly, so laying out again does not raise pageChanged_.
  currentPage_ = page;
}

void HorizontalScrollSnap::GoToPage(int page) {
  page = ClampPage(page);
  StopMovement();
  settling_ = true;
  // Listeners hear of the new page as the glide starts, not when it arrives.
  SetCurrentPage(page);
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEventData& data) {
  settling_ = false;
  ScrollRect::OnBeginDrag(data);
}

void HorizontalScrollSnap::OnEndDrag(const PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  RectTransform* content = Content();
  const float width = PageWidth();
  if (!content || width <= 0) return;
  // Content at -500 with pages 400 wide gives 1.25, which rounds to page 1.
  int page = ClampPage(static_cast<int>(std::lround(-content->AnchoredPosition().x / width)));
  const float speed = Velocity().x;
  // Negative speed moves the content left, towards the next page. The swipe counts only when the
  // nearest page is still the current one, so a drag already past the halfway point does not
  // advance a second page.
  if (page == currentPage_ && std::abs(speed) >= fastSwipeSpeed_) page = ClampPage(currentPage_ + (speed < 0 ? 1 : -1));
  GoToPage(page);
}

void HorizontalScrollSnap::LateUpdate() {
  RectTransform* content = Content();
  if (!settling_ || !content) return ScrollRect::LateUpdate();
  glm::vec2 position = content->AnchoredPosition();
  const float target = PagePosition(currentPage_);
  // Each frame covers a fraction of the remaining distance: speed 7.5 at 1/60 s covers 0.125 of
  // it. The cap at 1 stops a long frame from overshooting.
  position.x += (target - position.x) * std::min(1.0f, transitionSpeed_ * Time::UnscaledDeltaTime());
  // The steps keep shrinking, so the last quarter unit is closed at once to end the glide.
  if (std::abs(target - position.x) < 0.25f) {
    position.x = target;
    settling_ = false;
  }
  content->SetAnchoredPosition(position);
}

const FieldTable<HorizontalScrollSnap>& HorizontalScrollSnap::Fields() {
  using T = HorizontalScrollSnap;
  static const auto table = FieldTable<T>()
                                .Inherit(ScrollRect::Fields())
                                .Add("startingPage", &T::startingPage_)
                                .Add("transitionSpeed", &T::transitionSpeed_)
                                .Add("fastSwipeSpeed", &T::fastSwipeSpeed_);
  return table;
}

void HorizontalScrollSnap::ReadFields(const nlohmann::json& json, ObjectReadContext& context) {
  Fields().Read(*this, FieldReader(json, context.Path()), context);
  SetVertical(false);  // pages run sideways whatever the file says
}

}  // namespace engine::ui
