// Builds the word game's dictionary files from plain word lists:
//   veltrune_dictionary_builder OUTPUT_FOLDER BLOCK_LIST WORD_LIST...
// writes OUTPUT_FOLDER/MORVANE.DIX and OUTPUT_FOLDER/morvane.dic from the
// words of all the lists, less those on the block-list.
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "games/veltrune/dictionary.h"
#include "games/veltrune/word_list.h"

namespace {

std::optional<std::string> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "veltrune_dictionary_builder: cannot read %s\n", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out) return true;
  std::fprintf(stderr, "veltrune_dictionary_builder: cannot write %s\n",
               path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: veltrune_dictionary_builder OUTPUT_FOLDER BLOCK_LIST "
                 "WORD_LIST...\n");
    return 2;
  }
  const std::optional<std::string> block_text = ReadFile(argv[2]);
  if (!block_text) return 1;
  const games::veltrune::BlockList blocked =
      games::veltrune::ParseBlockList(*block_text);
  // A line the block-list cannot use would let its word through unnoticed.
  for (int line : blocked.bad_lines) {
    std::fprintf(stderr,
                 "veltrune_dictionary_builder: %s:%d: not one upper-case word "
                 "of letters A to Z\n",
                 argv[2], line);
  }
  if (!blocked.bad_lines.empty()) return 1;
  std::string lists;
  for (int arg = 3; arg < argc; ++arg) {
    const std::optional<std::string> list = ReadFile(argv[arg]);
    if (!list) return 1;
    lists += *list;
    lists += '\n';
  }
  const games::veltrune::DictionaryFiles files =
      games::veltrune::BuildDictionaryFiles(lists, blocked);
  const std::string folder = std::string(argv[1]) + "/";
  if (!WriteFile(folder + std::string(games::veltrune::kWordFileName),
                 files.words) ||
      !WriteFile(folder + std::string(games::veltrune::kIndexFileName),
                 files.index)) {
    return 1;
  }
  std::printf(
      "veltrune_dictionary_builder: %d words (%d left out by the block-list), "
      "%zu + %zu bytes\n",
      files.word_count, files.blocked_count, files.words.size(),
      files.index.size());
  return 0;
}
