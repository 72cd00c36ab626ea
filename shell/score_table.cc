#include "shell/score_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/safe_write.h"
#include "platform/screen.h"
#include "shell/hot_input.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/screen_primitives.h"
#include "shell/shared_files_lock.h"
#include "shell/standings.h"

namespace shell {
namespace {

constexpr int kNameWidth = 30;
constexpr int kDateWidth = 8;
constexpr int kScoreFieldWidth = 7;
constexpr int kListColumn = 13;
constexpr int kListColour = 11;
// The header leaves the list to start on the row after this one.
constexpr int kFirstListRow = 6;
constexpr int kLastListRow = 19;
// A total as the table counts it. A damaged file may hold a total that is
// not a number or lies below 0; it counts as 0, so it can neither upset the
// sort nor show as garbage, and is never written back as a new total.
double UsableTotal(double total) {
  return std::isnan(total) || total < 0 ? 0 : total;
}

// Returns a total with points added, never below 0; points that are not a
// number add nothing.
double AddedTotal(double total, double points) {
  return UsableTotal(UsableTotal(total) + (std::isnan(points) ? 0 : points));
}

// Returns a total with each game's points added in turn, as each game would
// have added them had it been stored at once: a loss stops at 0 and the next
// win counts from there.
double AddedTotal(double total, const std::vector<double>& games) {
  total = UsableTotal(total);
  for (double points : games) total = AddedTotal(total, points);
  return total;
}

// Both credits add points to the total as the file holds it under the lock,
// never a total read before it, so that a restore or another copy's points
// for the same name made meanwhile are kept. They differ in what the player
// is shown when the file cannot be written: the stored total for points
// added, the running total its game keeps for one stored.
enum class Credit { kAddPointsDelta, kStorePlayerTotal };

// What the player is told became of points that did not reach the player
// file.
constexpr char kPointsKept[] =
    "The points are kept and stored with the next game's.";
constexpr char kPointsLostAtTheEnd[] =
    "The points not stored are lost as the program ends.";
constexpr char kPointsGone[] = "This game's points were not stored.";

// Tells the player that this game's points did not reach the player file,
// what became of them, and `why` (a sentence naming the file at fault, or
// empty text).
void ReportPointsNotStored(Shell& shell, const char* problem,
                           const char* outcome, const std::string& why) {
  ShowMessageScreen(shell, {.line1 = problem, .line2 = outcome, .line3 = why},
                    30);
}

// Rebuilds the table from the player file, crediting the current player with
// `games` (each game's points, in the order played) unless the rebuild is
// list-only. Returns whether nothing was left unsaved.
bool RebuildScoreTable(Shell& shell, Credit credit, ScoreUpdate update,
                       const std::vector<double>& games = {}) {
  ProgramState& state = shell.state;
  const bool crediting = update != ScoreUpdate::kListOnly;
  const char* const unstored_outcome =
      update == ScoreUpdate::kFinalStore ? kPointsLostAtTheEnd : kPointsKept;
  const double running_total = state.player_total;
  const std::string path = PlayerFilePath(shell);
  state.player_record_count = 0;

  // With nobody logged in no record is the current player's, not even one
  // whose name is blank.
  const std::string player_key =
      crediting ? NameKey(shell.current_player) : std::string();
  const std::string skipped_key = NameKey(shell.params.standings_name);
  RecordFile<PlayerRecord> file;
  bool readable = true;
  // The records as they were before this call's change, to undo it in
  // memory when the file cannot be written.
  std::vector<std::pair<int, PlayerRecord>> originals;
  // Reads the file and fills the table, crediting the current player's
  // record; `save` writes the credit back.
  auto rebuild = [&](bool save) -> platform::WriteResult {
    readable = file.Load(path);
    if (!readable) return {};
    const int count = file.count();
    state.player_record_count = count;
    // Entries are refilled in place, so their texts reuse the storage of the
    // last rebuild.
    state.score_table.resize(count);
    for (int number = 1; number <= count; ++number) {
      PlayerRecord record = file.Read(number);
      const std::string key = NameKey(record.player_name());
      ScoreEntry& entry = state.score_table[number - 1];
      if (key == skipped_key) {
        entry = ScoreEntry{};
        continue;
      }
      if (!player_key.empty() && key == player_key) {
        originals.emplace_back(number, record);
        const double total = AddedTotal(record.total_score(), games);
        record.set_total_score(total);
        state.player_total = total;
        file.Write(number, record);
      }
      entry.name.assign(record.player_name());
      entry.score = UsableTotal(record.total_score());
      entry.date.assign(record.last_played());
    }
    if (!save || originals.empty()) return {};
    return file.Save(path);
  };
  // A credit is one locked update of the file as it is now; the player's
  // record is found in it by name. Without the lock nothing is written, as
  // another copy could be updating the file meanwhile, and the table shows
  // the file as it is.
  std::string why;
  bool locked = false;
  if (crediting) {
    StoreDecidedPoints(shell, shell.current_player, games, [&](int grace_ms) {
      why = UpdateSharedFiles(
                shell,
                [&] {
                  locked = true;
                  return rebuild(true);
                },
                grace_ms)
                .problem;
    });
  }
  if (!locked) rebuild(false);
  if (!readable) {
    state.score_table.clear();
    if (crediting) {
      ReportPointsNotStored(shell, "The player file could not be read!",
                            unstored_outcome,
                            platform::UnreadableFileProblem(
                                path, RecordFile<PlayerRecord>::kMaxBytes));
    }
    return !crediting;
  }
  const int count = file.count();

  // A credit for a record that is gone (another copy's Reset ALL Scores or
  // monthly clearing removed it since the game was counted) has nowhere to
  // go: the points go with the scores cleared, and the player is told.
  const bool record_gone = originals.empty() && !player_key.empty() &&
                           player_key != skipped_key &&
                           AddedTotal(0, games) != 0;
  const bool stored = originals.empty() || why.empty();
  if (!stored) {
    // The table shows what the file still holds.
    for (const auto& [number, record] : originals) {
      file.Write(number, record);
      state.score_table[number - 1].score = UsableTotal(record.total_score());
      state.player_total = credit == Credit::kAddPointsDelta
                               ? UsableTotal(record.total_score())
                               : running_total;
    }
  }
  // The shared buffer holds the record read last.
  if (count > 0) shell.player_record = file.Read(count);

  SortScoreTable(state.score_table);
  if (!stored) {
    ReportPointsNotStored(shell, "The player file could not be written!",
                          unstored_outcome, why);
  } else if (record_gone) {
    ReportPointsNotStored(shell, "Your record is missing from the player file!",
                          kPointsGone, "");
  }
  return stored;
}

// Returns the number's text: whole numbers without decimals, others with at
// most two, "-" before a negative number.
std::string NumberText(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // The widest double in this form: 309 digits, a sign, a point and two
  // decimals.
  char buffer[320];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// Returns a score right-aligned in its list field. A total too wide for the
// field (only a damaged file holds one) is shortened to fit, so the date
// behind it stays in its column.
std::string ScoreField(double score) {
  const std::string text = NumberTextWithin(score, kScoreFieldWidth);
  return std::string(kScoreFieldWidth - text.size(), ' ') + text;
}

// Returns one line of the top-players list.
std::string ListLine(const ScoreEntry& entry, const TopPlayersLayout& layout) {
  std::string name = entry.name;
  name.resize(kNameWidth, ' ');
  std::string date = entry.date;
  date.resize(kDateWidth, ' ');
  return name + "  " + ScoreField(entry.score) +
         std::string(layout.blanks_before_date, ' ') + date;
}

void PrintLine(Shell& shell, int row, int col, std::string_view text, int fg) {
  PrintTextAt(shell, row, col, text, fg, 0);
}

// Credits the points pending, which stay pending when they cannot be stored.
void StorePendingPoints(Shell& shell, Credit credit, ScoreUpdate update) {
  if (update == ScoreUpdate::kListOnly) {
    RebuildScoreTable(shell, credit, update);
    return;
  }
  std::vector<double>& pending = shell.state.pending_points;
  if (RebuildScoreTable(shell, credit, update, pending)) pending.clear();
}

// Keeps a game's points for the next store; points that are not a number
// count as none.
void AddPending(Shell& shell, double points) {
  if (!std::isnan(points)) shell.state.pending_points.push_back(points);
}

}  // namespace

void UpdateScoreTable(Shell& shell, double points_delta, ScoreUpdate update) {
  if (update != ScoreUpdate::kListOnly) AddPending(shell, points_delta);
  StorePendingPoints(shell, Credit::kAddPointsDelta, update);
}

void SaveScoreTable(Shell& shell, ScoreUpdate update) {
  StorePendingPoints(shell, Credit::kStorePlayerTotal, update);
}

void RunScoreRoutine(Shell& shell, double points, ScoreUpdate update) {
  if (shell.params.score_routine == ScoreRoutine::kSaveScoreTable) {
    ProgramState& state = shell.state;
    if (update != ScoreUpdate::kListOnly) {
      // The game's points are stored, not the total it holds: another copy
      // may have changed the file's total since this one read it, and the
      // floor at 0 is taken on the file's total. Until then the running
      // total shows them.
      state.player_total = AddedTotal(state.player_total, points);
      AddPending(shell, points);
    }
    SaveScoreTable(shell, update);
  } else {
    UpdateScoreTable(shell, points, update);
  }
}

void SortScoreTable(std::vector<ScoreEntry>& table) {
  // Sorting keys and moving each entry once is cheaper than moving entries
  // about; the stable sort keeps equal scores in file order.
  std::vector<std::pair<double, int>> keys;
  keys.reserve(table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    keys.emplace_back(UsableTotal(table[i].score), static_cast<int>(i));
  }
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) {
    return a.first > b.first;
  });
  std::vector<ScoreEntry> sorted;
  sorted.reserve(table.size());
  for (const auto& key : keys) sorted.push_back(std::move(table[key.second]));
  table = std::move(sorted);
}

