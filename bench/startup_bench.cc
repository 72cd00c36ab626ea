// Start-up to the first presented title screen, in process: configuration,
// screen drawing and the title's slide-in, with the pauses on the virtual
// clock so that only the work is measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/scripted_terminal.h"
#include "shell/run.h"

namespace {

void BM_StartUpToTitleScreen(benchmark::State& state) {
  std::string folder = "/tmp/games-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  folder += "/";
  const shell::ProgramParams& params =
      shell::ParamsFor(shell::ProgramId::kTobrek);
  std::ofstream(folder + std::string(params.config_file)) << "Bench\r\n";

  for (auto _ : state) {
    platform::VirtualClock clock;
    platform::ScriptedTerminal terminal(&clock);
    terminal.Key('E');
    platform::FixedCalendar calendar({2026, 12, 16}, 3600);
    platform::SeededRandom random(1);
    platform::InstanceLock lock(folder);
    shell::Platform platform{terminal, clock,  random, calendar,
                             lock,     folder, nullptr};
    benchmark::DoNotOptimize(shell::RunProgram(params, platform, nullptr));
    state.counters["presents"] = terminal.presents();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToTitleScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
