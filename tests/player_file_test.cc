#include "shell/player_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/safe_write.h"
#include "shell/score_table.h"
#include "shell/standings.h"
#include "shell/startup.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::LocalDate;
using testing_support::Fg;
using testing_support::PlayerRecordOf;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

constexpr double kNoon = 12 * 3600.0;

std::string FileBytes(const std::vector<PlayerRecord>& records) {
  std::string bytes;
  for (const PlayerRecord& record : records) bytes += record.view();
  return bytes;
}

class PlayerFileTest : public ::testing::Test {
 protected:
  ~PlayerFileTest() override { platform::FailNthFileOperation(0); }

  // A shell after start-up on `date`, with ALICE logged in.
  Shell& Start(int competition = 0, const std::string& maintenance = "Y",
               LocalDate date = {2026, 12, 16}, double seconds = kNoon) {
    harness_.calendar().Set(date, seconds);
    harness_.WriteConfig(competition, maintenance);
    Shell& shell = harness_.NewShell();
    ReadConfigFile(shell);
    BuildMonthLengths(shell);
    shell.current_player = "ALICE" + std::string(25, ' ');
    return shell;
  }
  void WriteFile(const std::string& bytes) {
    harness_.folder().Write(std::string(harness_.params().player_file), bytes);
  }
  std::string ReadFile() {
    return harness_.folder().Read(std::string(harness_.params().player_file));
  }
  bool FileExists() {
    return harness_.folder().Exists(std::string(harness_.params().player_file));
  }
  PlayerRecord RecordAt(int number) {
    const std::string bytes = ReadFile();
    PlayerRecord record;
    const size_t offset = (number - 1) * PlayerRecord::kSize;
    if (bytes.size() >= offset + PlayerRecord::kSize) {
      record.Assign(bytes.data() + offset);
    }
    return record;
  }
  int ReadsShowing(const std::string& text) {
    return testing_support::ReadsShowing(script_, text);
  }
  // Keys for the final lists that end a refused run.
  void ScriptFinalLists() {
    for (int i = 0; i < 6; ++i) script_.Enter();
  }

