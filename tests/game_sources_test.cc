// The games reach the shell through its routines only: they read what their
// play screens show from the shell's panel view, hand their points to the
// shell's score routines, and neither read the shell's own state nor write a
// player's total. Checked over the games' sources; their tests set the
// shell's state up and are left out.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Where `word` stands in `line` as a whole word (or a whole dotted name),
// from `from` on; npos when nowhere.
size_t FindWord(std::string_view line, std::string_view word, size_t from) {
  for (size_t at = line.find(word, from); at != std::string_view::npos;
       at = line.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !IsWordChar(line[at - 1])) &&
        (end == line.size() || !IsWordChar(line[end]))) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Whether the line assigns to a player's total: `player_total` followed by
// =, +=, -=, *= or /= (not ==).
bool AssignsTotal(std::string_view line) {
  constexpr std::string_view kTotal = "player_total";
  for (size_t at = FindWord(line, kTotal, 0); at != std::string_view::npos;
       at = FindWord(line, kTotal, at + 1)) {
    size_t i = at + kTotal.size();
    while (i < line.size() && line[i] == ' ') ++i;
    if (i < line.size() &&
        std::string_view("+-*/").find(line[i]) != std::string_view::npos) {
      ++i;
    }
    if (i < line.size() && line[i] == '=' &&
        (i + 1 == line.size() || line[i + 1] != '=')) {
      return true;
    }
  }
  return false;
}

bool ReachesIn(std::string_view line) {
  std::vector<std::string> words = {"ProgramState", "set_total_score"};
  for (const char* owner : {"shell", "s"}) {
    for (const char* field :
         {"state", "current_player", "play_allowance_text"}) {
      words.push_back(std::string(owner) + "." + field);
    }
  }
  for (const std::string& word : words) {
    if (FindWord(line, word, 0) != std::string_view::npos) return true;
  }
  return AssignsTotal(line);
}

TEST(GameSourcesTest, TheCheckFindsWhatItLooksFor) {
  EXPECT_TRUE(ReachesIn("  shell::ProgramState& state = shell.state;"));
  EXPECT_TRUE(ReachesIn("  s.current_player.size()"));
  EXPECT_TRUE(ReachesIn("  total.player_total += points;"));
  EXPECT_TRUE(ReachesIn("record.set_total_score(0);"));
  EXPECT_FALSE(ReachesIn("  if (panel.player_total == 0) return;"));
  EXPECT_FALSE(ReachesIn("  shell.statement(); bigshell.state;"));
  EXPECT_FALSE(ReachesIn("  const double t = panel.player_total;"));
}

TEST(GameSourcesTest, NoGameReadsTheShellsStateOrWritesATotal) {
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
      if (ReachesIn(line)) {
        ADD_FAILURE() << path.string() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(sources, 0) << "no game sources under " << GAMES_SOURCE_DIR;
}

}  // namespace
