/*
 * In-process test fixtures for the shell. ShellHarness owns a scripted terminal, a virtual clock,
 * a fixed calendar, a TestRandom, an instance lock and two TempFolders. It hands them, together
 * with a web opener that only records addresses, to one shell::Platform that Run and NewShell both
 * use. The free functions build configuration, player and standings bytes, plant non-regular
 * files, run code in a forked child and read cell colours.
 */
#include "tests/support/shell_fixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/termination.h"
#include "shell/records.h"

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "games-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer; a failure
  // throws rather than leave the path unset.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  // The trailing slash lets Write, Read and Exists join a bare file name onto path_.
  path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name,
                              const std::string& bytes) const {
  const std::string file = path_ + name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  return file;
}

std::string TempFolder::Read(const std::string& name) const {
  // A missing file gives an empty string, so only Exists tells a missing file from an empty one.
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempFolder::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ + name);
}

std::string ConfigText(const shell::ProgramParams& params, int competition,
                       const std::string& maintenance) {
  const shell::ConfigLineMap& map = params.line_map;
  std::string text;
  // lines_read sets the line count. A line the map names nothing for stays empty, and every line
  // ends in CR LF.
  for (int line = 1; line <= map.lines_read; ++line) {
    if (line == map.site_name_line) {
      text += "Test Site";
    } else if (line == map.games_per_day_line) {
      text += "6";
    } else if (line == map.maintenance_line) {
      text += maintenance;
    } else if (line == map.competition_line) {
      text += std::to_string(competition);
    }
    text += "\r\n";
  }
  return text;
}

double TestRandom::Next() {
  // Once SetDraws has run, each draw comes from the script; before that, each comes from the
  // seeded source.
  return scripted_ ? scripted_->Next() : seeded_.Next();
}

// platform_ takes references to members declared before it, so they already exist here. The opener
// reads opener_works_ at each call, so set_opener_works still counts after construction.
ShellHarness::ShellHarness(shell::ProgramId id)
    : params_(shell::ParamsFor(id)),
      platform_{terminal_,
                clock_,
                random_,
                calendar_,
                lock_,
                folder_.path(),
                [this](const std::string& address) {
                  opened_.push_back(address);
                  return opener_works_;
                }} {}

void ShellHarness::WriteConfig(int competition,
                               const std::string& maintenance) {
  folder_.Write(std::string(params_.config_file),
                ConfigText(params_, competition, maintenance));
}

int ShellHarness::Run(const shell::GameInstaller& install) {
  return shell::RunProgram(params_, platform_, install);
}

shell::Shell& ShellHarness::NewShell() {
  // The new shell replaces and destroys any earlier one, so a reference from an earlier call no
  // longer refers to a live shell.
  shell_ = std::make_unique<shell::Shell>(params_, platform_);
  return *shell_;
}

bool Plant(const PlantedKind& kind, const std::string& path,
           const std::string& secret) {
  namespace fs = std::filesystem;
  std::error_code error;
  switch (kind.thing) {
    case PlantedKind::kLinkToSecret:
      fs::create_symlink(secret, path, error);
      break;
    case PlantedKind::kLinkToNull:
      fs::create_symlink("/dev/null", path, error);
      break;
    case PlantedKind::kDanglingLink:
      // The target does not exist, so a write that follows the link would create that file beside
      // it.
      fs::create_symlink(path + "-made-through-link", path, error);
      break;
    case PlantedKind::kPipe:
      // mkfifo and mknod give their own result; the filesystem calls report through error instead.
      return mkfifo(path.c_str(), 0600) == 0;
    case PlantedKind::kFolder:
      fs::create_directory(path, error);
      break;
    case PlantedKind::kDevice:
      // The same device as /dev/null.
      return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  }
  return !error;
}

bool RunUnderFileSizeLimit(off_t max_bytes, const std::function<void()>& body) {
  return StatusOfChild([&] {
           // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
           // child. The child exits 2 when the limit cannot be set, 1 after a failed expectation
           // and 0 otherwise, and only 0 counts as success.
           signal(SIGXFSZ, SIG_IGN);
           const rlimit limit{static_cast<rlim_t>(max_bytes),
                              static_cast<rlim_t>(max_bytes)};
           if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
           body();
           return ::testing::Test::HasFailure() ? 1 : 0;
         }) == 0;
}

long long BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  // /proc/self/io holds "name: number" pairs. When the file cannot be opened or has no rchar line,
  // the result is -1.
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

shell::PlayerRecord PlayerRecordOf(const std::string& name,
                                   const std::string& period, double total,
                                   int month_games,
                                   const std::string& last_played,
                                   int today_games, uint8_t fill) {
  shell::PlayerRecord record;
  // The fill goes in first, so every field the setters write lands on top of it, and only the
  // untouched bytes from 53 on keep fill.
  for (size_t i = 53; i < shell::PlayerRecord::kSize; ++i) {
    record.bytes()[i] = fill;
  }
  record.set_period_month(period);
  record.set_player_name(name);
  record.set_total_score(total);
  record.set_games_this_month(static_cast<int16_t>(month_games));
  record.set_last_played(last_played);
  record.set_games_today(static_cast<int16_t>(today_games));
  record.set_record_flag('Y');
  return record;
}

std::string PlayerFileOf(
    const std::vector<std::pair<std::string, double>>& totals) {
  std::string bytes;
  for (const auto& [name, total] : totals) {
    shell::PlayerRecord record;
    record.set_player_name(name);
    record.set_total_score(total);
    record.set_record_flag('Y');
    bytes += record.view();
  }
  return bytes;
}

std::string StandingsFileOf(
    const std::vector<std::pair<std::string, double>>& scores) {
  shell::StandingsHeader header;
  header.set_marker("00");
  header.set_score_to_beat_name("No Score-To-Beat As Yet");
  std::string bytes(header.view());
  for (const auto& [name, score] : scores) {
    shell::StandingsEntry entry;
    entry.set_origin("Other Club");
    entry.set_name(name);
    entry.set_score(score);
    bytes += entry.view();
  }
  return bytes;
}

int Fg(const platform::Screen& screen, int row, int col) {
  // The attribute's low four bits are the foreground and the bits above them the background: 0x1E
  // gives 14 on 1.
  return screen.At(row, col).attr & 15;
}

int Bg(const platform::Screen& screen, int row, int col) {
  return screen.At(row, col).attr >> 4;
}

bool ScreenHas(const platform::Screen& screen, const std::string& text) {
  return screen.ToText().find(text) != std::string::npos;
}

int ReadsShowing(const platform::ScriptedTerminal& script,
                 const std::string& text) {
  int count = 0;
  for (const auto& screen : script.screens_at_reads()) {
    count += ScreenHas(screen, text) ? 1 : 0;
  }
  return count;
}

int StatusOfChild(const std::function<int()>& body) {
  const pid_t child = fork();
  // In the child, 255 stands when body throws. _exit skips exit handlers and stdio flushing, so
  // buffers copied from the parent are not written a second time.
  if (child == 0) {
    platform::InstallTerminationHandlers();
    int status = 255;
    try {
      status = body();
    } catch (...) {
    }
    _exit(status);
  }
  int status = 0;
  // -1 covers a failed fork, a failed wait and a child ended by a signal.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}

}  // namespace testing_support