  ShellHarness harness_;
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(PlayerFileTest, NewPlayerGetsAFreshRecord) {
  Shell& shell = Start();
  CountPlayerGame(shell);

  std::string expected = "12ALICE" + std::string(25, ' ');
  expected += std::string(8, '\0') + std::string("\x01\x00", 2) + "12-16-26" +
              std::string("\x01\x00", 2) + "Y" + std::string(80, '\0');
  EXPECT_EQ(ReadFile(), expected);
  EXPECT_EQ(shell.state.player_record_number, 1);
  EXPECT_EQ(shell.state.player_total, 0);
  EXPECT_EQ(shell.state.games_counter, 1);
  // 16 days of 6 games: 96 - 1 + 1 + 1.
  EXPECT_EQ(shell.state.play_limit, 97);
  EXPECT_EQ(shell.play_allowance_text, "97");
}

TEST_F(PlayerFileTest, NewRecordIsAppendedWithTheLastReadUnusedBytes) {
  const std::string old =
      FileBytes({PlayerRecordOf("BOB", "12", 50, 3, "12-16-26", 3, 0xAA),
                 PlayerRecordOf("CAROL", "12", 70, 4, "12-10-26", 1, 0xBB)});
  WriteFile(old);
  Shell& shell = Start();
  CountPlayerGame(shell);

  const std::string bytes = ReadFile();
  ASSERT_EQ(bytes.size(), 3 * PlayerRecord::kSize);
  EXPECT_EQ(bytes.substr(0, old.size()), old);
  EXPECT_EQ(RecordAt(3).player_name(), "ALICE" + std::string(25, ' '));
  EXPECT_EQ(bytes.substr(2 * 133 + 53), std::string(80, '\xBB'));
  EXPECT_EQ(shell.state.player_record_number, 3);
}

TEST_F(PlayerFileTest, ReturningPlayerIsCounted) {
  struct Case {
    const char* what;
    int competition;
    const char* last_played;
    int today_before, month_before;
    int today_after, month_after;
  };
  const Case cases[] = {
      {"same day", 0, "12-16-26", 2, 5, 3, 6},
      {"next day", 0, "12-15-26", 4, 5, 1, 6},
      {"day's count at the limit", 0, "12-16-26", 6, 9, 1, 10},
      {"competing, new day", 1, "12-15-26", 6, 9, 1, 10},
      {"competing, day's count at the limit", 1, "12-16-26", 6, 9, 7, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlayerRecord bob = PlayerRecordOf("BOB", "12", 10, 1, "12-16-26", 1);
    WriteFile(
        FileBytes({bob, PlayerRecordOf("alice  ", "12", 150, c.month_before,
                                       c.last_played, c.today_before, 7)}));
    Shell& shell = Start(c.competition);
    CountPlayerGame(shell);

    ASSERT_EQ(ReadFile().size(), 2 * PlayerRecord::kSize);
    EXPECT_EQ(RecordAt(1).view(), bob.view());
    const PlayerRecord alice = RecordAt(2);
    EXPECT_EQ(alice.player_name(), "alice" + std::string(25, ' '));
    EXPECT_EQ(alice.total_score(), 150);
    EXPECT_EQ(alice.last_played(), "12-16-26");
    EXPECT_EQ(alice.games_today(), c.today_after);
    EXPECT_EQ(alice.games_this_month(), c.month_after);
    EXPECT_EQ(alice.view().substr(53), std::string(80, '\x07'));
    EXPECT_EQ(shell.state.player_record_number, 2);
    EXPECT_EQ(shell.state.player_total, 150);
    EXPECT_EQ(shell.state.games_counter,
              c.competition ? c.month_after : c.today_after);
  }
}

TEST_F(PlayerFileTest, StoredTotalThatIsNotANumberCountsAsNone) {
  WriteFile(FileBytes(
      {PlayerRecordOf("ALICE", "12", std::nan(""), 2, "12-16-26", 1)}));
  Shell& shell = Start();
  CountPlayerGame(shell);
  EXPECT_EQ(shell.state.player_total, 0);
  EXPECT_EQ(RecordAt(1).games_today(), 2);
}

TEST_F(PlayerFileTest, PlayAllowance) {
  struct Case {
    int competition;
    LocalDate date;
    int allowance;
  };
  const Case cases[] = {
      {1, {2026, 12, 16}, 187},  // 31 days of 6, and one
      {1, {2026, 11, 16}, 181}, {1, {2028, 2, 3}, 175},
      {1, {2100, 2, 3}, 169},   {0, {2026, 12, 16}, 97},  // 16 x 6 - 1 + 1 + 1
      {0, {2026, 12, 31}, 168},  // capped at 6 + 6 x 27
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.year * 10000 + c.date.month * 100 + c.date.day);
    Shell& shell = Start(c.competition, "Y", c.date);
    shell.player_record = PlayerRecordOf("ALICE", "12", 0, 1, "", 1);
    ComputePlayAllowance(shell);
    EXPECT_EQ(shell.state.play_limit, c.allowance);
    EXPECT_EQ(shell.play_allowance_text, std::to_string(c.allowance));
    // Computed once per run.
    shell.play_allowance_text = "6";
    ComputePlayAllowance(shell);
    EXPECT_EQ(shell.state.play_limit, c.allowance);
  }
}

TEST_F(PlayerFileTest, GameBeyondTheMonthsAllowanceIsRefusedAndTakenBack) {
  WriteFile(
      FileBytes({PlayerRecordOf("ALICE", "12", 900, 186, "12-15-26", 6)}));
  Shell& shell = Start(1);
  CountPlayerGame(shell);  // the 187th game of the month
  EXPECT_EQ(shell.state.play_limit, 187);
  EXPECT_EQ(shell.state.games_counter, 187);

  script_.TimeOut();
  ScriptFinalLists();
  EXPECT_THROW(CountPlayerGame(shell), ProgramEnd);
  EXPECT_EQ(
      ReadsShowing("You have played the MAXIMUM number of games this month."),
      1);
  const PlayerRecord alice = RecordAt(1);
  EXPECT_EQ(alice.games_this_month(), 187);
  EXPECT_EQ(alice.games_today(), 1);
  EXPECT_EQ(alice.total_score(), 900);
}

TEST_F(PlayerFileTest, MonthlyReset) {
  // Only record 1 tells the month the file was begun in.
  struct Case {
    const char* maintenance;
    int replay;
    const char* first_period;
    bool cleared;
  };
  for (const Case& c : {Case{"Y", 0, "11", true}, Case{"N", 0, "11", false},
                        Case{"Y", 1, "11", false}, Case{"Y", 0, "12", false}}) {
    SCOPED_TRACE(std::string(c.maintenance) + std::to_string(c.replay) +
                 c.first_period);
    WriteFile(
        FileBytes({PlayerRecordOf("BOB", c.first_period, 40, 9, "11-30-26", 2),
                   PlayerRecordOf("ALICE", "11", 500, 30, "11-29-26", 1)}));
    Shell& shell = Start(0, c.maintenance);
    shell.state.games_in_run = c.replay;
    const int64_t before = harness_.clock().NowMs();
    CountPlayerGame(shell);

    const PlayerRecord alice = RecordAt(c.cleared ? 1 : 2);
    EXPECT_EQ(ReadFile().size(), (c.cleared ? 1u : 2u) * PlayerRecord::kSize);
    EXPECT_EQ(alice.player_name(), "ALICE" + std::string(25, ' '));
    EXPECT_EQ(alice.period_month(), c.cleared ? "12" : "11");
    EXPECT_EQ(alice.total_score(), c.cleared ? 0 : 500);
    EXPECT_EQ(alice.games_this_month(), c.cleared ? 1 : 31);
    EXPECT_EQ(harness_.clock().NowMs() - before, c.cleared ? 8000 : 0);
  }
  // The notice as it stood during its pause.
  const platform::Screen& notice = script_.screen();
  EXPECT_EQ(notice.TextAt(11, 24, 36), "Performing Monthly SCORE Maintenance");
  EXPECT_EQ(notice.TextAt(13, 24, 36), "--- Will Only Take A Few Seconds ---");
  EXPECT_EQ(Fg(notice, 11, 24), 14);
  EXPECT_EQ(notice.At(8, 10).ch, 218);
  EXPECT_EQ(notice.At(16, 70).ch, 217);
  EXPECT_EQ(Fg(notice, 8, 10), 9);
}

// A run that goes on into a new month: its later games skip the monthly
// reset in five programs, while Quelpad and Dunze test before every game.
TEST(PlayerFileRunTest, ReplaysSkipTheMonthlyResetWhereTheProgramSaysSo) {
  for (const ProgramParams& params : AllPrograms()) {
    SCOPED_TRACE(params.binary_name);
    ShellHarness harness(params.id);
    harness.WriteConfig();
    const std::string file_name(params.player_file);
    harness.folder().Write(
        file_name,
        FileBytes({PlayerRecordOf("ALICE", "12", 500, 30, "12-31-26", 1)}));
    harness.calendar().Set({2026, 12, 31}, kNoon);
    Shell& shell = harness.NewShell();
    ReadConfigFile(shell);
    BuildMonthLengths(shell);
    shell.current_player = "ALICE";
    EXPECT_EQ(CountPlayerGame(shell), 1);

    harness.calendar().Set({2027, 1, 1}, kNoon);
    EXPECT_EQ(CountPlayerGame(shell), 2);
    PlayerRecord alice;
    alice.Assign(harness.folder().Read(file_name).data());
    EXPECT_EQ(alice.total_score(), params.replay_skips_monthly_reset ? 500 : 0);
  }
}

TEST_F(PlayerFileTest, FailedMonthlyDeleteIsToldOnceAndNeverLoops) {
  const std::string old =
      FileBytes({PlayerRecordOf("ALICE", "11", 500, 30, "11-29-26", 1),
                 PlayerRecordOf("BOB", "11", 40, 9, "11-30-26", 2)});
  WriteFile(old);
  Shell& shell = Start();
  platform::FailNthFileOperation(1);  // the delete
  script_.TimeOut();
  CountPlayerGame(shell);
  EXPECT_EQ(
      ReadsShowing("The player file could not be cleared for the new month."),
      1);
  EXPECT_EQ(ReadsShowing("TOBREK.USR cannot be deleted: Input/output error."),
            1);
  EXPECT_EQ(RecordAt(1).games_this_month(), 31);
  EXPECT_EQ(ReadFile().substr(133), old.substr(133));

  // The next game of the run tries no reset: no notice, no message.
  const int64_t before = harness_.clock().NowMs();
  CountPlayerGame(shell);
  EXPECT_EQ(harness_.clock().NowMs(), before);
  EXPECT_EQ(RecordAt(1).games_this_month(), 32);
}

TEST_F(PlayerFileTest, EndOfMonthLockFollowsTheGregorianCalendar) {
  struct Case {
    LocalDate date;
    double seconds;
    int locked;
  };
  const Case cases[] = {
      {{2026, 12, 31}, 85199, 0}, {{2026, 12, 31}, 85200, 1},
      {{2026, 12, 30}, 86000, 0}, {{2024, 2, 28}, 85200, 0},
      {{2024, 2, 29}, 85200, 1},  {{2028, 2, 28}, 85200, 0},
      {{2028, 2, 29}, 85200, 1},  {{2100, 2, 28}, 85200, 1},
      {{2026, 4, 30}, 86399, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.year * 10000 + c.date.month * 100 + c.date.day);
    Shell& shell = Start(1, "Y", c.date, c.seconds);
    if (c.locked) script_.Enter();
    EXPECT_EQ(IsEndOfMonthLock(shell), c.locked);
    EXPECT_EQ(script_.steps_left(), 0u);
  }
  const platform::Screen& box = script_.screens_at_reads().back();
  EXPECT_TRUE(ScreenHas(box, "End of Month Notice!!"));
  EXPECT_TRUE(ScreenHas(box, "You may play again AFTER Midnight."));
  EXPECT_FALSE(ScreenHas(box, "\\n"));
}

TEST_F(PlayerFileTest, LockEndsTheRunOnlyWhileCompeting) {
  Shell& outside = Start(0, "Y", {2026, 12, 31}, 85500);
  CountPlayerGame(outside);
  EXPECT_EQ(RecordAt(1).games_today(), 1);

  WriteFile("");
  Shell& competing = Start(1, "Y", {2026, 12, 31}, 85500);
  script_.Enter();
  EXPECT_THROW(CountPlayerGame(competing), ProgramEnd);
  EXPECT_EQ(ReadFile(), "");
}

TEST_F(PlayerFileTest, OddFilesAreReadWithoutHarm) {
  std::string garbage;
  for (int i = 0; i < 1000; ++i) garbage.push_back(static_cast<char>(i * 37));
  const std::string two =
      FileBytes({PlayerRecordOf("\x01\x1b[2J", "12", 1, 1, "12-16-26", 1),
                 PlayerRecordOf("\xff\xfe ALICE", "12", 2, 1, "12-16-26", 1)});
  const std::string tail(50, '\x5A');
  struct Case {
    const char* what;
    std::string before;
    int alice;    // her record number afterwards
    size_t kept;  // leading bytes left as they were
    size_t size_after;
  };
  // A new record goes where a part record at the end began; the part's
  // bytes follow it.
  const Case cases[] = {
      {"empty", "", 1, 0, 133},
      {"one byte short", std::string(132, 'x'), 1, 0, 133 + 132},
      {"records and a tail", two + tail, 3, two.size(), 3 * 133 + 50},
      {"garbage", garbage, 8, 7 * 133, 8 * 133 + 69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.before);
    Shell& shell = Start(0, "N");
    CountPlayerGame(shell);
    const std::string after = ReadFile();
    EXPECT_EQ(after.size(), c.size_after);
    EXPECT_EQ(after.substr(0, c.kept), c.before.substr(0, c.kept));
    EXPECT_EQ(after.substr(c.kept + 133), c.before.substr(c.kept));
    EXPECT_EQ(RecordAt(c.alice).player_name(), "ALICE" + std::string(25, ' '));
    EXPECT_EQ(shell.state.player_record_number, c.alice);
  }
}

TEST_F(PlayerFileTest, UpdateKeepsATrailingPartRecord) {
  const std::string tail(50, '\x5A');
  WriteFile(FileBytes({PlayerRecordOf("BOB", "12", 1, 1, "12-16-26", 1),
                       PlayerRecordOf("ALICE", "12", 2, 1, "12-16-26", 1)}) +
            tail);
  Shell& shell = Start();
  CountPlayerGame(shell);
  const std::string after = ReadFile();
  ASSERT_EQ(after.size(), 2 * 133 + tail.size());
  EXPECT_EQ(after.substr(2 * 133), tail);
  EXPECT_EQ(RecordAt(2).games_today(), 2);
}

TEST_F(PlayerFileTest, FailingSaveKeepsTheFileAndTellsThePlayer) {
  const std::string old =
      FileBytes({PlayerRecordOf("ALICE", "12", 300, 4, "12-16-26", 2)});
  // The write, the flush and the rename of the replacement.
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    WriteFile(old);
    Shell& shell = Start();
    platform::FailNthFileOperation(step);
    script_.TimeOut();
    CountPlayerGame(shell);
    platform::FailNthFileOperation(0);
    EXPECT_EQ(ReadFile(), old);
    EXPECT_TRUE(ScreenHas(script_.screens_at_reads().back(),
                          "The player file could not be written!"));
    EXPECT_TRUE(ScreenHas(script_.screens_at_reads().back(),
                          "TOBREK.USR cannot be written: Input/output error."));
    // The game still runs with the player's points.
    EXPECT_EQ(shell.state.player_total, 300);
    size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(harness_.folder().path())) {
      files += entry.is_regular_file() ? 1 : 0;
    }
    // The configuration, the player file and the lock of its updates.
    EXPECT_EQ(files, 3u);
  }
}

