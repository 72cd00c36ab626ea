#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/safe_write.h"
#include "platform/screen.h"
#include "platform/termination.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/run.h"
#include "shell/screen_primitives.h"
#include "shell/shared_files_lock.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_game.h"

namespace shell {
namespace {

using platform::UpdateLock;
using testing_support::Bg;
using testing_support::Fg;
using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;
using testing_support::TempFolder;

// A virtual clock that runs a hook after every pause, so that a test can act
// while a lock is waited for.
class HookedClock : public platform::VirtualClock {
 public:
  void Sleep(int ms) override {
    ++sleeps_;
    polls_ = ms == UpdateLock::kPollMs ? polls_ + 1 : 0;
    VirtualClock::Sleep(ms);
    if (on_sleep) on_sleep();
  }
  int sleeps() const { return sleeps_; }
  // The pauses of a lock's poll in a row, up to the last one.
  int polls() const { return polls_; }

  std::function<void()> on_sleep;

 private:
  int sleeps_ = 0;
  int polls_ = 0;
};

// Another holder of a lock file. flock treats each open of a file as a
// holder of its own, so this process stands in for another copy.
class OtherHolder {
 public:
  explicit OtherHolder(const std::string& path)
      : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~OtherHolder() { Release(); }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;

  bool holds() const { return fd_ >= 0; }
  void Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }
  // Whether the lock is free for this holder to take now (it is let go
  // again at once).
  static bool Free(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) close(fd);
    return free;
  }

 private:
  int fd_;
};

// The lock is tried again at every poll until the other holder lets it go;
// a wait that lasts a second or more is shown from the second on, a shorter
// one is not. The lock is then held until the object goes.
TEST(UpdateLockTest, WaitsForAnotherHolderAndShowsALongWait) {
  struct Case {
    const char* what;
    int held_ms;  // when the other holder lets go
    bool shown;
  };
  const Case cases[] = {{"free", 0, false},
                        {"a moment", 300, false},
                        {"let go at 0.9 s", 900, false},
                        {"let go at 1 s", 1000, false},
                        {"let go at 1.1 s", 1100, true},
                        {"a minute", 60000, true}};
  TempFolder folder;
  const std::string path = folder.path() + "TOBREK.LCK";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OtherHolder other(path);
    if (c.held_ms == 0) other.Release();
    HookedClock clock;
    clock.on_sleep = [&] {
      if (clock.NowMs() >= c.held_ms) other.Release();
    };
    int shows = 0;
    int hides = 0;
    int64_t shown_at = -1;
    {
      const UpdateLock lock(path, clock,
                            {[&] {
                               ++shows;
                               shown_at = clock.NowMs();
                               EXPECT_TRUE(other.holds());
                             },
                             [&] {
                               ++hides;
                               EXPECT_FALSE(other.holds());
                             }});
      EXPECT_TRUE(lock.held());
      EXPECT_EQ(lock.problem(), "");
      EXPECT_EQ(clock.NowMs(), c.held_ms);
      EXPECT_EQ(clock.sleeps(), c.held_ms / UpdateLock::kPollMs);
      EXPECT_EQ(shows, c.shown ? 1 : 0);
      EXPECT_EQ(hides, shows);
      EXPECT_EQ(shown_at, c.shown ? 1000 : -1);
      EXPECT_FALSE(OtherHolder::Free(path));
    }
    EXPECT_TRUE(OtherHolder::Free(path));
  }
}

