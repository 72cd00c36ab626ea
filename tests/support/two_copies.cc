#include "tests/support/two_copies.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/safe_write.h"
#include "platform/scripted_terminal.h"

namespace testing_support {
namespace {

// A line of the notice a copy shows while another holds the lock.
constexpr char kWaitingNotice[] = "Waiting for it to finish with";
// How long the held copy waits for a sign of the other before it fails.
constexpr int kGiveUpMs = 30000;

// What the hold hook, a plain function, works with.
struct Hold {
  int go = -1;       // a byte lets the other copy begin
  int waiting = -1;  // a byte once the other waits; its end once it ended
  pid_t other = -1;
  const std::function<void(pid_t)>* while_other_waits = nullptr;
  bool held = false;
  bool other_waited = false;
};
Hold hold;

void LetTheOtherCopyBegin() {
  hold.held = true;
  [[maybe_unused]] ssize_t sent = write(hold.go, "g", 1);
  pollfd fd{hold.waiting, POLLIN, 0};
  int ready;
  do {
    ready = poll(&fd, 1, kGiveUpMs);
  } while (ready < 0 && errno == EINTR);
  char byte;
  if (ready == 1 && read(hold.waiting, &byte, 1) == 1) {
    hold.other_waited = true;
    if (*hold.while_other_waits) (*hold.while_other_waits)(hold.other);
  } else if (ready == 0) {
    ADD_FAILURE() << "the other copy neither waits for the lock nor ends";
  }
}

// The other copy's whole life: its part once let begin, then its end. The
// shell's own tests must not go on in this process, whatever happens.
[[noreturn]] void RunTheOtherCopy(ShellHarness& harness,
                                  const TwoCopies& copies, int go,
                                  int waiting) {
  int status = 3;  // never let begin
  char byte;
  if (read(go, &byte, 1) == 1) {
    try {
      bool told = false;
      harness.script().OnPresent([&](const platform::Screen& screen) {
        if (!told && ScreenHas(screen, kWaitingNotice)) {
          told = true;
          [[maybe_unused]] ssize_t sent = write(waiting, "w", 1);
        }
      });
      // The test may have failed before the fork; only the other copy's
      // own failures count here.
      const ::testing::TestResult& result =
          *::testing::UnitTest::GetInstance()->current_test_info()->result();
      const int parts_before = result.total_part_count();
      copies.other(harness.NewShell());
      status = 0;
      for (int i = parts_before; i < result.total_part_count(); ++i) {
        if (result.GetTestPartResult(i).failed()) status = 1;
      }
    } catch (...) {
      status = 2;
    }
  }
  _exit(status);
}

}  // namespace

TwoCopiesRun RunTwoCopies(ShellHarness& harness, const TwoCopies& copies) {
  int go[2];
  int waiting[2];
  if (pipe(go) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  if (pipe(waiting) != 0) {
    close(go[0]);
    close(go[1]);
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(go[1]);
    close(waiting[0]);
    RunTheOtherCopy(harness, copies, go[0], waiting[1]);
  }
  close(go[0]);
  close(waiting[1]);
  TwoCopiesRun run;
  if (child < 0) {
    close(go[1]);
    close(waiting[0]);
    ADD_FAILURE() << "no fork";
    return run;
  }
  hold = {go[1], waiting[0], child, &copies.while_other_waits};
  // Whatever becomes of this copy's part, the other is let go and ended.
  auto finish = [&] {
    platform::HoldAtNthFileOperation(0, nullptr);
    close(go[1]);
    close(waiting[0]);
    int status = 0;
    run.held = hold.held;
    run.other_waited = hold.other_waited;
    run.other_passed = waitpid(child, &status, 0) == child &&
                       WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  platform::HoldAtNthFileOperation(copies.hold_at, LetTheOtherCopyBegin);
  try {
    copies.held(harness.NewShell());
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return run;
}

::testing::AssertionResult TookTurns(const TwoCopiesRun& run) {
  if (!run.held) {
    return ::testing::AssertionFailure() << "the held operation never came";
  }
  if (!run.other_waited) {
    return ::testing::AssertionFailure()
           << "the other copy never waited for the lock";
  }
  if (!run.other_passed) {
    return ::testing::AssertionFailure() << "the other copy failed";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
