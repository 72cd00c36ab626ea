#include "shell/standings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/safe_write.h"
#include "shell/computer_record.h"
#include "shell/hot_input.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/screen_primitives.h"
#include "shell/shared_files_lock.h"

namespace shell {
namespace {

using StandingsFile = RecordFile<StandingsEntry>;

constexpr int kFirstListRow = 7;
constexpr int kLastListRow = 21;
constexpr size_t kOriginWidth = 35;
constexpr size_t kEntryNameWidth = 25;

// Scores read from the file are held within the widest number the score
// column can show before the plays column begins (eight characters), so a
// damaged or absurd score never overflows, nor spills across other columns.
constexpr double kScoreLimit = 99999999.0;

// The header of a standings file the program makes itself.
StandingsHeader NewStandingsHeader() {
  StandingsHeader header;
  header.set_marker("00");
  header.set_score_to_beat_name("No Score-To-Beat As Yet");
  header.set_score_to_beat_origin("");
  return header;
}

// Returns the whole part of a score read from the file, held within range;
// a value that is not a number counts as 0.
double WholeScore(double raw) {
  if (std::isnan(raw)) return 0;
  return std::clamp(std::floor(raw), -kScoreLimit, kScoreLimit);
}

// Returns a score as plain decimal text ("0", "1234.5"), without blanks.
std::string DecimalText(double value) {
  if (std::isnan(value) || value == 0) value = 0;  // also drops a minus zero
  value = std::clamp(value, -kScoreLimit, kScoreLimit);
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The site's key for comparing origins: its first 35 characters.
std::string SiteKey(const Shell& shell) {
  return NameKey(std::string_view(shell.site_name).substr(0, kOriginWidth));
}

// Tells the player that the standings file was left as it was, and `why`:
// by default what keeps the file from being read.
void ShowStandingsFileProblem(Shell& shell, const char* what,
                              std::string why = "") {
  if (why.empty()) {
    why = platform::UnreadableFileProblem(StandingsFilePath(shell),
                                          StandingsFile::kMaxBytes);
  }
  ShowMessageScreen(
      shell,
      {.line1 = std::string("The standings file could not be ") + what,
       .line2 = "The standings it held are kept unchanged.",
       .line3 = why},
      0);
}

// Orders the elements by score, highest first. The gap sort is kept as it is
// because the order of equal scores on the screen depends on its exchanges;
// it runs on (score, position) pairs, so each exchange moves 16 bytes, and
// the elements are put in that order once at the end.
void GapSortByScore(std::vector<StandingsElement>& table) {
  struct Key {
    double score;
    size_t position;
  };
  const int k = static_cast<int>(table.size());
  std::vector<Key> keys(table.size());
  for (size_t i = 0; i < table.size(); ++i) keys[i] = {table[i].score, i};

  int gap = k;
  while (gap > 1) {
    gap /= 2;
    for (int i = 0; i + gap < k; ++i) {
      for (int j = i; j >= 0 && keys[j + gap].score > keys[j].score; j -= gap) {
        std::swap(keys[j], keys[j + gap]);
      }
    }
  }

  std::vector<StandingsElement> sorted;
  sorted.reserve(table.size());
  for (const Key& key : keys) sorted.push_back(std::move(table[key.position]));
  table = std::move(sorted);
}

// Prints one element of the list on its row.
void PrintStandingsLine(Shell& shell, const StandingsElement& element,
                        const std::string& site, int row) {
  const int name_fg = TrimRight(element.origin) == site ? 12 : 15;
  platform::Screen& screen = shell.screen();
  screen.SetColours(name_fg, 0);
  WriteAt(shell, row, 1, element.name);
  screen.SetColours(12, 0);
  WriteAt(shell, row, 26,
          FormatNumberField(static_cast<int64_t>(element.score), 6));
  screen.SetColours(11, 0);
  WriteAt(shell, row, 34, element.plays);
  screen.SetColours(14, 0);
  WriteAt(shell, row, 41, element.origin.substr(0, 34));
  WriteAt(shell, row, 77, element.loc);
}

// Writes this site's players from the player file into the standings file
// in memory, over their entries of this site or as new ones, and the
// program's version into the header.
void AddThisSitesPlayers(Shell& shell, StandingsFile& file) {
  // A file without a whole header is made anew, as a missing one is.
  if (file.count() == 0) {
    shell.standings_header = NewStandingsHeader();
  } else {
    shell.standings_header.Assign(file.bytes().data());
  }
  shell.standings_header.set_game_version(shell.params.game_version);
  StandingsEntry header_record;
  header_record.Assign(shell.standings_header.bytes().data());
  file.Write(1, header_record);
  int count = file.count();

  // This site's entries by name key; the first one of a name is its entry.
  const std::string site = SiteKey(shell);
  std::unordered_map<std::string, int> entry_of_name;
  for (int j = 2; j <= count; ++j) {
    const StandingsEntry entry = file.Read(j);
    if (NameKey(entry.origin()) == site) {
      entry_of_name.emplace(NameKey(entry.name()), j);
    }
  }

  // An unreadable player file adds no players; the standings are kept.
  RecordFile<PlayerRecord> players;
  static_cast<void>(players.Load(PlayerFilePath(shell)));
  StandingsEntry& entry = shell.standings_entry;
  for (int n = 1; n <= players.count(); ++n) {
    shell.player_record = players.Read(n);
    const PlayerRecord& player = shell.player_record;
    const std::string name = player.player_name();
    if (NameKey(name) == kComputerPlayerName) continue;
    // A total that is not a finite number is never handed on as a score.
    const double total =
        std::isfinite(player.total_score()) ? player.total_score() : 0;
    const std::string date = player.last_played().substr(0, 5);
    const std::string name_key =
        NameKey(std::string_view(name).substr(0, kEntryNameWidth));

    int number;
    const auto found = entry_of_name.find(name_key);
    if (found != entry_of_name.end()) {
      number = found->second;
      entry = file.Read(number);
    } else {
      // A new entry is built over the entry read last, whose unread bytes
      // it keeps.
      if (count >= 2) entry = file.Read(count);
      entry.set_name(name);
      entry.set_game_id(std::string(shell.params.standings_name) + "0");
      entry.set_loc("   ");
      entry.BlankReserved();
      number = ++count;
      entry_of_name.emplace(name_key, number);
    }
    entry.set_origin(shell.site_name);
    entry.set_score(total);
    entry.set_flag(' ');
    entry.set_date(date);
    entry.set_plays(FormatNumberField(player.games_this_month(), 5));
    file.Write(number, entry);
  }
}

}  // namespace

std::string StandingsFilePath(const Shell& shell) {
  return shell.DataPath(std::string(shell.params.standings_name) + ".KVS");
}

std::string UploaderFolder(const Shell& shell) {
  return shell.platform.competition_root + "MorvaneHomeSoftware/Quillox/";
}

void UpdateStandingsFile(Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  PrintTextAt(shell, 12, kCentred, " One Moment Please.... ", 15, 1);
  shell.console.Present();

  const std::string path = StandingsFilePath(shell);
  // One locked update of the file as it is now, so that another copy's
  // update in the meantime is not lost.
  bool unreadable = false;
  const platform::WriteResult saved =
      UpdateSharedFiles(shell, [&]() -> platform::WriteResult {
        StandingsFile file;
        if (!file.Load(path)) {
          unreadable = true;
          return {};
        }
        AddThisSitesPlayers(shell, file);
        return file.Save(path);
      });
  if (unreadable) {
    ShowStandingsFileProblem(shell, "read!");
  } else if (!saved) {
    ShowStandingsFileProblem(shell, "written!", saved.problem);
  }
}

void LoadStandings(Shell& shell) {
  const std::string path = StandingsFilePath(shell);
  if (!platform::FileExists(path)) return;
  StandingsFile file;
  if (!file.Load(path)) return;  // unreadable: shown as a missing one is

  const int count = file.count();
  if (count == 0) {
    shell.standings_header = NewStandingsHeader();
  } else {
    shell.standings_header.Assign(file.bytes().data());
  }
  std::vector<StandingsElement>& table = shell.state.standings_table;
  table.assign(std::max(count - 1, 0), StandingsElement{});
  for (int record = 2; record <= count; ++record) {
    shell.standings_entry = file.Read(record);
    const StandingsEntry& entry = shell.standings_entry;
    StandingsElement& element = table[record - 2];
    element.origin = entry.origin();
    element.name = entry.name();
    element.score = WholeScore(entry.score());
    element.date = entry.date();
    element.loc = entry.loc();
    element.plays = entry.plays();
  }
  GapSortByScore(table);
}

double BestStandingsScore(Shell& shell) {
  LoadStandings(shell);
  const std::vector<StandingsElement>& table = shell.state.standings_table;
  return table.empty() ? 0 : table.front().score;
}

void DrawStandingsHeader(Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();

  PrintTextAt(
      shell, 1, kCentred,
      " " + std::string(shell.params.game_title) + " Quillox Standings ", 15,
      4);

  const StandingsHeader& header = shell.standings_header;
  std::string beat = "Score-To-Beat> " +
                     TrimRight(header.score_to_beat_name()) + ", " +
                     TrimRight(header.score_to_beat_origin()) + " " +
                     DecimalText(header.score_to_beat());
  // A long name and origin are cut at the screen's width, not wrapped onto
  // the next row.
  if (beat.size() > platform::Screen::kCols) {
    beat.resize(platform::Screen::kCols);
  }
  PrintTextAt(shell, 3, kCentred, beat, 11, 0);
  RecolourCells(shell, 3, std::max(CenterColumn(beat), 1), 14, 14, 0);

  PrintTextAt(shell, 5, 1,
              "Player Name.............. "
              "Score  Plays  Originating From..................  LOC",
              15, 4);
}

void ShowStandings(Shell& shell) {
  LoadStandings(shell);
  DrawStandingsHeader(shell);
  int list_row = kFirstListRow;

  const std::string site =
      TrimRight(std::string_view(shell.site_name).substr(0, kOriginWidth));
  for (const StandingsElement& element : shell.state.standings_table) {
    if (element.score <= 0) continue;
    PrintStandingsLine(shell, element, site, list_row);
    if (list_row == kLastListRow) {
      if (WaitForEnterOrEnd(shell) == EnterOrEnd::kEnd) return;
      DrawStandingsHeader(shell);
      list_row = kFirstListRow;
    } else {
      ++list_row;
    }
  }
  WaitForEnter(shell);
}

std::string FormatNumberField(int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, width - digits.size(), ' ');
  }
  return digits;
}