// A player file that may not grow (a file size limit, as a full disk would
// refuse it): the count of a new player's first game and a game's points at
// its end are each refused with the cause in the system's words, and the
// file on disk stays whole as it was, with no temporary file beside it.
TEST_F(PlayerFileTest, AFileSizeLimitIsToldByItsCauseAndLosesNothing) {
  std::vector<PlayerRecord> records;
  for (int i = 0; i < 10; ++i) {
    records.push_back(PlayerRecordOf("PLAYER" + std::to_string(i), "12",
                                     100 + i, 3, "12-15-26", 1));
  }
  records.push_back(PlayerRecordOf("ALICE", "12", 300, 4, "12-16-26", 2));
  const std::string old = FileBytes(records);
  WriteFile(old);
  Shell& shell = Start();
  auto count_and_credit = [&] {
    auto told = [&](const char* what) {
      ASSERT_FALSE(script_.screens_at_reads().empty());
      const platform::Screen& shown = script_.screens_at_reads().back();
      EXPECT_TRUE(ScreenHas(shown, what));
      EXPECT_TRUE(
          ScreenHas(shown, "TOBREK.USR cannot be written: File too large."));
    };
    shell.current_player = "NEWCOMER";
    script_.TimeOut();
    CountPlayerGame(shell);
    told("The player file could not be written!");
    shell.current_player = "ALICE";
    script_.TimeOut();
    UpdateScoreTable(shell, 50);
    told("The points are kept and stored with the next game's.");
    EXPECT_EQ(script_.steps_left(), 0u);
  };
  EXPECT_TRUE(
      testing_support::RunUnderFileSizeLimit(old.size() - 1, count_and_credit));
  EXPECT_EQ(ReadFile(), old);
  size_t files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(harness_.folder().path())) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  // The configuration, the player file and the lock of its updates.
  EXPECT_EQ(files, 3u);
}

