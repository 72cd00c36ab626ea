#include "shell/run.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/curses_terminal.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/termination.h"
#include "shell/startup.h"
#include "shell/title_menu.h"

namespace shell {

int RunProgram(const ProgramParams& program, Platform& platform,
               const GameInstaller& install_game) {
  for (bool restarted = false;; restarted = true) {
    Shell shell(program, platform);
    if (install_game) install_game(shell);
    try {
      if (restarted) {
        StartUpAfterInstanceCheck(shell);
      } else {
        StartUp(shell);
      }
      RunTitleMenu(shell);
      return 0;
    } catch (const ProgramEnd& end) {
      return end.status;
    } catch (const ProgramRestart&) {
      // A fresh shell reads the configuration again and shows the title.
    }
  }
}

int EndOnTermination(const ProgramParams& program,
                     const platform::Terminated& terminated) {
  // Each line names the program, as a command's messages do.
  std::string_view unfinished = terminated.unfinished;
  while (!unfinished.empty()) {
    const std::string_view line = unfinished.substr(0, unfinished.find('\n'));
    std::fprintf(stderr, "%s: %.*s\n", std::string(program.binary_name).c_str(),
                 static_cast<int>(line.size()), line.data());
    unfinished.remove_prefix(std::min(unfinished.size(), line.size() + 1));
  }
  return 128 + terminated.signal_number;
}

int RunMain(const ProgramParams* program, const GameInstaller& install_game) {
  if (program == nullptr) return 2;
  platform::InstallTerminationHandlers();
  try {
    platform::SystemCalendar calendar;
    // Seeded from the time of day, as every program's random source is.
    platform::SeededRandom random(
        static_cast<uint64_t>(calendar.SecondsSinceMidnight() * 1e6));
    platform::RealClock clock;
    platform::InstanceLock lock;
    platform::CursesTerminal terminal;
    Platform real{terminal,
                  clock,
                  random,
                  calendar,
                  lock,
                  platform::GetProgramFolder(),
                  platform::OpenAddress};
    return RunProgram(*program, real, install_game);
  } catch (const platform::Terminated& terminated) {
    // The terminal was restored as the program unwound to here.
    return EndOnTermination(*program, terminated);
  } catch (const std::bad_alloc&) {
    // The terminal was restored as the program unwound to here.
    std::fprintf(stderr, "%s: out of memory; the program ends.\n",
                 std::string(program->binary_name).c_str());
    return 1;
  } catch (const std::runtime_error& error) {
    // The terminal could not be set up (no terminal, or an unknown TERM).
    std::fprintf(stderr, "%s: %s\n", std::string(program->binary_name).c_str(),
                 error.what());
    return 1;
  }
}

}  // namespace shell
