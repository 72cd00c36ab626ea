// The games reach the shell through its routines only: they read what their
// play screens show from the shell's panel view, hand their points to the
// shell's score routines, and neither read the shell's own state nor write a
// player's total. Checked over the games' sources; their tests set the
// shell's state up and are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(GameSourcesTest, NoGameReadsTheShellsStateOrWritesATotal) {
  const std::regex reaches_in(
      R"(\bProgramState\b)"
      R"(|\b(shell|s)\.(state|current_player|play_allowance_text)\b)"
      R"(|\bplayer_total\s*[-+*/]?=(?!=)|\bset_total_score\b)");
  int sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::string(GAMES_SOURCE_DIR) + "/games")) {
    const std::filesystem::path& path = entry.path();
    const std::string name = path.filename().string();
    if (path.extension() != ".cc" && path.extension() != ".h") continue;
    if (name.ends_with("_test.cc") || name.starts_with("test_")) continue;
    ++sources;
    std::ifstream file(path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      if (std::regex_search(line, reaches_in)) {
        ADD_FAILURE() << path.string() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(sources, 0) << "no game sources under " << GAMES_SOURCE_DIR;
}

}  // namespace