// A link or a device in the player file's place is never read, listed or
// written through; the player is told which file is at fault. A file the
// user made read-only is not written either.
TEST_F(PlayerFileTest, APlayerFileThatIsNotAPlainWritableFileIsLeftAlone) {
  namespace fs = std::filesystem;
  const std::string name(harness_.params().player_file);
  const std::string path = harness_.folder().path() + name;
  const std::string secret = harness_.folder().Write(
      "secret", FileBytes({PlayerRecordOf("ROOT", "12", 1, 1, "12-16-26", 1)}));
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* message;
    const char* line;
  };
  const Case cases[] = {
      {"link to a private file", [&] { fs::create_symlink(secret, path); },
       "The player file could not be read!", " is a link, not a plain file."},
      {"link to a device", [&] { fs::create_symlink("/dev/null", path); },
       "The player file could not be read!", " is a link, not a plain file."},
      {"read-only file",
       [&] {
         WriteFile(
             FileBytes({PlayerRecordOf("ALICE", "12", 5, 1, "12-16-26", 1)}));
         fs::permissions(path, fs::perms::owner_read);
       },
       "The player file could not be written!",
       " cannot be written: Permission denied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(path);
    c.make();
    const std::string before = fs::is_symlink(path) ? "" : ReadFile();
    Shell& shell = Start();
    script_.TimeOut();
    CountPlayerGame(shell);
    const platform::Screen& shown = script_.screens_at_reads().back();
    EXPECT_TRUE(ScreenHas(shown, c.message));
    EXPECT_TRUE(ScreenHas(shown, name + c.line));
    if (before.empty()) {
      EXPECT_TRUE(fs::is_symlink(path));
    } else {
      EXPECT_EQ(ReadFile(), before);
    }
  }
  EXPECT_EQ(harness_.folder().Read("secret"),
            FileBytes({PlayerRecordOf("ROOT", "12", 1, 1, "12-16-26", 1)}));
  struct stat st {};
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Anything but a plain file at the lock file that copies in one folder take
// turns at stops every update of the shared files: the count of a game, its
// points, the standings and the deletion of the player file are each
// refused, and the player is told which file is at fault. Nothing is written
// unlocked, and nothing is followed.
TEST_F(PlayerFileTest, ALockFileThatIsNotAPlainFileStopsEveryUpdateByName) {
  namespace fs = std::filesystem;
  const std::string lock_name =
      std::string(harness_.params().short_name) + ".LCK";
  const std::string lock_path = harness_.folder().path() + lock_name;
  const std::string secret = harness_.folder().Write("secret", "private");
  const std::string old =
      FileBytes({PlayerRecordOf("ALICE", "12", 300, 4, "12-16-26", 2)});
  for (const testing_support::PlantedKind& kind :
       testing_support::kPlantedKinds) {
    SCOPED_TRACE(kind.name);
    fs::remove(lock_path);
    if (!testing_support::Plant(kind, lock_path, secret)) continue;
    WriteFile(old);
    Shell& shell = Start();
    const std::string refusal =
        lock_name + " is " + kind.is + ", not a plain file.";
    const int told_before = ReadsShowing(refusal);
    for (int i = 0; i < 4; ++i) script_.TimeOut();
    CountPlayerGame(shell);
    UpdateScoreTable(shell, 50);
    UpdateStandingsFile(shell);
    EXPECT_FALSE(DeletePlayerFile(shell));
    EXPECT_EQ(script_.steps_left(), 0u);
    EXPECT_EQ(ReadsShowing(refusal) - told_before, 4);
    EXPECT_EQ(ReadFile(), old);
    EXPECT_FALSE(fs::exists(StandingsFilePath(shell)));
    EXPECT_FALSE(fs::exists(lock_path + "-made-through-link"));
    // The game goes on with the points on file.
    EXPECT_EQ(shell.state.player_total, 300);
  }
  EXPECT_EQ(harness_.folder().Read("secret"), "private");
}

// Returns a figure of this process's memory from /proc/self/status, in KB.
long MemoryFigureKb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    long value = 0;
    if (key == name + ":" && status >> value) return value;
  }
  return -1;
}

