#include "shell/player_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "platform/termination.h"
#include "shell/score_table.h"
#include "shell/screen_primitives.h"
#include "shell/shared_files_lock.h"
#include "shell/startup.h"

namespace shell {
namespace {

// No game may begin on the last day of a month from 23:40 on while
// competing, so that none runs over into the next month.
constexpr double kLockSeconds = 85200;

// Returns the two digits of one month's length in a 24-digit table.
int MonthLength(const std::string& lengths, int month) {
  return NumericValue(lengths.substr((std::clamp(month, 1, 12) - 1) * 2, 2));
}

std::string TwoDigits(int value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02d", ((value % 100) + 100) % 100);
  return text;
}

// The record's counts are 16-bit: they stop at the ends of that range
// rather than wrap round.
int16_t Raised(int16_t value) {
  return value == INT16_MAX ? value : static_cast<int16_t>(value + 1);
}
int16_t Lowered(int16_t value) {
  return value == INT16_MIN ? value : static_cast<int16_t>(value - 1);
}

// Holds a 16-bit play limit within its range.
int Clamped16(long value) {
  return static_cast<int>(std::clamp<long>(value, INT16_MIN, INT16_MAX));
}

// A stored total that is not a number counts as none, so the game never
// carries it on into the file.
double UsableTotal(const PlayerRecord& record) {
  const double total = record.total_score();
  return std::isnan(total) ? 0 : total;
}

// Ends the run for a game beyond the play limits.
[[noreturn]] void RefuseGame(Shell& shell) {
  ShowPlayLimitMessage(shell);
  ShowFinalScoresAndExit(shell);
}

// Scans the file for the current player: the record number, 0 when the
// player has none, or -1 when the monthly reset cleared the file.
int FindPlayer(Shell& shell, const RecordFile<PlayerRecord>& file) {
  const std::string key = NameKey(shell.current_player);
  for (int i = 1; i <= file.count(); ++i) {
    ReadPlayerRecord(shell, file, i);
    if (i == 1 && PerformScoreMaintenance(shell)) return -1;
    if (NameKey(shell.player_record.player_name()) == key) return i;
  }
  return 0;
}

// How a game is counted in the player's record.
enum class Count { kNewRecord, kSameDay, kNewDay, kRefused };

// Decides how the game counts in the player's record as it stands (none
// when not `found`).
Count CountFor(Shell& shell, const PlayerRecord& record, bool found) {
  if (!found) return Count::kNewRecord;
  ProgramState& state = shell.state;
  const bool played_today = record.last_played() == TodayText(shell);
  if (played_today && record.games_today() < state.play_limit) {
    return Count::kSameDay;
  }
  if (played_today && shell.competing()) {
    // The day's count has reached the limit: the run's allowance may not
    // have been computed yet, so it gets one more look.
    if (state.allowance_retried == 0) {
      ComputePlayAllowance(shell);
      if (state.play_limit > record.games_today()) {
        state.allowance_retried = 1;
        return Count::kSameDay;
      }
    }
    return Count::kRefused;
  }
  // A new day, or a day's count past the limit outside competition mode:
  // the day's count starts again.
  return Count::kNewDay;
}

// Counts the game in `record` as `count` says. Only the counters and the
// date change: the total stays as the record holds it.
void ApplyCount(Shell& shell, Count count, PlayerRecord& record) {
  switch (count) {
    case Count::kNewRecord:
      // Made in the shared buffer, so that its unread bytes are those of the
      // record read last.
      BuildNewRecord(shell, shell.current_player);
      record = shell.player_record;
      break;
    case Count::kSameDay:
      record.set_games_today(Raised(record.games_today()));
      record.set_games_this_month(Raised(record.games_this_month()));
      break;
    case Count::kNewDay:
      record.set_games_this_month(Raised(record.games_this_month()));
      record.set_last_played(TodayText(shell));
      record.set_games_today(1);
      break;
    case Count::kRefused:
      break;
  }
}

// Why a counted game is refused in competition mode, if it is: the day's
// count beyond the allowance, or the month's (whose counts are taken back).
enum class Limit { kNone, kDay, kMonth };

// Tests the counted record against the competition's allowance, taking back
// the counts of a game beyond the month's.
Limit LimitPassed(Shell& shell, Count count, PlayerRecord& record) {
  if (!shell.competing() || count == Count::kRefused) return Limit::kNone;
  // While competing the allowance depends on the month alone, so it is
  // known before the record is settled.
  ComputePlayAllowance(shell);
  if (count != Count::kNewRecord &&
      record.games_today() > shell.state.play_limit) {
    return Limit::kDay;
  }
  return EnforceMonthlyPlayLimit(shell, record) ? Limit::kMonth : Limit::kNone;
}

// Counts the game for the current player on the record as it stands in the
// file under the lock, so that what another copy stored for the player since
// the scan (points above all) is kept; a game beyond the month's allowance
// is taken back in the same turn, so that no other copy's change (a reset, a
// game of the same name) comes between the count and the take-back. Where
// no count is made under the lock (the file could not be read, the lock not
// taken) the game is counted in memory on the record the scan found, if
// `found`. The shared buffer and the player's total then hold the counted
// record.
void CountGame(Shell& shell, bool found, bool readable) {
  ProgramState& state = shell.state;
  std::optional<Count> count;
  Limit limit = Limit::kNone;
  PlayerRecord counted;
  const auto apply = [&](PlayerRecord& record, bool on_file) {
    count = CountFor(shell, record, on_file);
    ApplyCount(shell, *count, record);
    limit = LimitPassed(shell, *count, record);
    counted = record;
    return *count != Count::kRefused;
  };
  // What is on disk is never replaced when the scan could not read it (the
  // player was told then).
  if (readable) {
    const int number = UpdatePlayerRecord(shell, shell.current_player, apply);
    if (number > 0) state.player_record_number = number;
  }
  if (!count) {
    PlayerRecord record = shell.player_record;
    apply(record, found);
  }
  shell.player_record = counted;
  state.player_total = UsableTotal(counted);
  if (*count == Count::kRefused || limit != Limit::kNone) RefuseGame(shell);
  ComputePlayAllowance(shell);
}

}  // namespace

std::string PointsLostToTheLock(const Shell& shell, std::string_view name,
                                double points) {
  return SetScreenTextNumber(points, 0) + " points for " + TrimRight(name) +
         " were not stored in " + platform::BaseName(PlayerFilePath(shell)) +
         ": another copy held " +
         platform::BaseName(SharedFilesLockPath(shell)) +
         " until the program ended.";
}

void StoreDecidedPoints(const Shell& shell, std::string_view name,
                        const std::vector<double>& games,
                        const std::function<void(int grace_ms)>& store) {
  const bool decided = std::any_of(games.begin(), games.end(),
                                   [](double points) { return points != 0; });
  try {
    store(decided ? kDecidedPointsGraceMs : 0);
  } catch (platform::Terminated& terminated) {
    if (decided) {
      double sum = 0;
      for (double points : games) sum += points;
      platform::NoteUnfinished(terminated,
                               PointsLostToTheLock(shell, name, sum));
    }
    throw;
  }
}

void ReportPlayerFileNotWritten(Shell& shell, const std::string& why) {
  ShowMessageScreen(shell,
                    {.line1 = "The player file could not be written!",
                     .line2 = "The scores on file stay as they were.",
                     .line3 = why},
                    0);
}

void ReportPlayerFileNotRead(Shell& shell, const std::string& consequence) {
  ShowMessageScreen(
      shell,
      {.line1 = "The player file could not be read!",
       .line2 = consequence,
       .line3 = platform::UnreadableFileProblem(
           PlayerFilePath(shell), RecordFile<PlayerRecord>::kMaxBytes)},
      0);
}

bool DeletePlayerFile(Shell& shell) {
  const platform::WriteResult removed = UpdateSharedFiles(
      shell, [&shell] { return platform::RemoveFile(PlayerFilePath(shell)); });
  if (removed) return true;
  ShowMessageScreen(shell,
                    {.line1 = "The player file could not be deleted!",
                     .line2 = "The scores stay as they were.",
                     .line3 = removed.problem},
                    0);
  return false;
}

std::string PlayerFilePath(const Shell& shell) {
  return shell.DataPath(shell.params.player_file);
}

bool OpenPlayerFile(Shell& shell, RecordFile<PlayerRecord>& file) {
  const std::string path = PlayerFilePath(shell);
  // A read-only folder keeps no file; it then reads as empty.
  platform::CreateFileIfMissing(path);
  return file.Load(path);
}

void BuildNewRecord(Shell& shell, std::string_view name) {
  PlayerRecord& record = shell.player_record;
  record.set_period_month(CurrentMonthText(shell));
  record.set_player_name(name);
  record.set_total_score(0);
  record.set_games_this_month(1);
  record.set_last_played(TodayText(shell));
  record.set_games_today(1);
  record.set_record_flag('Y');
}

void ReadPlayerRecord(Shell& shell, const RecordFile<PlayerRecord>& file,
                      int number) {
  shell.player_record = file.Read(number);
}

void WritePlayerRecord(Shell& shell, RecordFile<PlayerRecord>& file,
                       int number) {
  file.Write(number, shell.player_record);
}

std::string SharedFilesLockPath(const Shell& shell) {
  return shell.DataPath(std::string(shell.params.short_name) + ".LCK");
}

bool UpdatePlayerFile(
    Shell& shell,
    const std::function<bool(RecordFile<PlayerRecord>& file)>& change,
    int termination_grace_ms) {
  bool written = false;
  const platform::WriteResult saved = UpdateSharedFiles(
      shell,
      [&]() -> platform::WriteResult {
        RecordFile<PlayerRecord> file;
        if (!OpenPlayerFile(shell, file) || !change(file)) return {};
        platform::WriteResult result = file.Save(PlayerFilePath(shell));
        written = static_cast<bool>(result);
        return result;
      },
      termination_grace_ms);
  if (!saved) ReportPlayerFileNotWritten(shell, saved.problem);
  return written;
}

int UpdatePlayerRecord(
    Shell& shell, std::string_view name,
    const std::function<bool(PlayerRecord& record, bool found)>& change) {
  int number = 0;
  const bool written =
      UpdatePlayerFile(shell, [&](RecordFile<PlayerRecord>& file) {
        const std::string key = NameKey(name);
        number = 0;
        for (int i = 1; i <= file.count() && number == 0; ++i) {
          if (NameKey(file.Read(i).player_name()) == key) number = i;
        }
        const bool found = number > 0;
        if (!found) number = file.count() + 1;
        PlayerRecord record = file.Read(number);
        if (!change(record, found)) return false;
        file.Write(number, record);
        return true;
      });
  return written ? number : 0;
}

int CountPlayerGame(Shell& shell) {
  ProgramState& state = shell.state;
  const bool competing = shell.competing();
  RecordFile<PlayerRecord> file;
  bool readable = true;
  int found = -1;
  while (found < 0) {
    if (competing && IsEndOfMonthLock(shell) == 1) EndProgram(shell);
    readable = OpenPlayerFile(shell, file);
    if (!readable) {
      ReportPlayerFileNotRead(shell,
                              "This game is played, but it is not counted.");
    }
    found = FindPlayer(shell, file);
  }

  state.player_record_number = found > 0 ? found : file.count() + 1;
  CountGame(shell, found > 0, readable);

  if (competing) {
    state.games_counter = shell.player_record.games_this_month();
  } else {
    state.games_counter = shell.player_record.games_today();
  }
  return ++state.games_in_run;
}

bool PerformScoreMaintenance(Shell& shell) {
  ProgramState& state = shell.state;
  const bool replay = state.games_in_run > 0;
  if (state.maintenance_switch == "N" ||
      shell.player_record.period_month() == CurrentMonthText(shell) ||
      (replay && shell.params.replay_skips_monthly_reset)) {
    return false;
  }
  ShowScoreMaintenanceNotice(shell);
  // Another copy may have cleared the file and begun the new month since
  // it was read: then that month's records stay.
  const platform::WriteResult cleared =
      UpdateSharedFiles(shell, [&shell]() -> platform::WriteResult {
        RecordFile<PlayerRecord> file;
        const bool renewed =
            file.Load(PlayerFilePath(shell)) && file.count() >= 1 &&
            file.Read(1).period_month() == CurrentMonthText(shell);
        if (renewed) return {};
        return platform::RemoveFile(PlayerFilePath(shell));
      });
  if (cleared) return true;
  // The old month would be met again at every scan: the reset is off for
  // the rest of this run, and the player hears of it once.
  state.maintenance_switch = "N";
  ShowMessageScreen(
      shell,
      {.line1 = "The player file could not be cleared for the new month.",
       .line2 = "Scores carry on from last month.",
       .line3 = cleared.problem},
      0);
  return false;
}

void ComputePlayAllowance(Shell& shell) {
  ProgramState& state = shell.state;
  if (state.allowance_computed == 1) return;
  state.allowance_computed = 1;
  if (shell.competing()) {
    const platform::LocalDate today = shell.calendar().Today();
    std::string lengths = state.month_lengths;
    if (lengths.size() < 24) lengths = MonthLengthsFor(today.year);
    const int per_day = NumericValue(shell.play_allowance_text);
    const int days = MonthLength(lengths, today.month);
    state.play_limit = Clamped16(static_cast<long>(days) * per_day + 1);
    shell.play_allowance_text = std::to_string(state.play_limit);
    return;
  }
  const PlayerRecord& record = shell.player_record;
  const long per_day = state.play_limit;
  const long cap = per_day + per_day * state.spread_factor;
  const long spread = shell.calendar().Today().day * per_day -
                      record.games_this_month() + 1 + record.games_today();
  state.play_limit = Clamped16(std::min(spread, cap));
  shell.play_allowance_text = std::to_string(state.play_limit);
}

bool EnforceMonthlyPlayLimit(Shell& shell, PlayerRecord& counted) {
  if (counted.games_this_month() <= shell.state.play_limit) return false;
  // The refused game is not counted: its counts are taken back, and the
  // total stays.
  counted.set_games_today(Lowered(counted.games_today()));
  counted.set_games_this_month(Lowered(counted.games_this_month()));
  return true;
}

int IsEndOfMonthLock(Shell& shell) {
  const platform::LocalDate today = shell.calendar().Today();
  const int last_day = MonthLength(MonthLengthsFor(today.year), today.month);
  if (today.day != last_day ||
      shell.calendar().SecondsSinceMidnight() < kLockSeconds) {
    return 0;
  }
  const char* const notice =
      "This game is participating  in the Morvane HOME Software QUILLOX "
      "competition.\\n\\nTo ensure that you do not play any games on the last "
      "day of the month that \\nwill extend over Midnight, we do not allow "
      "games to begin on or after 11:40 PM\\n\\nYou may play again AFTER "
      "Midnight. Thank you for your understanding!";
  platform::ConsoleMessageBox(shell.console, notice, platform::kStopBox,
                              "End of Month Notice!!",
                              platform::MessageIcon::kShield);
  return 1;
}

void ShowScoreMaintenanceNotice(Shell& shell) {
  ShowPopupBox(shell, PopupBand{8, 16, 10, 59}, PopupFrame{8, 10, 16, 70, 9},
               {{11, 24, "Performing Monthly SCORE Maintenance", 14, {}},
                {13, 24, "--- Will Only Take A Few Seconds ---", 14, {}}},
               8000);
}

void ShowPlayLimitMessage(Shell& shell) {
  ShowMessageScreen(
      shell,
      {.line1 = "You have played the MAXIMUM number of games this month.",
       .line2 = "You can play again next month!"},
      0);
}

std::string TodayText(Shell& shell) {
  const platform::LocalDate today = shell.calendar().Today();
  return TwoDigits(today.month) + "-" + TwoDigits(today.day) + "-" +
         TwoDigits(today.year);
}

std::string CurrentMonthText(Shell& shell) {
  return TwoDigits(shell.calendar().Today().month);
}

}  // namespace shell