// A termination signal ends a wait for the lock at once, unless the lock is
// given a grace: then the wait goes on for that long after the signal, in
// pauses that the signal does not cut short, and the lock is taken when it
// comes free meanwhile. In a child process per case, whose signal handlers
// and pending signal stay its own.
TEST(UpdateLockTest, ATerminationSignalEndsTheWaitAfterItsGrace) {
  constexpr int kNever = -1;
  struct Case {
    const char* what;
    int grace_ms;
    int freed_after_ms;  // after the signal
    bool held;
    int waited_ms;  // from the signal to the lock taken or the wait ended
  };
  const Case cases[] = {
      {"no grace", 0, 1000, false, 0},
      {"freed within the grace", 5000, 3000, true, 3000},
      {"freed as the grace ends", 5000, 5000, true, 5000},
      {"never freed", 5000, kNever, false, 5000},
  };
  TempFolder folder;
  const std::string path = folder.path() + "TOBREK.LCK";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int status = testing_support::StatusOfChild([&] {
      // Counts the pauses that a pending signal would cut short.
      struct CountingClock : HookedClock {
        void Sleep(int ms) override {
          if (platform::PendingTermination() != 0) ++cut_short;
          HookedClock::Sleep(ms);
        }
        void SleepThroughSignals(int ms) override { HookedClock::Sleep(ms); }
        int cut_short = 0;
      } clock;
      OtherHolder other(path);
      int64_t signalled_at = -1;
      clock.on_sleep = [&] {
        if (clock.sleeps() == 3) {
          signalled_at = clock.NowMs();
          raise(SIGTERM);
        } else if (signalled_at >= 0 &&
                   clock.NowMs() - signalled_at == c.freed_after_ms) {
          other.Release();
        }
      };
      bool held = false;
      try {
        held = UpdateLock(path, clock, {}, c.grace_ms).held();
      } catch (const platform::Terminated& terminated) {
        EXPECT_EQ(terminated.signal_number, SIGTERM);
      }
      EXPECT_EQ(held, c.held);
      EXPECT_EQ(clock.NowMs() - signalled_at, c.waited_ms);
      EXPECT_EQ(clock.cut_short, 0);
      return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
  }
}

// A program on the test harness with a hooked clock, while another holder
// has its lock file. A new player "alice" logs in, wins one game of 100 and
// stops. A wait that goes on for 5 minutes ends with the other holder
// letting go, so that a fault fails the test instead of hanging it.
class WaitingCopy {
 public:
  WaitingCopy() {
    harness_.WriteConfig();
    harness_.SetDraws({0.5});  // no extra-points game
    script().Enter().Enter().Keys("alice").Enter();
    script().Key('W').Key('N').Enter();
    clock_.on_sleep = [this] {
      if (on_poll && clock_.polls() > 0) on_poll();
      if (clock_.polls() == 3000) other_.Release();
    };
  }

  ShellHarness& harness() { return harness_; }
  platform::ScriptedTerminal& script() { return harness_.script(); }
  OtherHolder& other() { return other_; }
  HookedClock& clock() { return clock_; }
  Platform& platform() { return platform_; }
  // The notice as the terminal shows it now.
  bool NoticeShown() { return ScreenHas(script().screen(), "TOBREK.LCK"); }
  int Run() {
    return RunProgram(harness_.params(), platform_, [](Shell& shell) {
      testing_support::InstallTestGame(shell);
    });
  }
  RecordFile<PlayerRecord> Players() {
    RecordFile<PlayerRecord> players;
    EXPECT_TRUE(players.Load(PlayerFilePath(harness_.NewShell())));
    return players;
  }

  // Runs after every pause of a lock's poll.
  std::function<void()> on_poll;

 private:
  ShellHarness harness_;
  OtherHolder other_{harness_.folder().path() + "TOBREK.LCK"};
  HookedClock clock_;
  platform::InstanceLock instance_{harness_.lock_folder()};
  Platform platform_{harness_.script(),   clock_,    harness_.random(),
                     harness_.calendar(), instance_, harness_.folder().path()};
};

// Another holder has the lock while a new player logs in: the program says
// that it waits, naming the lock file, on a message panel that no key
// closes; once the lock is let go the panel goes and the game is played and
// stored as ever.
TEST(SharedFilesLockTest, ALogInWaitsForAnotherHolderWithANoticeThenPlays) {
  WaitingCopy copy;
  platform::Screen notice;
  int polls_to_notice = 0;
  copy.on_poll = [&] {
    if (polls_to_notice == 0 && copy.NoticeShown()) {
      polls_to_notice = copy.clock().polls();
      notice = copy.script().screen();
    }
    // The notice stays a while, then the other copy lets go.
    if (polls_to_notice > 0 && copy.clock().polls() == polls_to_notice + 50) {
      copy.other().Release();
    }
  };
  EXPECT_EQ(copy.Run(), 0);
  EXPECT_EQ(copy.script().steps_left(), 0u);

  ASSERT_GT(polls_to_notice, 0) << "the waiting notice never showed";
  EXPECT_LE(polls_to_notice * UpdateLock::kPollMs, 2000);
  for (const char* line :
       {"Another copy of TOBREK is updating the scores.",
        "Waiting for it to finish with TOBREK.LCK ...",
        "The game goes on by itself once the file is free."}) {
    EXPECT_TRUE(ScreenHas(notice, line)) << line;
  }
  EXPECT_EQ(Fg(notice, 9, 11), 12);  // the frame of a message screen
  EXPECT_EQ(Bg(notice, 13, 20), 1);
  EXPECT_FALSE(notice.cursor_visible());
  EXPECT_FALSE(ScreenHas(notice, "Press ANY Key"));

  // The notice never stood at a read, and play went on after it.
  EXPECT_EQ(ReadsShowing(copy.harness(), "TOBREK.LCK"), 0);
  EXPECT_EQ(ReadsShowing(copy.harness(), testing_support::kTestGameTitle), 2);
  const RecordFile<PlayerRecord> players = copy.Players();
  ASSERT_EQ(players.count(), 1);
  EXPECT_EQ(NameKey(players.Read(1).player_name()), "ALICE");
  EXPECT_EQ(players.Read(1).total_score(), 100);
}

// Once the lock is taken, the screen under the notice is back as it was, on
// the terminal too.
TEST(SharedFilesLockTest, TheScreenUnderTheNoticeComesBack) {
  WaitingCopy copy;
  Shell shell(copy.harness().params(), copy.platform());
  PrintTextAt(shell, 12, 20, "UNDER THE NOTICE", 14, 2);
  shell.screen().MoveCursor(20, 56);
  const platform::Screen before = shell.screen();
  bool shown = false;
  copy.on_poll = [&] {
    shown = shown || copy.NoticeShown();
    if (shown) copy.other().Release();
  };
  {
    const SharedFilesLock lock(shell);
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(shown);
    EXPECT_EQ(shell.screen(), before);
    EXPECT_EQ(copy.script().screen(), before);
  }
}

// A termination signal while the notice shows ends the wait at the next
// poll, before anything is written; the program ends as on every signal. In
// a child process, whose signal handlers stay its own.
TEST(SharedFilesLockTest, ATerminationSignalEndsTheWaitAtOnce) {
  const int status = testing_support::StatusOfChild([] {
    WaitingCopy copy;
    int polls_after_signal = -1;
    copy.on_poll = [&] {
      if (polls_after_signal >= 0) {
        ++polls_after_signal;
      } else if (copy.NoticeShown()) {
        raise(SIGTERM);
        polls_after_signal = 0;
      }
    };
    try {
      copy.Run();
    } catch (const platform::Terminated& terminated) {
      return terminated.signal_number == SIGTERM && polls_after_signal == 0 &&
                     copy.Players().count() == 0
                 ? 0
                 : 1;
    }
    return 2;
  });
  EXPECT_EQ(status, 0) << "1: the wait went on or wrote; 2: the run was not "
                          "ended by the signal";
}

}  // namespace
}  // namespace shell