// A player file of 3 GB (sparse) under a memory limit of 1 GB is refused
// with the message of an unreadable file, quickly and in little memory, and
// left as it is. The run is in a child process, which measures how far its
// peak of resident memory rises above what it had from the tests.
TEST_F(PlayerFileTest, AHugePlayerFileIsRefusedWithoutExhaustingTheMemory) {
  const std::string path =
      harness_.folder().path() + std::string(harness_.params().player_file);
  const off_t size = off_t{3} << 30;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, size), 0);
  close(fd);
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    const long before_kb = MemoryFigureKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts anew
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves far more address space than this for its
    // own bookkeeping, so the limit is left to the figures below there.
    const rlimit limit{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
    Shell& shell = Start();
    script_.TimeOut();
    CountPlayerGame(shell);
    const long grown_kb = MemoryFigureKb("VmHWM") - before_kb;
    [[maybe_unused]] ssize_t n = write(report[1], &grown_kb, sizeof grown_kb);
    _exit(ScreenHas(script_.screens_at_reads().back(),
                    "The player file could not be read!")
              ? 0
              : 1);
  }
  close(report[1]);
  long grown_kb = -1;
  const bool reported =
      read(report[0], &grown_kb, sizeof grown_kb) == sizeof grown_kb;
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LT(took, std::chrono::seconds(2));
  ASSERT_TRUE(reported);
  EXPECT_LT(grown_kb, 64 * 1024) << "KB more at the peak";
  EXPECT_EQ(std::filesystem::file_size(path), static_cast<uintmax_t>(size));
}

