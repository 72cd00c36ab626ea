// Loading and sorting the competition standings: the file read whole, one
// table element per entry, then the gap sort by score.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/scripted_terminal.h"
#include "shell/records.h"
#include "shell/shell.h"
#include "shell/standings.h"

namespace {

// Writes a standings file of `entries` entries with scores drawn at random
// (many of them equal, as in a real month) into `path`.
void WriteStandingsFile(const std::string& path, int entries) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> score(0, 20000);
  shell::StandingsHeader header;
  header.set_marker("00");
  header.set_score_to_beat_name("No Score-To-Beat As Yet");
  std::string bytes(header.view());
  shell::StandingsEntry entry;
  entry.set_origin("Bench Club");
  entry.set_game_id("TOBREK0");
  entry.set_date("12-16");
  entry.set_loc("   ");
  entry.set_plays("   10");
  entry.BlankReserved();
  for (int i = 0; i < entries; ++i) {
    entry.set_name("PLAYER " + std::to_string(i));
    entry.set_score(score(random));
    bytes += entry.view();
  }
  std::ofstream(path, std::ios::binary) << bytes;
}

void BM_LoadStandings(benchmark::State& state) {
  std::string folder = "/tmp/games-bench-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  folder += "/";
  const int entries = static_cast<int>(state.range(0));
  WriteStandingsFile(folder + "TOBREK.KVS", entries);

  platform::VirtualClock clock;
  platform::ScriptedTerminal terminal(&clock);
  platform::FixedCalendar calendar({2026, 12, 16}, 3600);
  platform::SeededRandom random(1);
  platform::InstanceLock lock(folder);
  shell::Platform platform{terminal, clock,  random, calendar,
                           lock,     folder, nullptr};
  shell::Shell shell(shell::ParamsFor(shell::ProgramId::kTobrek), platform);

  for (auto _ : state) {
    shell::LoadStandings(shell);
    benchmark::DoNotOptimize(shell.state.standings_table.data());
  }
  state.counters["entries"] =
      static_cast<double>(shell.state.standings_table.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadStandings)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
