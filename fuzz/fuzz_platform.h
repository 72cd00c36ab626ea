// A program's platform for fuzz targets: a scripted terminal fed from the
// fuzzer's bytes, the virtual clock and a scratch program folder.
#ifndef FUZZ_FUZZ_PLATFORM_H_
#define FUZZ_FUZZ_PLATFORM_H_

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/scripted_terminal.h"
#include "shell/shell.h"

namespace fuzzing {

// Returns a scratch folder (ending in '/') made once per process.
inline const std::string& ScratchFolder() {
  static const std::string* folder = [] {
    std::string pattern = "/tmp/games-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return new std::string(pattern + "/");
  }();
  return *folder;
}

struct FuzzPlatform {
  platform::VirtualClock clock;
  platform::ScriptedTerminal terminal{&clock};
  platform::FixedCalendar calendar{{2026, 2, 28}, 3600};
  platform::SeededRandom random{1};
  platform::InstanceLock lock{ScratchFolder()};
  shell::Platform platform{terminal, clock,           random, calendar,
                           lock,     ScratchFolder(), nullptr};
};

// Turns fuzzer bytes into input events: keys, extended keys and clicks
// anywhere on (and off) the screen.
inline void ScriptEvents(platform::ScriptedTerminal& terminal,
                         const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t kind = data[i] % 8;
    if (kind == 0 && i + 2 < size) {
      terminal.Click(data[i + 1] % 30 - 2, data[i + 2] % 90 - 4);
      i += 2;
    } else if (kind == 1 && i + 1 < size) {
      terminal.Extended(static_cast<platform::ExtendedKey>(data[++i] % 12));
    } else if (kind == 2) {
      terminal.TimeOut();
    } else if (i + 1 < size) {
      terminal.Key(data[++i]);
    }
  }
}

}  // namespace fuzzing

#endif  // FUZZ_FUZZ_PLATFORM_H_