// Two copies of the program on one folder (two users of one installation)
// log in new players and store their points at the same moments, over and
// over: every record of both is kept, with its count and points.
TEST_F(PlayerFileTest, TwoCopiesUpdatingAtOnceLoseNoRecord) {
  constexpr int kCopies = 2;
  constexpr int kPlayers = 30;
  Start(0, "N");
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      char ignored;
      [[maybe_unused]] ssize_t n = read(go[0], &ignored, 1);  // both at once
      for (int i = 0; i < kPlayers; ++i) {
        Shell& shell = Start(0, "N");
        shell.current_player =
            "COPY" + std::to_string(copy) + " PLAYER" + std::to_string(i);
        CountPlayerGame(shell);
        UpdateScoreTable(shell, 100 * copy + i);
      }
      _exit(HasFailure() ? 1 : 0);
    }
    copies.push_back(child);
  }
  close(go[0]);
  close(go[1]);
  for (pid_t child : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string bytes = ReadFile();
  ASSERT_EQ(bytes.size(), kCopies * kPlayers * PlayerRecord::kSize);
  std::map<std::string, PlayerRecord> by_name;
  for (int number = 1; number <= kCopies * kPlayers; ++number) {
    const PlayerRecord record = RecordAt(number);
    by_name[NameKey(record.player_name())] = record;
  }
  for (int copy = 0; copy < kCopies; ++copy) {
    for (int i = 0; i < kPlayers; ++i) {
      const std::string name =
          "COPY" + std::to_string(copy) + " PLAYER" + std::to_string(i);
      ASSERT_EQ(by_name.count(name), 1u) << name;
      EXPECT_EQ(by_name[name].total_score(), 100 * copy + i) << name;
      EXPECT_EQ(by_name[name].games_today(), 1) << name;
    }
  }
}

TEST_F(PlayerFileTest, DatesAsTheRecordsHoldThem) {
  Shell& shell = Start(0, "Y", {2009, 3, 7});
  EXPECT_EQ(TodayText(shell), "03-07-09");
  EXPECT_EQ(CurrentMonthText(shell), "03");
}

}  // namespace
}  // namespace shell
