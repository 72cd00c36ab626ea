// Builds the word game's dictionary files from plain word lists:
//   veltrune_dictionary_builder OUTPUT_FOLDER BLOCK_LIST KEPT_LIST
//       REVIEWED_WORDS WORD_LIST... --sources SOURCE_LIST...
// writes OUTPUT_FOLDER/MORVANE.DIX and OUTPUT_FOLDER/morvane.dic from the
// words of the word lists and the reviewed words, less those on the
// block-list. The source lists are taken only for the reviewed words (the
// rare sizes, the abbreviation files), and each reviewed word must stand in
// one of them. The build stops, naming the word or line, at a malformed line,
// at a reviewed word the source lists lack, and at a word that begins like a
// blocked word but is neither blocked nor kept.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/veltrune/dictionary.h"
#include "games/veltrune/word_list.h"

namespace {

namespace veltrune = games::veltrune;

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

// Reads the lists one after another into one text.
std::optional<std::string> ReadLists(const std::vector<const char*>& paths) {
  std::string lists;
  for (const char* path : paths) {
    const std::optional<std::string> list = ReadFile(path);
    if (!list) return std::nullopt;
    lists += *list;
    lists += '\n';
  }
  return lists;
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

// Names each line the file's reader could not use: a slip in a list must not
// let a word through, or keep one out, unnoticed. Returns whether there were
// none.
bool NoBadLines(const char* path, const std::vector<int>& bad_lines,
                const char* expected) {
  for (int line : bad_lines) {
    std::fprintf(stderr, "veltrune_dictionary_builder: %s:%d: not %s\n", path,
                 line, expected);
  }
  return bad_lines.empty();
}

// Names each word with the reason it stops the build. Returns whether there
// were none.
bool NoWords(const std::vector<std::string>& words, const char* reason) {
  for (const std::string& word : words) {
    std::fprintf(stderr, "veltrune_dictionary_builder: %s %s\n", word.c_str(),
                 reason);
  }
  return words.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> word_lists;
  std::vector<const char*> source_lists;
  for (int arg = 5; arg < argc; ++arg) {
    if (std::strcmp(argv[arg], "--sources") == 0) {
      source_lists.assign(argv + arg + 1, argv + argc);
      break;
    }
    word_lists.push_back(argv[arg]);
  }
  if (word_lists.empty() || source_lists.empty()) {
    std::fprintf(stderr,
                 "usage: veltrune_dictionary_builder OUTPUT_FOLDER BLOCK_LIST "
                 "KEPT_LIST REVIEWED_WORDS WORD_LIST... --sources "
                 "SOURCE_LIST...\n");
    return 2;
  }
  const std::optional<std::string> block_text = ReadFile(argv[2]);
  const std::optional<std::string> kept_text = ReadFile(argv[3]);
  const std::optional<std::string> reviewed_text = ReadFile(argv[4]);
  const std::optional<std::string> lists = ReadLists(word_lists);
  const std::optional<std::string> sources = ReadLists(source_lists);
  if (!block_text || !kept_text || !reviewed_text || !lists || !sources) {
    return 1;
  }
  const veltrune::WordFile blocked = veltrune::ParseWordFile(*block_text);
  const veltrune::KeptList kept = veltrune::ParseKeptList(*kept_text);
  const veltrune::WordFile reviewed_words =
      veltrune::ParseWordFile(*reviewed_text);
  // Every fault is named before the build stops.
  bool sound = NoBadLines(argv[2], blocked.bad_lines,
                          "one upper-case word of letters A to Z");
  sound &= NoBadLines(argv[3], kept.bad_lines,
                      "an upper-case word, then optionally a blank and the "
                      "start of it that it answers");
  sound &= NoBadLines(argv[4], reviewed_words.bad_lines,
                      "one upper-case word of letters A to Z");
  if (!sound) return 1;
  // The reviewed words join the lists as lower-case lines, so the same rules
  // take or refuse them; each must be a word of the source lists.
  const veltrune::WordSet source_words = veltrune::ListWords(*sources);
  std::vector<std::string> not_in_sources;
  std::string all_lists = *lists;
  for (const std::string& word : reviewed_words.words) {
    if (!source_words.contains(word)) not_in_sources.push_back(word);
    for (char c : word) all_lists += static_cast<char>(c - 'A' + 'a');
    all_lists += '\n';
  }
  const veltrune::DictionaryFiles files =
      veltrune::BuildDictionaryFiles(all_lists, blocked, kept);
  sound = NoWords(not_in_sources, "is a reviewed word no source list holds");
  sound &= NoWords(files.contradicted,
                   "is on the kept-list but blocked, or its start answers no "
                   "blocked word");
  sound &= NoWords(files.undecided,
                   "begins like a blocked word: block it or keep it");
  if (!sound) return 1;
  const std::string folder = std::string(argv[1]) + "/";
  if (!WriteFile(folder + std::string(veltrune::kWordFileName), files.words) ||
      !WriteFile(folder + std::string(veltrune::kIndexFileName), files.index)) {
    return 1;
  }
  std::printf(
      "veltrune_dictionary_builder: %d words (%d left out by the block-list), "
      "%zu + %zu bytes\n",
      files.word_count, files.blocked_count, files.words.size(),
      files.index.size());
  return 0;
}
