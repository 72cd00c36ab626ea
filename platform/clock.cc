#include "platform/clock.h"

#include <poll.h>

#include <algorithm>
#include <chrono>

#include "platform/termination.h"

namespace platform {

void RealClock::Sleep(int ms) {
  const int64_t until = NowMs() + std::max(ms, 0);
  for (;;) {
    // A termination signal cuts the pause short; the program ends at its
    // next wait for input (see termination.h).
    if (PendingTermination() != 0) return;
    const int64_t left = until - NowMs();
    if (left <= 0) return;
    pollfd fd{TerminationFd(), POLLIN, 0};
    poll(&fd, fd.fd >= 0 ? 1 : 0, static_cast<int>(left));
  }
}

void RealClock::SleepThroughSignals(int ms) {
  const int64_t until = NowMs() + std::max(ms, 0);
  // A signal ends poll early; the pause goes on until its end.
  for (int64_t left = until - NowMs(); left > 0; left = until - NowMs()) {
    poll(nullptr, 0, static_cast<int>(left));
  }
}

int64_t RealClock::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
