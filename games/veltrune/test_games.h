// Scripted games of Word Veltrune for the tests: the draws of a game's
// start, a configuration with a completion bonus and a small dictionary.
#ifndef GAMES_VELTRUNE_TEST_GAMES_H_
#define GAMES_VELTRUNE_TEST_GAMES_H_

#include <string>
#include <vector>

#include "games/veltrune/word_list.h"
#include "shell/program_params.h"
#include "tests/support/screen_checks.h"
#include "tests/support/shell_fixture.h"

namespace games::veltrune {

// Appends the draws of a game's start: every letter worth `value`, then
// the start letter.
inline void AddGameStart(std::vector<double>& draws, int value, char start) {
  for (int letter = 0; letter < 26; ++letter) {
    draws.push_back(testing_support::DrawFor(value, 90));
  }
  draws.push_back(testing_support::DrawFor(start - 'A' + 1, 26));
}

// The configuration with a completion bonus on line 17.
inline std::string ConfigWithBonus(const shell::ProgramParams& params,
                                   const std::string& bonus) {
  std::string config = testing_support::ConfigText(params, 0);
  size_t at = 0;
  for (int line = 1; line < 17; ++line) at = config.find("\r\n", at) + 2;
  return config.insert(at, bonus);
}

// A dictionary of a few words beside the program, its word file named in
// capitals: data files are found without regard to letter case.
inline void WriteDictionary(testing_support::ShellHarness& harness) {
  const DictionaryFiles files = BuildDictionaryFiles(
      "so\nsun\nsea\nsong\nsound\nspring\nstation\nape\ncat\n");
  harness.folder().Write("MORVANE.DIX", files.index);
  harness.folder().Write("MORVANE.DIC", files.words);
}

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_TEST_GAMES_H_
