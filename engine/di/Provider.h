#pragma once

#include "engine/di/Resolver.h"

namespace engine::di {

// Makes (once) and keeps the single instance of one binding.
class Provider {
 public:
  virtual ~Provider() = default;

  // The concrete object, made on the first call; null when it cannot be had (the reason is logged).
  virtual void* Get(Resolver& resolver) = 0;
  virtual bool IsCreated() const = 0;
  // Drops an owned instance (the container releases in reverse order of creation).
  virtual void Release() {}
  // True while the instance is being constructed: asking for it then is a cycle.
  bool IsCreating() const { return creating_; }

 protected:
  class CreatingScope {
   public:
    explicit CreatingScope(Provider& provider) : provider_(provider) { provider_.creating_ = true; }
    ~CreatingScope() { provider_.creating_ = false; }
    CreatingScope(const CreatingScope&) = delete;
    CreatingScope& operator=(const CreatingScope&) = delete;

   private:
    Provider& provider_;
  };

 private:
  bool creating_ = false;
};

}  // namespace engine::di
