/*
 * Tests the shell's start-up. It covers NumericValue's reading of configuration text and the
 * month-length strings. It also covers reading the configuration into the site name, play limit,
 * competition mode, maintenance switch and spread factor. The remaining tests cover the ends taken
 * when the configuration is missing or unreadable, or when the one-copy lock is held or unsafe.
 * Most tests write a configuration into the harness folder and then call StartUp on a new shell,
 * or run the whole program with Run. The scripted terminal keeps each screen seen at a read, and
 * the harness clock shows how long a message waited.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/instance_lock.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::ConfigText;
using testing_support::ScreenHas;
using testing_support::ShellHarness;

TEST(NumericValueTest, LeadingNumberToTheNearestWhole) {
  struct Case {
    const char* text;
    int value;
  };
  // Only the leading number is read, and halves round to even (1.5 and 2.5 both give 2). An
  // exponent counts only if digits follow the "e". Results are held within -32768 to 32767, and
  // text with no number gives 0.
  const Case cases[] = {
      {"6", 6},
      {"  12", 12},
      {"7 games a day", 7},
      {"1.5", 2},
      {"2.5", 2},
      {"-3", -3},
      {"+4", 4},
      {"abc", 0},
      {"", 0},
      {".", 0},
      {"1e3", 1000},
      {"1e", 1},
      {"99999", 32767},
      {"-99999", -32768},
      {"123456789012345678901234567890123456789012345678901234567890", 32767},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(MonthLengthsTest, FebruaryFollowsTheGregorianRule) {
  struct Case {
    int year;
    const char* february;
  };
  for (const Case& c : {Case{2024, "29"}, Case{2026, "28"}, Case{2028, "29"},
                        Case{2100, "28"}, Case{2000, "29"}}) {
    // Twelve two-digit lengths, with February at characters 2 and 3. Years divisible by 100 have
    // 28 days unless they are also divisible by 400.
    const std::string lengths = MonthLengthsFor(c.year);
    EXPECT_EQ(lengths.size(), 24u);
    EXPECT_EQ(lengths.substr(0, 2), "31");
    EXPECT_EQ(lengths.substr(2, 2), c.february) << c.year;
    EXPECT_EQ(lengths.substr(22, 2), "31");
  }
}

class StartUpTest : public ::testing::Test {
 protected:
  // Runs the start-up on a configuration text; returns the shell.
  Shell& StartWith(const std::string& config) {
    // The file must be in place before NewShell, since StartUp reads it.
    harness_.folder().Write(std::string(harness_.params().config_file), config);
    Shell& shell = harness_.NewShell();
    StartUp(shell);
    return shell;
  }
  ShellHarness harness_;
};

TEST_F(StartUpTest, ReadsTheShellLinesOfTheLineMap) {
  const Shell& shell = StartWith(ConfigText(harness_.params(), 1, "n"));
  EXPECT_EQ(shell.site_name, "Test Site");
  EXPECT_EQ(shell.play_allowance_text, "6");
  EXPECT_EQ(shell.state.play_limit, 6);
  EXPECT_EQ(shell.competition, Competition::kOn);
  EXPECT_EQ(shell.state.maintenance_switch, "N");
  EXPECT_EQ(shell.state.spread_factor, 0);
  // The start-up calendar gives a 28-day February here.
  EXPECT_EQ(shell.state.month_lengths, "312831303130313130313031");
  EXPECT_EQ(harness_.script().title(), "Tobrek Dice");
}

TEST_F(StartUpTest, CompetitionAndResetLines) {
  struct Case {
    std::string competition_line;
    std::string maintenance_line;
    Competition competition;
    std::string maintenance;
  };
  // The competition line goes through NumericValue, so "yes" and "" give 0 and count as off, "
  // 2.6" rounds to 3 and counts as on, and a negative value gives kOnNegative. The maintenance
  // text is kept in upper case, and an empty one stays empty.
  const Case cases[] = {{"1", "No", Competition::kOn, "NO"},
                        {"0", "n", Competition::kOff, "N"},
                        {"", "Y", Competition::kOff, "Y"},
                        {"yes", "", Competition::kOff, ""},
                        {" 2.6", "Y", Competition::kOn, "Y"},
                        {"-1", "Y", Competition::kOnNegative, "Y"}};
  for (const Case& c : cases) {
    // A fresh harness for each case, so no files carry over.
    ShellHarness harness;
    const ConfigLineMap& map = harness.params().line_map;
    std::string text;
    for (int line = 1; line <= 44; ++line) {
      if (line == map.competition_line) text += c.competition_line;
      if (line == map.maintenance_line) text += c.maintenance_line;
      if (line == 44) text += "1";  // beyond the lines read: no effect
      text += "\r\n";
    }
    harness.folder().Write("TOBREK.CFG", text);
    Shell& shell = harness.NewShell();
    StartUp(shell);
    EXPECT_EQ(shell.competition, c.competition) << c.competition_line;
    EXPECT_EQ(shell.state.maintenance_switch, c.maintenance);
    EXPECT_EQ(shell.state.spread_factor,
              c.competition != Competition::kOff ? 0 : 27);
  }
}

TEST_F(StartUpTest, ShortGarbageAndHugeFilesGiveSafeValues) {
  std::string huge_line(100 * 1024, '7');
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>(i * 37));
  std::string ten_megabytes(10 * 1024 * 1024, 'x');
  for (size_t i = 0; i < ten_megabytes.size(); i += 80) ten_megabytes[i] = '\n';
  // Empty, one-line, byte-pattern, single 100 KiB line, 10 MiB and bare carriage-return inputs
  // must all give a bounded site name and exactly 43 kept lines.
  for (const std::string& config :
       {std::string(), std::string("Site only"), garbage, huge_line,
        ten_megabytes, std::string("\r\r\r\r\r9\n")}) {
    ShellHarness harness;
    harness.folder().Write("TOBREK.CFG", config);
    Shell& shell = harness.NewShell();
    StartUp(shell);
    EXPECT_LE(shell.site_name.size(), 1024u);
    EXPECT_EQ(shell.state.config_lines.size(), 43u);
    EXPECT_GE(shell.state.play_limit, -32768);
  }
}

TEST_F(StartUpTest, ConfigurationFileFoundWhateverItsLetterCase) {
  harness_.folder().Write("tobrek.cfg", ConfigText(harness_.params(), 1));
  Shell& shell = harness_.NewShell();
  StartUp(shell);
  EXPECT_EQ(shell.competition, Competition::kOn);
}

TEST_F(StartUpTest, MissingConfigurationEndsTheProgramWithAMessage) {
  harness_.script().TimeOut();
  EXPECT_EQ(harness_.Run(), 0);
  const platform::Screen& shown = harness_.script().screens_at_reads().back();
  EXPECT_TRUE(
      ScreenHas(shown, "The TOBREK.CFG file is MISSING! Correct and restart!"));
  // No key comes, so the message waits its full 30 seconds before the program returns 0.
  EXPECT_EQ(harness_.clock().NowMs(), 30000);
  EXPECT_EQ(harness_.script().steps_left(), 0u);
}

// A configuration that is there but cannot be read ends the program as a
// missing one does, and the message says what stands in the way.
TEST(UnreadableConfigurationTest, EndsTheProgramWithTheCauseShown) {
  struct Case {
    bool folder;  // a folder in the file's place, else a file none may read
    const char* cause;
  };
  const Case cases[] = {
      {true, "TOBREK.CFG is a folder, not a plain file."},
      {false, "TOBREK.CFG cannot be opened: Permission denied."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    // The superuser can read a file with mode 0, so that case cannot fail here.
    if (!c.folder && geteuid() == 0) continue;  // the superuser reads it
    ShellHarness harness;
    const std::string path = harness.folder().path() + "TOBREK.CFG";
    if (c.folder) {
      ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    } else {
      harness.WriteConfig();
      ASSERT_EQ(chmod(path.c_str(), 0), 0);
    }
    harness.script().TimeOut();
    EXPECT_EQ(harness.Run(), 0);
    const platform::Screen& shown = harness.script().screens_at_reads().back();
    EXPECT_TRUE(ScreenHas(shown, c.cause));
    EXPECT_TRUE(ScreenHas(
        shown, "The TOBREK.CFG file is MISSING! Correct and restart!"));
  }
}

TEST_F(StartUpTest, ASecondCopyIsRefused) {
  harness_.WriteConfig();
  // The first lock takes the name, so the program's own attempt finds it held and refuses, showing
  // its message for 10 seconds.
  platform::InstanceLock first_copy(harness_.lock_folder());
  ASSERT_FALSE(first_copy.AlreadyRunning("Tobrek Dice"));
  harness_.script().TimeOut();
  EXPECT_EQ(harness_.Run(), 0);
  EXPECT_TRUE(
      ScreenHas(harness_.script().screens_at_reads().back(),
                "You can only run one instance of this program at a time!"));
  EXPECT_EQ(harness_.clock().NowMs(), 10000);
}

TEST_F(StartUpTest, ALockThatCannotBeTakenIsReportedAndTheGameGoesOn) {
  harness_.WriteConfig();
  // A lock folder writable by everyone makes the lock be refused. The message's time-out lets the
  // game go on to its title screen, where 'E' ends it.
  chmod(harness_.lock_folder().c_str(), 0777);  // as if planted by another
  harness_.script().TimeOut().Key('E');
  EXPECT_EQ(harness_.Run(), 0);
  const std::vector<platform::Screen>& shown =
      harness_.script().screens_at_reads();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(ScreenHas(shown[0], "The one-copy lock could not be taken:"));
  EXPECT_TRUE(ScreenHas(shown[0], "may be written by other users"));
  EXPECT_TRUE(ScreenHas(shown[1], std::string(harness_.params().spaced_title)));
}

// A lock folder with a long path: the message keeps the path's start, its
// end and the reason inside the frame of its box.
TEST_F(StartUpTest, ALongLockPathStaysInsideTheMessageFrame) {
  testing_support::TempFolder root;
  const std::string folder = root.path() + std::string(70, 'f');
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  chmod(folder.c_str(), 0777);  // as if planted by another
  platform::InstanceLock lock(folder);
  // Built by hand, so the shell uses the lock on the long folder rather than the harness's own
  // lock.
  Platform platform{harness_.script(),
                    harness_.clock(),
                    harness_.random(),
                    harness_.calendar(),
                    lock,
                    harness_.folder().path(),
                    [](const std::string&) { return false; }};
  Shell shell(harness_.params(), platform);
  harness_.script().TimeOut();
  EnsureSingleInstance(shell);

  const platform::Screen& shown = harness_.script().screens_at_reads().back();
  // The 58 columns from 12 to 69 keep the path's first 18 characters, then "...", then the path's
  // end, and finally the 30-character reason. The frame's verticals stay at columns 11 and 70.
  const std::string inside = shown.TextAt(13, 12, 58);
  EXPECT_EQ(inside.substr(0, 18), folder.substr(0, 18));
  EXPECT_EQ(inside.substr(18, 3), "...");
  EXPECT_EQ(inside.substr(58 - 30), " may be written by other users");
  for (int row = 10; row <= 16; ++row) {
    EXPECT_EQ(shown.At(row, 11).ch, 179) << row;
    EXPECT_EQ(shown.At(row, 70).ch, 179) << row;
  }
}

TEST(AllProgramsTest, EachStartsToItsOwnTitleScreen) {
  for (const ProgramParams& params : AllPrograms()) {
    SCOPED_TRACE(params.binary_name);
    ShellHarness harness(params.id);
    harness.WriteConfig();
    harness.script().Key('E');
    EXPECT_EQ(harness.Run(), 0);
    const platform::Screen& title = harness.script().screens_at_reads()[0];
    EXPECT_TRUE(ScreenHas(title, std::string(params.spaced_title)));
    // FindProgram must return the very same entry of the list, not an equal copy.
    EXPECT_EQ(FindProgram(params.binary_name), &params);
  }
}

}  // namespace
}  // namespace shell
