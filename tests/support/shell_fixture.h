// A program's platform for in-process tests: a scripted terminal, the virtual
// clock, a fixed calendar, a seeded random source and a temporary program
// folder that is removed afterwards.
#ifndef TESTS_SUPPORT_SHELL_FIXTURE_H_
#define TESTS_SUPPORT_SHELL_FIXTURE_H_

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/scripted_terminal.h"
#include "shell/records.h"
#include "shell/run.h"
#include "shell/shell.h"

namespace testing_support {

// A temporary folder, removed with everything in it when destroyed.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in '/'.
  const std::string& path() const { return path_; }
  // Writes a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // Returns a file's bytes, or nullopt-like empty marker via exists().
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// Returns a configuration file of `lines` lines: line 1 the site name, the
// games-per-day line 6 (7 for the word game), the others as given.
std::string ConfigText(const shell::ProgramParams& params, int competition,
                       const std::string& maintenance = "Y");

// A random source that is seeded until a test gives it draws to use in order.
class TestRandom : public platform::Random {
 public:
  double Next() override;
  void SetDraws(std::vector<double> draws) {
    scripted_ = std::make_unique<platform::ScriptedRandom>(std::move(draws));
  }
  const platform::ScriptedRandom* scripted() const { return scripted_.get(); }

 private:
  platform::SeededRandom seeded_{12345};
  std::unique_ptr<platform::ScriptedRandom> scripted_;
};

class ShellHarness {
 public:
  explicit ShellHarness(shell::ProgramId id = shell::ProgramId::kTobrek);

  platform::ScriptedTerminal& script() { return terminal_; }
  platform::VirtualClock& clock() { return clock_; }
  platform::FixedCalendar& calendar() { return calendar_; }
  TempFolder& folder() { return folder_; }
  // Where the program's single-instance lock lives.
  const std::string& lock_folder() const { return lock_folder_.path(); }
  shell::Platform& platform() { return platform_; }
  const shell::ProgramParams& params() const { return params_; }
  // Addresses the web-page item tried to open.
  const std::vector<std::string>& opened() const { return opened_; }
  void set_opener_works(bool works) { opener_works_ = works; }
  // From now on the random source gives these draws, in order; running out
  // fails the test.
  void SetDraws(std::vector<double> draws) {
    random_.SetDraws(std::move(draws));
  }
  TestRandom& random() { return random_; }

  // Writes the program's configuration file into the folder.
  void WriteConfig(int competition = 0, const std::string& maintenance = "Y");
  // Runs the whole program with the script; returns its exit status.
  int Run(const shell::GameInstaller& install = nullptr);
  // Makes a shell for calling single routines (start-up not run).
  shell::Shell& NewShell();

 private:
  const shell::ProgramParams& params_;
  platform::VirtualClock clock_;
  platform::ScriptedTerminal terminal_{&clock_};
  platform::FixedCalendar calendar_{{2026, 12, 16}, 12 * 3600.0};
  TestRandom random_;
  TempFolder folder_;
  TempFolder lock_folder_;
  platform::InstanceLock lock_{lock_folder_.path()};
  std::vector<std::string> opened_;
  bool opener_works_ = true;
  shell::Platform platform_;
  std::unique_ptr<shell::Shell> shell_;
};

// Something other than a plain file, planted where a data file belongs.
struct PlantedKind {
  enum Thing {
    kLinkToSecret,
    kLinkToNull,
    kDanglingLink,
    kPipe,
    kFolder,
    kDevice
  };
  Thing thing;
  const char* name;  // short, and usable as a file name
  const char* is;    // what a refusal calls it: "a link", "a pipe", ...
};

// The kinds every data file is tried with: a link to a private file, a link
// to /dev/null, a dangling link, a pipe, a folder and a device.
inline constexpr PlantedKind kPlantedKinds[] = {
    {PlantedKind::kLinkToSecret, "to-secret", "a link"},
    {PlantedKind::kLinkToNull, "to-null", "a link"},
    {PlantedKind::kDanglingLink, "dangling", "a link"},
    {PlantedKind::kPipe, "fifo", "a pipe"},
    {PlantedKind::kFolder, "folder", "a folder"},
    {PlantedKind::kDevice, "device", "a device"}};

// Plants `kind` at `path`: the private file's link points to `secret`, the
// dangling one to path + "-made-through-link". Returns false when the kind
// cannot be made here (only the superuser makes a device node).
bool Plant(const PlantedKind& kind, const std::string& path,
           const std::string& secret);

// Runs `body` in a forked child process whose files may grow to `max_bytes`
// at most: a write beyond that fails with "File too large" (the signal that
// would end the process is ignored), much as a full disk fails one. Returns
// whether the child ran to its end without a failed expectation; what the
// child changed in memory stays in the child.
bool RunUnderFileSizeLimit(off_t max_bytes, const std::function<void()>& body);

// Returns the total bytes this process has pulled through read() so far,
// or -1 when the system does not tell.
long long BytesReadByProcess();

// Returns a player's record as a player file holds it, made in month
// `period`; its unread bytes carry `fill`.
shell::PlayerRecord PlayerRecordOf(const std::string& name,
                                   const std::string& period, double total,
                                   int month_games,
                                   const std::string& last_played,
                                   int today_games, uint8_t fill = 0);

// Returns the bytes of a player file holding these players' totals (records
// in use, nothing else set).
std::string PlayerFileOf(
    const std::vector<std::pair<std::string, double>>& totals);

// Returns the bytes of a standings file holding these players' scores (a new
// file's header, then one entry each from another site), as the uploader
// leaves it.
std::string StandingsFileOf(
    const std::vector<std::pair<std::string, double>>& scores);

// Returns the foreground and background colour of a cell.
int Fg(const platform::Screen& screen, int row, int col);
int Bg(const platform::Screen& screen, int row, int col);

// Returns whether any row of the screen holds the text.
bool ScreenHas(const platform::Screen& screen, const std::string& text);

// Counts the reads whose screen held the text.
int ReadsShowing(const platform::ScriptedTerminal& script,
                 const std::string& text);
inline int ReadsShowing(ShellHarness& harness, const std::string& text) {
  return ReadsShowing(harness.script(), text);
}

// Runs `body` in a child process with the termination handlers installed,
// which then stay the child's own, and returns the status the child ends
// with: what `body` returns (255 when an exception left it), or -1 when a
// signal ended the child.
int StatusOfChild(const std::function<int()>& body);

}  // namespace testing_support

#endif  // TESTS_SUPPORT_SHELL_FIXTURE_H_
