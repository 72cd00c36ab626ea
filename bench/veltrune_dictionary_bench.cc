// Word Veltrune's dictionary: one look-up with the staged real dictionary
// (open, read of one letter's block, search, close) in the largest block and
// in a small one, and the build of both files from the system's word list.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "games/veltrune/dictionary.h"
#include "games/veltrune/word_list.h"
#include "platform/files.h"

namespace {

using games::veltrune::DictionaryIndex;

std::string StagedFolder() {
  return platform::GetProgramFolder() + "../play/veltrune/";
}

// Looks up the word; the counter shows the bytes of its block.
void LookUp(benchmark::State& state, const std::string& word) {
  const std::string folder = StagedFolder();
  const DictionaryIndex index = games::veltrune::LoadDictionaryIndex(
      platform::ResolveDataFile(folder, games::veltrune::kIndexFileName));
  const std::string words =
      platform::ResolveDataFile(folder, games::veltrune::kWordFileName);
  if (!games::veltrune::LookupWord(index, words, word)) {
    state.SkipWithError("no staged dictionary holding the word");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(games::veltrune::LookupWord(index, words, word));
  }
  state.counters["block_bytes"] = static_cast<double>(
      games::veltrune::BlockOfLetter(index, word[0])->length);
}

// The last word of S, the largest group: the whole block is searched.
void BM_LookupWordLargestBlock(benchmark::State& state) {
  LookUp(state, "SYZYGY");
}
BENCHMARK(BM_LookupWordLargestBlock)->Unit(benchmark::kMicrosecond);

void BM_LookupWordSmallBlock(benchmark::State& state) {
  LookUp(state, "XENON");
}
BENCHMARK(BM_LookupWordSmallBlock)->Unit(benchmark::kMicrosecond);

void BM_BuildDictionaryFiles(benchmark::State& state) {
  const std::optional<std::string> list = platform::ReadWholeFile(
      "/usr/share/dict/american-english-huge", 64 << 20);
  if (!list) {
    state.SkipWithError("no word list");
    return;
  }
  for (auto _ : state) {
    const games::veltrune::DictionaryFiles files =
        games::veltrune::BuildDictionaryFiles(*list);
    benchmark::DoNotOptimize(files.words.data());
    state.counters["word_file_bytes"] = static_cast<double>(files.words.size());
    state.counters["index_bytes"] = static_cast<double>(files.index.size());
  }
}
BENCHMARK(BM_BuildDictionaryFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
