/*
 * Tests the player log-in: the list LoginPlayer builds from the player file, the New Player name
 * box with its word filter and two-letter rule, and StartPlay, which logs a player in and then
 * calls shell.run_game. Each test writes a player file of PlayerRecords into the harness folder
 * and scripts the keys. It then checks current_player or the name a stub game saw, the steps left,
 * and the text on the screens captured at each read. The fixture writes the config in its
 * constructor, before any shell is made from harness_.
 */
#include "shell/login.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/event.h"
#include "shell/player_file.h"
#include "shell/records.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::ExtendedKey;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

class LoginTest : public ::testing::Test {
 protected:
  LoginTest() { harness_.WriteConfig(); }

  // Writes a player file holding one record per name.
  void WritePlayers(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& name : names) {
      PlayerRecord record;
      record.set_period_month("12");
      record.set_player_name(name);
      // Records are appended back to back, so the file's size is the number of names times the
      // record size.
      bytes += record.view();
    }
    harness_.folder().Write(PlayerFileName(), bytes);
  }
  std::string PlayerFileName() const {
    return std::string(harness_.params().player_file);
  }
  Shell& NewShell() { return harness_.NewShell(); }
  // Counts the reads that showed a screen holding the text.
  int ReadsShowing(const std::string& text) {
    return testing_support::ReadsShowing(script_, text);
  }

  ShellHarness harness_;
  platform::ScriptedTerminal& script_ = harness_.script();
};

TEST_F(LoginTest, ListOffersTheFileNamesCleanedUpAndNewPlayerLast) {
  // A name of control and high bytes is listed and picked as it stands: the
  // screen holds character codes, never terminal controls.
  const std::string odd = "\x01\x1b[2J\xe9T\xff";
  // The list raises "alice" to ALICE and lists "  Bob" as BOB, and neither spelling of computer
  // player appears in it.
  WritePlayers({"alice", "  Bob", "computer player", "Computer PLAYER",
                "\x01\x1b[2J\xe9t\xff  ", "Carol"});
  Shell& shell = NewShell();
  // The list starts on ALICE, so two Downs land on the third entry, the odd name, because the
  // computer player names are not listed.
  script_.Extended(ExtendedKey::kDown).Extended(ExtendedKey::kDown).Enter();
  LoginPlayer(shell, PlayerFileName());
  EXPECT_EQ(shell.current_player, odd);

  const std::string list = script_.screens_at_reads().front().ToText();
  EXPECT_NE(list.find("PLAYER NAME LOGIN"), std::string::npos);
  // The positions must rise in file order, with New Player after every name.
  const size_t positions[] = {list.find(" ALICE "), list.find(" BOB "),
                              list.find(" " + odd + " "), list.find(" CAROL "),
                              list.find(" New Player ")};
  ASSERT_NE(positions[4], std::string::npos);
  for (int i = 0; i < 4; ++i) EXPECT_LT(positions[i], positions[i + 1]) << i;
  EXPECT_EQ(list.find("COMPUTER"), std::string::npos);
}

