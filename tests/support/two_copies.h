// Two copies of a program in one folder, for tests that show how they take
// turns at the files they share: one copy's update is held in the middle
// while the other begins its own and waits for the lock.
#ifndef TESTS_SUPPORT_TWO_COPIES_H_
#define TESTS_SUPPORT_TWO_COPIES_H_

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>

#include "shell/shell.h"
#include "tests/support/shell_fixture.h"

namespace testing_support {

struct TwoCopies {
  // This copy's part, run in the test's process on a new shell of the
  // harness; its `hold_at`-th file operation (see
  // platform::HoldAtNthFileOperation) is held until the other copy waits.
  std::function<void(shell::Shell&)> held;
  int hold_at = 1;
  // The other copy's part, run in a forked process on its own new shell
  // once this copy is held. An exception that leaves it fails the run.
  std::function<void(shell::Shell&)> other;
  // Run in this copy while the other waits, before the held operation goes
  // on; it may signal the other copy. May be empty.
  std::function<void(pid_t other_copy)> while_other_waits;
};

// How a run of two copies went.
struct TwoCopiesRun {
  bool held = false;          // this copy reached the held operation
  bool other_waited = false;  // the other showed the notice of a held lock
  bool other_passed = false;  // the other ran to its end without a failure
};

// Whether both parts ran to their ends without a failure, the other copy
// waiting for the held one.
::testing::AssertionResult TookTurns(const TwoCopiesRun& run);

// Runs both parts in the harness's folder. The held operation goes on as
// soon as the other copy shows the notice that another copy holds the lock,
// or ends without it; only a fault that stops the other copy otherwise
// makes this copy give up after a generous time and fail the test.
TwoCopiesRun RunTwoCopies(ShellHarness& harness, const TwoCopies& copies);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TWO_COPIES_H_
