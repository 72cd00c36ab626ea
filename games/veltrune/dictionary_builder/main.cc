// Builds the word game's dictionary files from a plain word list:
//   veltrune_dictionary_builder WORD_LIST OUTPUT_FOLDER
// writes OUTPUT_FOLDER/MORVANE.DIX and OUTPUT_FOLDER/morvane.dic.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "games/veltrune/dictionary.h"
#include "games/veltrune/word_list.h"

namespace {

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
  if (argc != 3) {
    std::fprintf(
        stderr, "usage: veltrune_dictionary_builder WORD_LIST OUTPUT_FOLDER\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "veltrune_dictionary_builder: cannot read %s\n",
                 argv[1]);
    return 1;
  }
  std::ostringstream list;
  list << in.rdbuf();
  const games::veltrune::DictionaryFiles files =
      games::veltrune::BuildDictionaryFiles(list.str());
  const std::string folder = std::string(argv[2]) + "/";
  if (!WriteFile(folder + std::string(games::veltrune::kWordFileName),
                 files.words) ||
      !WriteFile(folder + std::string(games::veltrune::kIndexFileName),
                 files.index)) {
    return 1;
  }
  std::printf("veltrune_dictionary_builder: %d words, %zu + %zu bytes\n",
              files.word_count, files.words.size(), files.index.size());
  return 0;
}
