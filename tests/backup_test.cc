#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/safe_write.h"
#include "shell/backup_menu.h"
#include "shell/screen_primitives.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using platform::ExtendedKey;
using testing_support::Fg;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

// Columns of the ENTER and END words of "Press [ENTER] to Continue or [END]"
// and of ENTER in "Press [ENTER] to Continue", centred on row 24.
constexpr int kEnterCol = 32;
constexpr int kEndCol = 55;
constexpr int kPlainEnterCol = 36;

// Whether the text stands centred on the row.
bool Centred(const platform::Screen& screen, int row, const std::string& text) {
  const int col = 41 - (static_cast<int>(text.size()) + 1) / 2;
  return screen.TextAt(row, col, static_cast<int>(text.size())) == text;
}

std::string Trimmed(const std::string& row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class BackupTest : public ::testing::Test {
 protected:
  BackupTest() {
    PrintTextAt(shell_, 3, 10, "the title screen", 14, 1);
    before_ = shell_.screen();
  }
  ~BackupTest() override { platform::FailNthFileOperation(0); }

  void WritePlayerFile(const std::string& bytes) {
    harness_.folder().Write("TOBREK.USR", bytes);
  }
  void WriteBackup(const std::string& bytes) {
    harness_.folder().Write("TOBREK.BKP", bytes);
  }
  std::string PlayerFile() { return harness_.folder().Read("TOBREK.USR"); }
  std::string Backup() { return harness_.folder().Read("TOBREK.BKP"); }
  std::set<std::string> FolderNames() {
    std::set<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(harness_.folder().path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  const std::vector<platform::Screen>& Reads() {
    return script_.screens_at_reads();
  }
  int ReadsShowing(const std::string& text) {
    return testing_support::ReadsShowing(harness_.script(), text);
  }

  ShellHarness harness_;
  Shell& shell_ = harness_.NewShell();
  platform::ScriptedTerminal& script_ = harness_.script();
  platform::Screen before_;
};

TEST_F(BackupTest, BackupExplainsConfirmsCopiesAndReports) {
  WritePlayerFile("player records\x01\xFF");
  script_.Enter().Enter();
  BackupPlayerFile(shell_, std::string(harness_.params().short_name));

  EXPECT_EQ(Backup(), "player records\x01\xFF");
  EXPECT_EQ(shell_.screen(), before_);
  ASSERT_EQ(Reads().size(), 2u);

  const platform::Screen& ask = Reads()[0];
  EXPECT_TRUE(Centred(ask, 5, "PLAYER FILE BACKUP"));
  EXPECT_EQ(Fg(ask, 5, 32), 9);
  const char* lines[] = {
      "This routine should be run each", "time you play the game. Should",
      "you encounter a player file",     "problem you can restore the file",
      "using the Backup/Restore option", "on the Help/Misc button."};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Trimmed(ask.RowText(7 + i)),
              std::string(24, ' ') + std::string(lines[i]));
    EXPECT_EQ(Fg(ask, 7 + i, 25), 11);
  }
  EXPECT_EQ(Trimmed(ask.RowText(24)),
            std::string(23, ' ') + "Press [ENTER] to Continue or [END]");
  // The whole screen is black apart from the texts.
  EXPECT_EQ(testing_support::Bg(ask, 3, 12), 0);
  EXPECT_FALSE(ScreenHas(ask, "the title screen"));

  const platform::Screen& result = Reads()[1];
  EXPECT_EQ(result.At(17, 25).ch, 218);
  EXPECT_EQ(result.At(21, 55).ch, 217);
  EXPECT_EQ(Fg(result, 17, 25), 1);
  EXPECT_TRUE(Centred(result, 19, "Backup was SUCCESSFUL!"));
  EXPECT_EQ(Fg(result, 19, 30), 15);
  EXPECT_EQ(testing_support::Bg(result, 19, 30), 0);
  // The longer prompt is gone before the plain one is shown.
  EXPECT_EQ(Trimmed(result.RowText(24)),
            std::string(27, ' ') + "Press [ENTER] to Continue");
}

TEST_F(BackupTest, BackupAndRestoreRoundTrip) {
  const std::string first = std::string(133 * 3, 'A') + "\r\n\x1A";
  const std::string second = std::string(133 * 2, '\xB2') + std::string(7, 0);
  WritePlayerFile(first);
  script_.Enter().Enter();
  BackupPlayerFile(shell_, "TOBREK");
  ASSERT_EQ(Backup(), first);

  // A second backup, confirmed by a click on ENTER, replaces the first.
  WritePlayerFile(second);
  script_.Click(24, kEnterCol).Click(24, kPlainEnterCol);
  BackupPlayerFile(shell_, "TOBREK");
  EXPECT_EQ(Backup(), second);

  WritePlayerFile("damaged");
  script_.Click(24, kEnterCol + 2).Enter();
  RestorePlayerFile(shell_, "TOBREK");
  EXPECT_EQ(PlayerFile(), second);
  EXPECT_EQ(Backup(), second);
  EXPECT_EQ(shell_.screen(), before_);
  EXPECT_EQ(script_.steps_left(), 0u);
  // Beside the two files only the lock file of the updates is left.
  EXPECT_EQ(FolderNames(),
            (std::set<std::string>{"TOBREK.BKP", "TOBREK.LCK", "TOBREK.USR"}));

  const platform::Screen& ask = Reads()[4];
  EXPECT_TRUE(Centred(ask, 5, "PLAYER FILE RESTORE"));
  EXPECT_EQ(Fg(ask, 5, 31), 9);
  EXPECT_EQ(ask.TextAt(7, 25, 29), "This routine should be run if");
  EXPECT_EQ(ask.TextAt(10, 25, 34), "corrupted thus making it unusable.");
  EXPECT_EQ(Fg(ask, 10, 25), 11);
  EXPECT_EQ(Trimmed(ask.RowText(11)), "");
  EXPECT_TRUE(Centred(Reads()[5], 19, "Restore was SUCCESSFUL!"));
}

// END, and every answer but ENTER, leaves without copying or reporting.
TEST_F(BackupTest, AnswersOtherThanEnterCopyNothing) {
  WritePlayerFile("live");
  WriteBackup("saved");
  const std::function<void(platform::ScriptedTerminal&)> answers[] = {
      [](auto& s) { s.Click(24, kEndCol); },
      [](auto& s) { s.Key('e'); },
      [](auto& s) { s.Key('N'); },
      [](auto& s) { s.Escape(); },
  };
  for (const auto& answer : answers) {
    answer(script_);
    BackupPlayerFile(shell_, "TOBREK");
    answer(script_);
    RestorePlayerFile(shell_, "TOBREK");
    EXPECT_EQ(shell_.screen(), before_);
  }
  EXPECT_EQ(Reads().size(), 8u);
  EXPECT_EQ(ReadsShowing("SUCCESSFUL"), 0);
  EXPECT_EQ(PlayerFile(), "live");
  EXPECT_EQ(Backup(), "saved");
}

TEST_F(BackupTest, RestoreDoesNothingInCompetitionMode) {
  WritePlayerFile("live");
  WriteBackup("saved");
  shell_.competition = Competition::kOn;
  RestorePlayerFile(shell_, "TOBREK");  // a read would end the script
  EXPECT_EQ(script_.presents(), 0);
  EXPECT_EQ(shell_.screen(), before_);
  EXPECT_EQ(PlayerFile(), "live");
}

TEST_F(BackupTest, MissingFiles) {
  // Without a player file the backup fails and the old backup stays.
  WriteBackup("saved");
  script_.Enter().Enter();
  BackupPlayerFile(shell_, "TOBREK");
  EXPECT_TRUE(Centred(Reads()[1], 19, "Backup was NOT SUCCESSFUL"));
  EXPECT_TRUE(Centred(Reads()[1], 23,
                      "TOBREK.USR cannot be read: No such file or directory."));
  EXPECT_EQ(Fg(Reads()[1], 23, 15), 14);
  EXPECT_EQ(Backup(), "saved");
  EXPECT_FALSE(harness_.folder().Exists("TOBREK.USR"));

  // Without a backup the restore says so before explaining anything.
  std::filesystem::remove(harness_.folder().path() + "TOBREK.BKP");
  WritePlayerFile("live");
  script_.Enter();
  RestorePlayerFile(shell_, "TOBREK");
  ASSERT_EQ(Reads().size(), 3u);
  const platform::Screen& shown = Reads()[2];
  EXPECT_TRUE(Centred(shown, 5, "PLAYER FILE RESTORE"));
  EXPECT_TRUE(Centred(shown, 14, "Backup File DOES NOT Exist!"));
  EXPECT_EQ(Fg(shown, 14, 27), 14);
  EXPECT_EQ(shown.At(12, 25).ch, 218);
  EXPECT_EQ(shown.At(16, 55).ch, 217);
  EXPECT_FALSE(ScreenHas(shown, "This routine"));
  EXPECT_EQ(PlayerFile(), "live");
  EXPECT_EQ(shell_.screen(), before_);
}

TEST_F(BackupTest, BackupFileIsFoundInAnyLetterCase) {
  WritePlayerFile("live");
  harness_.folder().Write("tobrek.bkp", "saved");
  script_.Enter().Enter();
  RestorePlayerFile(shell_, "TOBREK");
  EXPECT_EQ(PlayerFile(), "saved");
  EXPECT_EQ(FolderNames(),
            (std::set<std::string>{"TOBREK.LCK", "TOBREK.USR", "tobrek.bkp"}));
}

// A copy that fails at any of its steps says so and why, and the file it was
// to replace is left whole with no temporary file beside it.
TEST_F(BackupTest, FailingCopyKeepsTheTargetIntact) {
  for (bool restore : {false, true}) {
    SCOPED_TRACE(restore ? "restore" : "backup");
    auto run = [&] {
      script_.Enter().Enter();
      if (restore) {
        RestorePlayerFile(shell_, "TOBREK");
      } else {
        BackupPlayerFile(shell_, "TOBREK");
      }
      return Reads().back();
    };
    const char* failure =
        restore ? "Restore was NOT SUCCESSFUL" : "Backup was NOT SUCCESSFUL";
    const std::string why = std::string(restore ? "TOBREK.USR" : "TOBREK.BKP") +
                            " cannot be written: Input/output error.";
    WritePlayerFile("player");
    WriteBackup("backup");
    platform::FailNthFileOperation(0);
    run();
    const int steps = platform::FileOperationsCounted();
    ASSERT_GE(steps, 2);
    for (int n = 1; n <= steps; ++n) {
      WritePlayerFile("player image");
      WriteBackup("backup image");
      platform::FailNthFileOperation(n);
      const platform::Screen& shown = run();
      EXPECT_TRUE(Centred(shown, 19, failure)) << "step " << n;
      EXPECT_TRUE(Centred(shown, 23, why)) << "step " << n;
      EXPECT_EQ(PlayerFile(), "player image");
      EXPECT_EQ(Backup(), "backup image");
      EXPECT_EQ(FolderNames(), (std::set<std::string>{
                                   "TOBREK.BKP", "TOBREK.LCK", "TOBREK.USR"}));
    }
  }
}

// Anything but a plain file at the lock file that copies in one folder take
// turns at refuses the backup and the restore: neither file changes, nothing
// is followed, and the player is told which file is at fault.
TEST_F(BackupTest, ALockFileThatIsNotAPlainFileRefusesBothCopiesByName) {
  const std::string lock_path = harness_.folder().path() + "TOBREK.LCK";
  const std::string secret = harness_.folder().Write("secret", "private");
  for (const testing_support::PlantedKind& kind :
       testing_support::kPlantedKinds) {
    SCOPED_TRACE(kind.name);
    std::filesystem::remove(lock_path);
    if (!testing_support::Plant(kind, lock_path, secret)) continue;
    WritePlayerFile("player");
    WriteBackup("backup");
    for (bool restore : {false, true}) {
      script_.Enter().Enter();
      if (restore) {
        RestorePlayerFile(shell_, "TOBREK");
      } else {
        BackupPlayerFile(shell_, "TOBREK");
      }
      const platform::Screen& shown = Reads().back();
      EXPECT_TRUE(Centred(shown, 19,
                          restore ? "Restore was NOT SUCCESSFUL"
                                  : "Backup was NOT SUCCESSFUL"));
      EXPECT_TRUE(Centred(
          shown, 23,
          std::string("TOBREK.LCK is ") + kind.is + ", not a plain file."));
    }
    EXPECT_EQ(PlayerFile(), "player");
    EXPECT_EQ(Backup(), "backup");
    EXPECT_FALSE(std::filesystem::exists(lock_path + "-made-through-link"));
  }
  EXPECT_EQ(harness_.folder().Read("secret"), "private");
}

TEST_F(BackupTest, HelpIsShownAndItsFileRemoved) {
  script_.Escape();
  ShowBackupRestoreHelp(shell_);
  const platform::Screen& shown = Reads().back();
  EXPECT_TRUE(ScreenHas(shown, "BACKUP/RESTORE HELP"));
  EXPECT_TRUE(ScreenHas(shown, "HOME Software support personnel."));
  EXPECT_TRUE(ScreenHas(shown, "computer and it's components"));
  EXPECT_TRUE(FolderNames().empty());

  // A folder that cannot take the file still gets the help.
  shell_.platform.data_folder = harness_.folder().path() + "missing/";
  script_.Enter();
  ShowBackupRestoreHelp(shell_);
  EXPECT_TRUE(ScreenHas(Reads().back(), "HOME Software support personnel."));
  EXPECT_TRUE(FolderNames().empty());
}

// Scripts the title screen's Help/Misc item 5 and then an item of the
// backup/restore menu.
void OpenBackupMenuItem(ShellHarness& harness, int item) {
  harness.script().Key('H');
  for (int i = 1; i < 5; ++i) harness.script().Extended(ExtendedKey::kDown);
  harness.script().Enter();
  for (int i = 1; i < item; ++i) {
    harness.script().Extended(ExtendedKey::kDown);
  }
  harness.script().Enter();
}

// The title screen's Help/Misc item 5 while competing: restore shows
// nothing, backup and help work.
TEST(BackupMenuRoadTest, FromTheTitleScreenInCompetitionMode) {
  ShellHarness harness;
  harness.WriteConfig(1);
  harness.folder().Write("TOBREK.USR", "records");
  auto open_menu = [&](int item) { OpenBackupMenuItem(harness, item); };
  open_menu(2);
  open_menu(1);
  harness.script().Enter().Enter();
  open_menu(3);
  harness.script().Escape().Key('E');
  EXPECT_EQ(harness.Run(), 0);

  int restore_screens = 0;
  int results = 0;
  int helps = 0;
  for (const auto& screen : harness.script().screens_at_reads()) {
    restore_screens += ScreenHas(screen, "PLAYER FILE RESTORE");
    results += ScreenHas(screen, "Backup was SUCCESSFUL!");
    helps += ScreenHas(screen, "BACKUP/RESTORE HELP");
  }
  EXPECT_EQ(restore_screens, 0);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(harness.folder().Read("TOBREK.BKP"), "records");
  EXPECT_FALSE(harness.folder().Exists("Temp.HLP"));
  EXPECT_EQ(harness.script().steps_left(), 0u);
}

// The help's lines are wider than the viewer: each paragraph is refilled to
// its width, so no word that the sentence goes on after stands alone.
TEST(BackupMenuRoadTest, HelpIsReflowedInTheViewer) {
  ShellHarness harness;
  harness.WriteConfig();
  OpenBackupMenuItem(harness, 3);
  harness.script().Escape().Key('E');
  EXPECT_EQ(harness.Run(), 0);
  const std::vector<platform::Screen>& reads =
      harness.script().screens_at_reads();
  const auto help =
      std::find_if(reads.begin(), reads.end(), [](const platform::Screen& s) {
        return ScreenHas(s, "BACKUP/RESTORE HELP");
      });
  ASSERT_NE(help, reads.end());
  EXPECT_TRUE(testing_support::MatchesGolden(
      *help, "tests/testdata/backup_help_viewer.golden"));
  // Of the viewer's text rows, only the two headings hold a single word.
  std::vector<std::string> single_words;
  for (int row = 3; row <= 21; ++row) {
    const std::string text = Trimmed(help->TextAt(row, 4, 73));
    if (!text.empty() && text.find(' ') == std::string::npos) {
      single_words.push_back(text);
    }
  }
  EXPECT_EQ(single_words, (std::vector<std::string>{"BACKUP", "RESTORE"}));
}

}  // namespace
}  // namespace shell
