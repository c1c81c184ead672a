#pragma once

namespace ObjectPool {

// One pooled item and whether it is lent out.
template <class T>
class ObjectPoolContainer {
 public:
  bool Used() const { return m_used; }
  void Consume() { m_used = true; }
  void Release() { m_used = false; }
  T& Item() { return item; }
  void SetItem(T value) { item = std::move(value); }

  T item{};

 private:
  bool m_used = false;
};

}  // namespace ObjectPool
