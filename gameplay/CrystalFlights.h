#pragma once
#include <memory>

// The crystals in the air: each flight counts from its take-off until it lands, or until the
// flight itself is gone (the run ended first). The flow between levels waits for the last one.
// One for the run, from the container.
class CrystalFlights {
 public:
  // One flight, counted until Land() or until the ticket goes; a ticket made alone counts nothing.
  class Ticket {
   public:
    Ticket() = default;
    explicit Ticket(std::weak_ptr<int> count);
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    void Land();
    bool Landed() const { return landed_; }

   private:
    std::weak_ptr<int> count_;
    bool landed_ = false;
  };

  std::shared_ptr<Ticket> TakeOff();
  bool IsAnyInFlight() const { return *count_ > 0; }
  int InFlight() const { return *count_; }

 private:
  // Held weakly by the tickets: a flight that outlives the run's services lands on nothing.
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};