TEST_F(LoginTest, FileWithoutWholeRecordsOffersOnlyNewPlayer) {
  struct Case {
    const char* what;
    bool exists;
    std::string bytes;
  };
  // The 132 bytes are, as the label says, one byte short of a record, so the file yields no names
  // at all.
  const Case cases[] = {{"missing", false, ""},
                        {"empty", true, ""},
                        {"one byte short", true, std::string(132, 'A')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellHarness harness;
    harness.WriteConfig();
    const std::string name(harness.params().player_file);
    if (c.exists) harness.folder().Write(name, c.bytes);
    Shell& shell = harness.NewShell();
    // The first entry is "New Player": the name box opens; Esc cancels it.
    harness.script().Enter().Escape().TimeOut();
    LoginPlayer(shell, name);
    EXPECT_EQ(shell.current_player, "");
    const auto& reads = harness.script().screens_at_reads();
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_TRUE(ScreenHas(reads[1], "Acquire Player Name"));
    EXPECT_TRUE(ScreenHas(reads[1], "Enter your name"));
    EXPECT_TRUE(
        ScreenHas(reads[2], "Logon Name MUST start with 2 ALPHA characters!"));
    // A missing file is made empty; what was there stays.
    EXPECT_TRUE(harness.folder().Exists(name));
    EXPECT_EQ(harness.folder().Read(name), c.bytes);
  }
}

// A player file that cannot be read (anything but a plain file in its
// place, or one beyond the size of any player file): the log-in names it
// and why, still offers "New Player", and the new player's game is played,
// though not counted. What stands there is left as it is.
TEST_F(LoginTest, AnUnreadablePlayerFileStillLetsANewPlayerPlay) {
  namespace fs = std::filesystem;
  struct Case {
    std::string name;
    std::string is;  // the end of the refusal
    std::function<bool(const std::string& path, const std::string& secret)>
        make;
  };
  std::vector<Case> cases;
  for (const testing_support::PlantedKind& kind :
       testing_support::kPlantedKinds) {
    // Each planted kind expects a refusal that names what stands there.
    cases.push_back(
        {kind.name, std::string(" is ") + kind.is + ", not a plain file.",
         [&kind](const std::string& path, const std::string& secret) {
           return testing_support::Plant(kind, path, secret);
         }});
  }
  // A 3 GB sparse file uses next to no disk space but is larger than any player file can be.
  cases.push_back({"3 GB, sparse", " is too large to be read.",
                   [](const std::string& path, const std::string&) {
                     const int fd =
                         open(path.c_str(), O_WRONLY | O_CREAT, 0600);
                     // 3 << 30 is 3 × 1,073,741,824 bytes.
                     const bool made =
                         fd >= 0 && ftruncate(fd, off_t{3} << 30) == 0;
                     if (fd >= 0) close(fd);
                     return made;
                   }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellHarness harness;
    harness.WriteConfig();
    const std::string name = PlayerFileName();
    const std::string path = harness.folder().path() + name;
    // The secret file holds a ROOT record, so the later checks can show it was neither changed nor
    // listed.
    const std::string secret = harness.folder().Write(
        "secret", testing_support::PlayerFileOf({{"ROOT", 1}}));
    const std::string refusal = name + c.is;
    // A device is made by the superuser only.
    if (!c.make(path, secret)) continue;
    Shell& shell = harness.NewShell();
    std::string played_as;
    // The stub counts its game as a real one would, so the count meets the refusal again and the
    // not-counted notice appears.
    shell.run_game = [&](Shell& s) {
      CountPlayerGame(s);
      played_as = s.current_player;
    };
    auto& script = harness.script();
    // TimeOut ends the refusal notice and Enter picks New Player. "ann" and Enter fill reads 2 to
    // 5, and the last TimeOut ends the notice at read 6.
    script.TimeOut().Enter().Keys("ann").Enter().TimeOut();
    EXPECT_TRUE(StartPlay(shell));
    // Names are padded with blanks to 30 characters: ANN plus 27 blanks.
    EXPECT_EQ(played_as, "ANN" + std::string(27, ' '));
    EXPECT_EQ(script.steps_left(), 0u);

    const auto& reads = script.screens_at_reads();
    ASSERT_EQ(reads.size(), 7u);  // the list, "ann", Enter between
    EXPECT_TRUE(ScreenHas(reads[0], "The player file could not be read!"));
    EXPECT_TRUE(ScreenHas(reads[0], "Only a New Player can log in for now."));
    EXPECT_TRUE(ScreenHas(reads[0], refusal));
    EXPECT_TRUE(ScreenHas(reads[1], "PLAYER NAME LOGIN"));
    EXPECT_TRUE(ScreenHas(reads[1], " New Player "));
    EXPECT_TRUE(
        ScreenHas(reads[6], "This game is played, but it is not counted."));
    EXPECT_TRUE(ScreenHas(reads[6], refusal));
    EXPECT_EQ(harness.folder().Read("secret"),
              testing_support::PlayerFileOf({{"ROOT", 1}}));
    EXPECT_FALSE(fs::exists(path + "-made-through-link"));
    // symlink_status checks the planted entry itself, without following a link, so this shows it
    // is still in place.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
  }
}

TEST_F(LoginTest, TypedNamePassesTheFilterAndTheTwoLetterRule) {
  struct Case {
    std::string typed;
    std::string player;  // empty: refused
    bool refused_word;
  };
  const std::string forty = "Abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
  // The forty letters are cut to 30. "J0hn" and " Jo" fail because their first two characters are
  // not both letters.
  const Case cases[] = {
      {"Jo", "JO" + std::string(28, ' '), false},
      {"ann lee", "ANN LEE" + std::string(23, ' '), false},
      {forty, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", false},
      {"J0hn", "", false},
      {" Jo", "", false},
      {"J", "", false},
      {"", "", false},
      {"Goddamnit", "", true},
      {"Scrappy", "", true},
      {"computer Player ", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ShellHarness harness;
    harness.WriteConfig();
    Shell& shell = harness.NewShell();
    std::string played_as;
    shell.run_game = [&](Shell& s) { played_as = s.current_player; };

    platform::ScriptedTerminal& script = harness.script();
    // There is no player file, so the first Enter picks New Player, the only entry.
    script.Enter().Keys(c.typed).Enter();
    // A filtered word first shows the Invalid box, which takes an extra Enter.
    if (c.refused_word) script.Enter();
    // Every refused name ends on the two-letter message, which a time-out closes. Filtered words
    // show it too, as the check below the loop requires.
    if (c.player.empty()) script.TimeOut();
    EXPECT_EQ(StartPlay(shell), !c.player.empty());
    EXPECT_EQ(played_as, c.player);
    EXPECT_EQ(script.steps_left(), 0u);

    bool invalid_box = false;
    bool two_letter_message = false;
    for (const auto& screen : script.screens_at_reads()) {
      invalid_box |= ScreenHas(screen, "Invalid Player Name") &&
                     ScreenHas(screen, "Please try again soon!");
      two_letter_message |= ScreenHas(screen, "Please try again!");
    }
    EXPECT_EQ(invalid_box, c.refused_word);
    EXPECT_EQ(two_letter_message, c.player.empty());
  }
}

TEST_F(LoginTest, LongTypedNameFindsItsOwnRecordNextTime) {
  auto counting_game = [](Shell& shell) {
    shell.run_game = [](Shell& s) {
      CountPlayerGame(s);
      EndProgram(s);
    };
  };
  // The 40 typed q's are stored as 30 upper-case Q's. The second run must find that record rather
  // than add a new one.
  const std::string typed(40, 'q');
  script_.Enter().Enter().Keys(typed).Enter();
  EXPECT_EQ(harness_.Run(counting_game), 0);
  // Enter to play, then Enter picks the first listed name, the stored one.
  script_.Enter().Enter();
  EXPECT_EQ(harness_.Run(counting_game), 0);

  const std::string bytes = harness_.folder().Read(PlayerFileName());
  // A single record shows the second run reused the first run's record.
  ASSERT_EQ(bytes.size(), PlayerRecord::kSize);
  PlayerRecord record;
  record.Assign(bytes.data());
  EXPECT_EQ(record.player_name(), std::string(30, 'Q'));
  EXPECT_EQ(record.games_today(), 2);
}

TEST_F(LoginTest, ListHoldsAtMost999NamesAndNewPlayer) {
  std::vector<std::string> names;
  for (int i = 1; i <= 1200; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "PLAYER%04d", i);
    names.push_back(name);
  }
  WritePlayers(names);
  Shell& shell = NewShell();
  // End goes to New Player, and Up then selects the name above it. That name being PLAYER0999
  // shows the list stops at 999 names. The second log-in goes to End, opens the name box, and
  // Escape cancels it.
  script_.Extended(ExtendedKey::kEnd)
      .Extended(ExtendedKey::kUp)
      .Enter()
      .Extended(ExtendedKey::kEnd)
      .Enter()
      .Escape()
      .TimeOut();
  LoginPlayer(shell, PlayerFileName());
  EXPECT_EQ(shell.current_player, "PLAYER0999");
  LoginPlayer(shell, PlayerFileName());
  // Only the second log-in opened the name box.
  EXPECT_EQ(ReadsShowing("Acquire Player Name"), 1);
}

}  // namespace
}  // namespace shell
