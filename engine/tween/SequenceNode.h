#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

// A timeline of tweens, nested sequences and callbacks. The playhead moves over it in order, so a
// step that ends within a frame hands the rest of that frame to the steps after it, and each tween
// reads its start value when the playhead first reaches it. The sequence's own ease warps the
// playhead; the tweens inside keep their eases.
class SequenceNode final : public TweenNode {
 public:
  SequenceNode();

  // The timeline only grows before the sequence starts; the caller checks that.
  void Append(TweenNode& child);
  void Join(TweenNode& child);
  void Insert(double at, TweenNode& child);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> callback);
  void JoinCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);

  std::size_t ChildCount() const override { return children_.size(); }
  TweenNode* Child(std::size_t i) const override { return children_[i]; }

 protected:
  bool Begin() override;
  bool ApplyPass(int loop, double passPosition) override;
  void OnPassWrap() override;
  void RewindValues() override;

 private:
  struct Item {
    double at;
    TweenNode* node;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  void Place(Item item);
  void PlaceNode(double at, TweenNode& child);
  void MoveForward(double to);
  void MoveBackward(double to);
  static void Visit(TweenNode& child, double local);

  std::vector<Item> items_;  // by start time, in the order added among equal times
  std::vector<TweenNode*> children_;
  double end_ = 0;
  double lastAt_ = 0;
  double playhead_ = 0;
};

}  // namespace engine
