// Time as the programs see it: pauses and a monotonic millisecond count.
// Tests use the virtual clock so that pauses cost nothing.
#ifndef PLATFORM_CLOCK_H_
#define PLATFORM_CLOCK_H_

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual void Sleep(int ms) = 0;
  virtual int64_t NowMs() = 0;
  // A pause that a termination signal does not cut short, for a wait that
  // must go on a while after the signal.
  virtual void SleepThroughSignals(int ms) { Sleep(ms); }
};

// Real time; a pause ends early with platform::Terminated when the process
// is asked to end.
class RealClock : public Clock {
 public:
  void Sleep(int ms) override;
  int64_t NowMs() override;
  void SleepThroughSignals(int ms) override;
};

// Time that moves only when the program sleeps or a test advances it.
class VirtualClock : public Clock {
 public:
  void Sleep(int ms) override { Advance(ms); }
  int64_t NowMs() override { return now_ms_; }
  void Advance(int64_t ms) {
    if (ms > 0) now_ms_ += ms;
  }

 private:
  int64_t now_ms_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_CLOCK_H_
