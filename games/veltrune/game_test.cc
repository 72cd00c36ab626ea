#include "games/veltrune/game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/veltrune/dictionary.h"
#include "games/veltrune/test_games.h"
#include "games/veltrune/word_list.h"
#include "shell/records.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::veltrune {
namespace {

using testing_support::ReadsShowing;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Scripts one more game, with every letter worth `value` and `start` drawn,
// that the player quits at once and after which the run ends; runs the
// program with the draws and checks that every key and draw was used.
void QuitALastGameAndRun(ShellHarness& harness, std::vector<double> draws,
                         int value, char start) {
  AddGameStart(draws, value, start);
  auto& script = harness.script();
  script.Keys("q").Enter().Key('Y');
  script.Key('N').Enter();
  harness.SetDraws(draws);
  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
}

shell::PlayerRecord Record(const std::string& name, double total, int games) {
  shell::PlayerRecord record;
  record.set_period_month("12");
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(static_cast<int16_t>(games));
  record.set_last_played("12-16-26");
  record.set_games_today(static_cast<int16_t>(games));
  record.set_record_flag('Y');
  return record;
}

// Returns the first screen at a read that held the text.
const platform::Screen* FirstReadShowing(
    const platform::ScriptedTerminal& script, const std::string& text) {
  for (const platform::Screen& screen : script.screens_at_reads()) {
    if (ScreenHas(screen, text)) return &screen;
  }
  return nullptr;
}
// The letters shown in a step's boxes, without the blanks after them.
std::string Letters(const platform::Screen& screen, int step) {
  std::string letters;
  for (int box = 1; box <= step; ++box) {
    letters += screen.TextAt(3 * step - 1, 5 * box - 2, 1);
  }
  return shell::TrimRight(letters);
}

TEST(VeltruneRunTest, AFullBoardWithItsBonusThenAQuitInTheSecondGame) {
  ShellHarness harness(shell::ProgramId::kVeltrune);
  harness.folder().Write("VELTRUNE.CFG",
                         ConfigWithBonus(harness.params(), "2500"));
  WriteDictionary(harness);
  auto& script = harness.script();
  std::vector<double> draws;

  // Game 1: every letter worth 80, start letter S.
  AddGameStart(draws, 80, 'S');
  script.Enter().Enter().Keys("alice").Enter();
  for (const char* word :
       {"so", "sun", "song", "sxq", "sea", "sound", "spring", "station"}) {
    script.Keys(word);
    if (std::string(word).size() < 7) script.Enter();
  }
  // 28 letters at 80 and the bonus: 4740, which earns the extra-points
  // offer; it draws 901, the dice game, three alike for 500.
  for (double draw : {0.9, 0.0, 0.0, 0.0}) draws.push_back(draw);
  script.Enter();   // after the dice
  script.Key('Y');  // another game
  // Game 2: start letter A, quit at once: 1000 off.
  QuitALastGameAndRun(harness, draws, 70, 'A');
  // No notice about the dictionary: it is whole.
  EXPECT_EQ(ReadsShowing(harness, "MORVANE"), 0);
  // The end of game 1, redrawn after the dice: the full board, the game
  // score with its bonus, and the total with the extra points.
  const platform::Screen* end = FirstReadShowing(script, "Another Game?");
  ASSERT_NE(end, nullptr);
  const char* words[] = {"S",     "SO",     "SUN",    "SONG",
                         "SOUND", "SPRING", "STATION"};
  for (int step = 1; step <= 7; ++step) {
    EXPECT_EQ(Letters(*end, step), words[step - 1]) << step;
  }
  EXPECT_EQ(end->TextAt(9, 59, 4), "4740");
  EXPECT_EQ(end->TextAt(9, 71, 9), "     5240");
  // The second game's first prompt: the same screen, the steps cleared and
  // step 1 holding the new start letter.
  const platform::Screen* second = FirstReadShowing(script, "A=70");
  ASSERT_NE(second, nullptr);
  for (int step = 1; step <= 7; ++step) {
    EXPECT_EQ(Letters(*second, step), "A") << step;
    EXPECT_EQ(second->TextAt(3 * step - 1, 5 * step + 3, 5),
              step == 1 ? "( 70)" : "(  0)");
  }
  EXPECT_EQ(second->TextAt(9, 59, 4), "  70");
  EXPECT_EQ(ReadsShowing(harness, "Want To Play Another Game?"), 2);
  EXPECT_GE(ReadsShowing(harness, "VELTRUNE'S         TOP          PLAYERS"),
            1);
  EXPECT_EQ(harness.folder().Read("VELTRUNE.USR"),
            std::string(Record("ALICE", 4240, 2).view()));
}

TEST(VeltruneRunTest, ScoresHelpAndButtonsLeaveTheGameAsItWas) {
  ShellHarness harness(shell::ProgramId::kVeltrune);
  harness.folder().Write("VELTRUNE.CFG",
                         ConfigWithBonus(harness.params(), "2500"));
  WriteDictionary(harness);
  auto& script = harness.script();
  std::vector<double> draws;
  AddGameStart(draws, 75, 'S');
  script.Enter().Enter().Keys("bob").Enter();
  script.Keys("so").Enter();
  script.Keys("s").Enter();  // the scores, not a word
  script.Enter();            // the top players
  script.Keys("h").Enter();  // the help menu, left at once
  script.Escape();
  script.Click(15, 61);  // the Quit button's bracket: nothing
  script.Click(15, 74);  // inside it: the quit question; No
  script.Key('N');
  script.Click(15, 62).Key('Y');  // Yes: the game ends with its word
  script.Key('N').Enter();
  harness.SetDraws(draws);

  ASSERT_EQ(harness.Run(InstallGame), 0);
  EXPECT_EQ(script.steps_left(), 0u);
  EXPECT_EQ(harness.random().scripted()->remaining(), 0u);
  // The prompt after the scores list shows the game as the prompt before
  // it did, all but the echo of the entry "S".
  const auto& reads = script.screens_at_reads();
  size_t list = 0;
  while (list < reads.size() &&
         !ScreenHas(reads[list], "TOP          PLAYERS")) {
    ++list;
  }
  ASSERT_LT(list + 1, reads.size());
  const platform::Screen& before = reads[list - 1];
  const platform::Screen& after = reads[list + 1];
  EXPECT_EQ(Letters(after, 2), "SO");
  EXPECT_EQ(after.TextAt(5, 13, 5), "(150)");
  EXPECT_EQ(after.TextAt(9, 59, 4), " 225");
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (row == 17 && col >= 73) continue;
      ASSERT_EQ(before.At(row, col).ch, after.At(row, col).ch)
          << row << "," << col;
      ASSERT_EQ(before.At(row, col).attr, after.At(row, col).attr)
          << row << "," << col;
    }
  }
  EXPECT_EQ(ReadsShowing(harness, "Are you sure you want to QUIT?"), 2);
  EXPECT_EQ(harness.folder().Read("VELTRUNE.USR"),
            std::string(Record("BOB", 225, 1).view()));
}

