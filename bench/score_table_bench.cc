// The score table over large player files: the whole rebuild after a game
// (read, one record credited and written back safely, sort), the list-only
// rebuild without the write, and the sort alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/random.h"
#include "platform/scripted_terminal.h"
#include "shell/records.h"
#include "shell/score_table.h"

namespace {

// Totals with many ties, as a month of whole-point games gives.
double TotalOf(int i) { return static_cast<double>((i * 7919) % 5000); }

// The names match the one Program sets as current player, so the credited record is one already in
// the file.
std::string PlayerName(int i) { return "PLAYER " + std::to_string(i); }

// Builds the player file as `players` records back to back, numbered from 1, each the kSize bytes
// of its view; 10000 players give 10000 * kSize bytes. Fields not set keep what a new record
// holds.
std::string PlayerFile(int players) {
  std::string bytes;
  bytes.reserve(players * shell::PlayerRecord::kSize);
  for (int i = 1; i <= players; ++i) {
    shell::PlayerRecord record;
    record.set_period_month("12");
    record.set_player_name(PlayerName(i));
    record.set_total_score(TotalOf(i));
    record.set_last_played("12-16-26");
    record.set_record_flag('Y');
    bytes += record.view();
  }
  return bytes;
}

// A program with a player file of `players` records in a temporary folder.
class Program {
 public:
  explicit Program(int players) {
    folder_ = "/tmp/games-bench-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so folder_ then names the new folder. On failure
    // shell_ stays empty and ok() reports it.
    if (mkdtemp(folder_.data()) == nullptr) return;
    // Every path below is folder_ plus a file name.
    folder_ += "/";
    const shell::ProgramParams& params =
        shell::ParamsFor(shell::ProgramId::kTobrek);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the shell is built.
    std::ofstream(folder_ + std::string(params.player_file), std::ios::binary)
        << PlayerFile(players);
    // lock_, platform_ and shell_ are built in this order because each refers to the one before;
    // they are declared in the same order.
    lock_.emplace(folder_);
    platform_.emplace(shell::Platform{terminal_, clock_, random_, calendar_,
                                      *lock_, folder_, nullptr});
    shell_.emplace(params, *platform_);
    // The middle player, e.g. "PLAYER 15000" of 30000, so the lookup does not stop at the first
    // record.
    shell_->current_player = PlayerName(players / 2);
  }
  ~Program() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  bool ok() const { return shell_.has_value(); }
  shell::Shell& shell() { return *shell_; }

 private:
  std::string folder_;
  platform::VirtualClock clock_;
  platform::ScriptedTerminal terminal_{&clock_};
  platform::FixedCalendar calendar_{{2026, 12, 16}, 12 * 3600.0};
  platform::SeededRandom random_{1};
  std::optional<platform::InstanceLock> lock_;
  std::optional<shell::Platform> platform_;
  std::optional<shell::Shell> shell_;
};

void BM_UpdateScoreTable(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  if (!program.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  shell::Shell& shell = program.shell();
  // The player file is kept between iterations, so each rebuild reads what the one before wrote
  // back.
  for (auto _ : state) {
    shell::UpdateScoreTable(shell, 1);
    benchmark::DoNotOptimize(shell.state.score_table.data());
  }
  // Together with Complexity(), this lets the library fit a growth curve over the 10000 and 30000
  // runs.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateScoreTable)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ListOnlyRebuild(benchmark::State& state) {
  Program program(static_cast<int>(state.range(0)));
  if (!program.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  shell::Shell& shell = program.shell();
  for (auto _ : state) {
    // Rebuilds the list only, with nothing credited and no write.
    shell::UpdateScoreTable(shell, 0, shell::ScoreUpdate::kListOnly);
    benchmark::DoNotOptimize(shell.state.score_table.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListOnlyRebuild)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SortScoreTable(benchmark::State& state) {
  std::vector<shell::ScoreEntry> unsorted;
  for (int i = 1; i <= state.range(0); ++i) {
    // TotalOf gives at most 5000 distinct totals, so 30000 entries hold many ties.
    unsorted.push_back({PlayerName(i), TotalOf(i), "12-16-26"});
  }
  for (auto _ : state) {
    // The copy is made untimed, so each iteration sorts the same unsorted input and not the last
    // result.
    state.PauseTiming();
    std::vector<shell::ScoreEntry> table = unsorted;
    state.ResumeTiming();
    shell::SortScoreTable(table);
    benchmark::DoNotOptimize(table.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortScoreTable)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
