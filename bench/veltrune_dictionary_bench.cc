// Word Veltrune's dictionary: one look-up with the staged real dictionary
// (open, read of one letter's block, search, close) in the largest block and
// in a small one, and the build of both files from the word lists.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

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

// The word lists, block-list and kept-list the build makes the dictionary
// from (configuration stops without them).
void BM_BuildDictionaryFiles(benchmark::State& state) {
  std::string lists;
  std::string_view paths = VELTRUNE_WORD_LISTS;
  while (!paths.empty()) {
    const size_t end = paths.find(':');
    const std::optional<std::string> list =
        platform::ReadWholeFile(std::string(paths.substr(0, end)), 64 << 20);
    if (!list) {
      state.SkipWithError("a word list is missing");
      return;
    }
    lists += *list + "\n";
    paths.remove_prefix(end == std::string_view::npos ? paths.size() : end + 1);
  }
  const std::optional<std::string> block_text =
      platform::ReadWholeFile(VELTRUNE_BLOCK_LIST, 1 << 20);
  const std::optional<std::string> kept_text =
      platform::ReadWholeFile(VELTRUNE_KEPT_LIST, 1 << 20);
  if (!block_text || !kept_text) {
    state.SkipWithError("no block-list or kept-list");
    return;
  }
  const games::veltrune::WordFile blocked =
      games::veltrune::ParseWordFile(*block_text);
  const games::veltrune::KeptList kept =
      games::veltrune::ParseKeptList(*kept_text);
  for (auto _ : state) {
    const games::veltrune::DictionaryFiles files =
        games::veltrune::BuildDictionaryFiles(lists, blocked, kept);
    benchmark::DoNotOptimize(files.words.data());
    state.counters["word_file_bytes"] = static_cast<double>(files.words.size());
    state.counters["index_bytes"] = static_cast<double>(files.index.size());
  }
}
BENCHMARK(BM_BuildDictionaryFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