// A dictionary that cannot be used (missing, anything but plain files in
// the files' places, an index naming blocks of a huge word file) is told
// once, naming each file and what is wrong with it; every word misses at
// once and the games go on.
TEST(VeltruneRunTest, AnUnusableDictionaryIsToldOnceAndEveryWordMisses) {
  const struct {
    const char* name;
    std::function<void(ShellHarness&)> make;
    const char* index_line;
    const char* words_line;
  } cases[] = {
      {"missing", [](ShellHarness&) {},
       "The dictionary index MORVANE.DIX is MISSING!",
       "The dictionary word file morvane.dic is MISSING!"},
      {"a link and a pipe",
       [](ShellHarness& harness) {
         const DictionaryFiles files = BuildDictionaryFiles("cat\n");
         const std::string secret =
             harness.folder().Write("secret", files.index);
         harness.folder().Write("words", files.words);
         std::filesystem::create_symlink(
             secret, harness.folder().path() + "MORVANE.DIX");
         ASSERT_EQ(
             mkfifo((harness.folder().path() + "morvane.dic").c_str(), 0600),
             0);
       },
       "MORVANE.DIX is a link, not a plain file.",
       "morvane.dic is a pipe, not a plain file."},
      {"a 1 TB word file in even steps",
       [](ShellHarness& harness) {
         const std::string words = harness.folder().Write(
             "morvane.dic", BuildDictionaryFiles("cat\n").words);
         const int64_t records = (int64_t{1} << 40) / kWordRecordSize;
         ASSERT_EQ(truncate(words.c_str(), records * kWordRecordSize), 0);
         std::string index;
         for (int k = 0; k < 26; ++k) {
           index += std::to_string(1 + k * (records / 26)) + "\r\n";
         }
         harness.folder().Write("MORVANE.DIX",
                                index + std::to_string(records) + "\r\n");
       },
       "The dictionary index MORVANE.DIX is DAMAGED!", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShellHarness harness(shell::ProgramId::kVeltrune);
    harness.WriteConfig();
    c.make(harness);
    auto& script = harness.script();
    std::vector<double> draws;
    AddGameStart(draws, 75, 'C');
    script.Enter().Enter().Keys("carol").Enter();
    script.Key(' ');  // the notice
    script.Keys("cat").Enter();
    script.Keys("q").Enter().Key('Y');  // no word: 1000 off a total of 0
    script.Key('Y');
    QuitALastGameAndRun(harness, draws, 75, 'D');
    const platform::Screen* notice = FirstReadShowing(script, "Press ANY Key");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(ScreenHas(*notice, c.index_line));
    EXPECT_TRUE(ScreenHas(*notice, c.words_line));
    EXPECT_EQ(ReadsShowing(harness, "Press ANY Key"), 1);
    EXPECT_EQ(harness.folder().Read("VELTRUNE.USR"),
              std::string(Record("CAROL", 0, 2).view()));
  }
}

}  // namespace
}  // namespace games::veltrune
