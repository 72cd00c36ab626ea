#include "shell/login.h"

#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/computer_record.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/screen_primitives.h"

namespace shell {
namespace {

// Every name is stored in a player record field of this width.
constexpr size_t kNameWidth = 30;
// The list box holds 1000 entries: the names and "New Player".
constexpr size_t kMaxListedNames = 999;
constexpr std::string_view kNewPlayer = "New Player";

// Words a player name may not contain anywhere, in upper case.
constexpr std::array<std::string_view, 4> kRefusedWords = {"DAMN", "CRAP",
                                                           "PISS", "BUGGER"};

std::string UpperCased(std::string text) {
  for (char& c : text) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Returns the names of the player file as the log-in list offers them.
std::vector<std::string> ListedNames(Shell& shell, const std::string& path) {
  // A missing file is created empty where the folder allows. A file that
  // cannot be read offers no names, and the player is told why; a new
  // player may still log in and play.
  platform::CreateFileIfMissing(path);
  RecordFile<PlayerRecord> file;
  if (!file.Load(path)) {
    ReportPlayerFileNotRead(shell, "Only a New Player can log in for now.");
  }
  std::vector<std::string> names;
  for (int i = 1; i <= file.count() && names.size() < kMaxListedNames; ++i) {
    std::string name = NameKey(file.Read(i).player_name());
    name.erase(0, name.find_first_not_of(' '));
    if (name != kComputerPlayerName) names.push_back(std::move(name));
  }
  names.emplace_back(kNewPlayer);
  return names;
}

// Asks a new player for a name and checks it; leaves it or empty text.
void AskNewPlayerName(Shell& shell) {
  // A cancelled box leaves no name, which the two-letter rule then refuses.
  shell.current_player =
      platform::ConsoleInputBox(shell.console, platform::InputBoxStyle::kEntry,
                                platform::kCentred, "Enter your name",
                                "Acquire Player Name", "",
                                static_cast<int>(kNameWidth))
          .value_or("");
  if (IsUnacceptableName(shell, shell.current_player) == 1) {
    shell.current_player.clear();
  }
  const std::string& name = shell.current_player;
  if (name.size() < 2 || !IsAsciiLetter(name[0]) || !IsAsciiLetter(name[1])) {
    ShowMessageScreen(
        shell,
        {.line1 = "Logon Name MUST start with 2 ALPHA characters!",
         .line2 = "Please try again!"},
        0);
    shell.current_player.clear();
  }
}

}  // namespace

bool StartPlay(Shell& shell) {
  LoginPlayer(shell, std::string(shell.params.player_file));
  if (shell.current_player.empty()) return false;
  // Names are kept upper-cased at the record field's width, so a longer
  // typed name still finds its own record at the next game.
  std::string name = UpperCased(shell.current_player);
  name.resize(kNameWidth, ' ');
  shell.current_player = std::move(name);
  if (!shell.run_game) return false;
  if (shell.after_login) shell.after_login(shell);
  shell.run_game(shell);
  return true;
}

void LoginPlayer(Shell& shell, const std::string& player_file_name) {
  const std::vector<std::string> names =
      ListedNames(shell, shell.DataPath(player_file_name));
  shell.current_player = platform::ConsoleListBox(
      shell.console, platform::kCentred,
      "Returning player? Please select your name, else select 'NEW PLAYER'",
      "PLAYER NAME LOGIN", names, platform::ListAnswer::kItemText);
  // A name picked from the list is taken as it stands.
  if (shell.current_player == kNewPlayer) AskNewPlayerName(shell);
}

int IsUnacceptableName(Shell& shell, const std::string& name) {
  const std::string upper = UpperCased(name);
  // A person logged in under the computer opponent's name would share its
  // record, their points mixed with the computer's.
  const bool computers_name = NameKey(name) == kComputerPlayerName;
  for (std::string_view word : kRefusedWords) {
    if (!computers_name && upper.find(word) == std::string::npos) continue;
    platform::ConsoleMessageBox(
        shell.console,
        "Some part of the player name you entered contains words that are not "
        "acceptable! Please try again soon!",
        platform::kOkBox, "Invalid Player Name");
    return 1;
  }
  return 0;
}

}  // namespace shell
