#pragma once

namespace engine {

// The one source of wall time. Headless runs and tests use ManualClock, so waits cost nothing.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds since an arbitrary start
  virtual bool IsManual() const { return false; }
};

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  bool IsManual() const override { return true; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double Now() const override;

 private:
  double start_;
};

}  // namespace engine
