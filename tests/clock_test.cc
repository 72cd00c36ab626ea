#include "platform/clock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>

#include "platform/termination.h"
#include "tests/support/shell_fixture.h"

namespace {

// The pause that decided points wait in for a lock after a termination
// signal lasts its whole time though the signal comes in its middle. The
// signal is a timer's SIGALRM, 10 ms into a pause of 60; in a child process,
// whose signal handlers stay its own.
TEST(RealClockTest, APauseThroughSignalsLastsItsTimeThoughASignalComes) {
  const int status = testing_support::StatusOfChild([] {
    constexpr int kPauseMs = 60;
    platform::RealClock clock;
    const itimerval in_10_ms{.it_interval = {}, .it_value = {0, 10000}};
    const int64_t start = clock.NowMs();
    if (setitimer(ITIMER_REAL, &in_10_ms, nullptr) != 0) return 3;
    clock.SleepThroughSignals(kPauseMs);
    if (clock.NowMs() - start < kPauseMs) return 1;
    return platform::PendingTermination() == SIGALRM ? 0 : 2;
  });
  EXPECT_EQ(status, 0) << "1: the pause ended early; 2: the signal never "
                          "came; 3: no timer";
}

}  // namespace