void RunCompetitionUpload(Shell& shell) {
  platform::Screen& screen = shell.screen();
  screen.SetColours(7, 0);
  screen.Clear();
  const char* const question =
      "We are now prepared to process your Quillox scores. You MUST be "
      "connected to the Internet for this process to work. Are you connected "
      "to the Internet at this time?";
  const platform::MessageAnswer answer = platform::ConsoleMessageBox(
      shell.console, question, platform::kQuestionDefaultNoBox,
      "Quillox Processing", platform::MessageIcon::kQuestion);
  if (answer != platform::MessageAnswer::kYes) return;

  // Without the uploader there is nobody to read a request: leave none.
  const std::string folder = UploaderFolder(shell);
  const std::string uploader = folder + "Quillox.exe";
  if (!platform::FileExists(uploader)) return;
  const platform::WriteResult requested =
      platform::ReplaceFileContents(folder + "ZEPH", "");
  if (!requested) {
    ShowMessageScreen(shell,
                      {.line1 = "The Quillox request could not be written!",
                       .line2 = "Your scores were not sent this time.",
                       .line3 = requested.problem},
                      0);
    return;
  }
  // The uploader reports nothing back but what it leaves in the standings
  // file, so neither a failed start nor its exit status matters here.
  platform::RunHiddenAndWait(uploader);
}

}  // namespace shell