std::string NumberTextWithin(double value, int room) {
  const size_t cells = static_cast<size_t>(std::max(room, 0));
  std::string text = NumberText(value);
  for (int precision = 1;
       text.size() > cells && precision >= 0 && std::isfinite(value);
       --precision) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*E", precision, value);
    text = buffer;
  }
  if (text.size() > cells) text.assign(cells, '*');
  return text;
}

std::string SetScreenTextNumber(double value, int width) {
  std::string text = NumberText(value);
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, width - text.size(), ' ');
  }
  return text;
}

int DrawTopPlayersHeader(Shell& shell) {
  const TopPlayersLayout& layout = shell.params.top_players;
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  PrintLine(shell, 1, 20, shell.params.top_players_title, 10);
  PrintLine(shell, 2, 20, std::string(layout.equals_rule_length, '='), 15);
  PrintLine(shell, 3, kListColumn,
            "Player's Name" + std::string(layout.blanks_after_name, ' ') +
                "Score" + std::string(layout.date_heading),
            layout.heading_fg);
  PrintLine(shell, 4, kListColumn,
            std::string(layout.underscore_rule_length, '_'), 15);
  return kFirstListRow;
}

void ShowTopPlayers(Shell& shell) {
  if (shell.competing()) {
    ShowStandings(shell);
    return;
  }
  ProgramState& state = shell.state;
  int list_row = DrawTopPlayersHeader(shell);
  bool end_chosen = false;
  const int count = std::min(state.player_record_count,
                             static_cast<int>(state.score_table.size()));
  for (int i = 0; i < count; ++i) {
    ++list_row;
    if (list_row > kLastListRow) {
      end_chosen = WaitForEnterOrEnd(shell) == EnterOrEnd::kEnd;
      if (end_chosen) break;
      list_row = DrawTopPlayersHeader(shell);
    }
    const ScoreEntry& entry = state.score_table[i];
    // Totals of 0 come last, so the first one ends the list of players
    // who scored; so does a name beginning with "..".
    if (entry.name.starts_with("..") || UsableTotal(entry.score) == 0) break;
    PrintLine(shell, list_row, kListColumn,
              ListLine(entry, shell.params.top_players), kListColour);
  }
  if (!end_chosen) WaitForEnter(shell);
}

void ShowFinalScoresAndExit(Shell& shell, double points) {
  shell.screen().SetColours(7, 0);
  shell.screen().Clear();
  RunScoreRoutine(shell, points, ScoreUpdate::kFinalStore);
  ShowScoreListsAndExit(shell);
}

void ShowScoreListsAndExit(Shell& shell) {
  if (shell.competing()) UpdateStandingsFile(shell);
  ShowTopPlayers(shell);
  EndProgram(shell);
}

}  // namespace shell
