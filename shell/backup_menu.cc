#include "shell/backup_menu.h"

#include <initializer_list>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/safe_write.h"
#include "shell/hot_input.h"
#include "shell/player_file.h"
#include "shell/screen_primitives.h"
#include "shell/shared_files_lock.h"
#include "shell/title_menu.h"

namespace shell {
namespace {

constexpr std::string_view kHelpText[] = {
    "BACKUP",
    "",
    "Use this option if you want to Backup the game's Player file. The Backup "
    "file",
    "will be stored in the game's directory/folder. Morvane HOME Software "
    "recommends",
    "that you run Backup as often as you feel a need based on the condition "
    "of your",
    "computer and it's components, the weather in your area, etc.",
    "",
    "RESTORE",
    "",
    "Use this option when you have a visual indication that the Player file "
    "might",
    "have been compromised or you are advised to restore the Player file by "
    "Morvane",
    "HOME Software support personnel.",
};

constexpr const char* kHelpTitle = "BACKUP/RESTORE HELP";

// Saves the screen, clears it to black and centres the heading on row 5.
void OpenCopyScreen(Shell& shell, const char* heading) {
  shell.console.ScreenSave(kPopupScreenName);
  shell.screen().SetColours(7, 0);
  shell.screen().Clear();
  PrintTextAt(shell, 5, kCentred, heading, 9, 0);
}

void PrintExplanation(Shell& shell, std::initializer_list<const char*> lines) {
  int row = 7;
  for (const char* line : lines) {
    PrintTextAt(shell, row++, 25, line, 11, 0);
  }
}

// Asks for ENTER or END; only ENTER (the Enter key, which leaves empty text,
// or a click on the word, which leaves a carriage return) confirms.
bool ConfirmCopy(Shell& shell) {
  return WaitForEnterOrEnd(shell) == EnterOrEnd::kEnter;
}

// Copies in the safe way (never a half-written target) and reports the
// outcome in the box below the explanation, with why a failed copy failed
// below the box; then waits and restores. The copy is one update under the
// lock of the shared files, so another copy's update of the player file
// comes wholly before or after it; without the lock nothing is copied.
void CopyAndReport(Shell& shell, const std::string& from, const std::string& to,
                   const char* success, const char* failure) {
  DrawBox(shell, 17, 25, 21, 55, kBoxSingle, 1, 0);
  const platform::WriteResult copied = UpdateSharedFiles(
      shell, [&] { return platform::CopyFileSafely(from, to); });
  PrintTextAt(shell, 19, kCentred, copied ? success : failure, 15, 0);
  if (!copied) PrintTextAt(shell, 23, kCentred, copied.problem, 14, 0);
  ClearRowToEnd(shell, 24, 1, 0);
  WaitForEnter(shell);
  shell.console.ScreenLoad(kPopupScreenName);
}

}  // namespace

std::string ShowBackupRestoreMenu(Shell& shell) {
  return platform::ConsoleListBox(
      shell.console, platform::kCentred, "Choose Your Option",
      "BACKUP/RESTORE MENU",
      {"Backup Player File", "Restore Player File", "Help"},
      platform::ListAnswer::kItemNumber);
}

void RunBackupRestoreMenu(Shell& shell) {
  const std::string answer = ShowBackupRestoreMenu(shell);
  if (answer == "1") {
    BackupPlayerFile(shell, std::string(shell.params.short_name));
  } else if (answer == "2") {
    RestorePlayerFile(shell, std::string(shell.params.short_name));
  } else if (answer == "3") {
    ShowBackupRestoreHelp(shell);
  }
}

void BackupPlayerFile(Shell& shell, const std::string& short_name) {
  OpenCopyScreen(shell, "PLAYER FILE BACKUP");
  PrintExplanation(
      shell,
      {"This routine should be run each", "time you play the game. Should",
       "you encounter a player file", "problem you can restore the file",
       "using the Backup/Restore option", "on the Help/Misc button."});
  if (!ConfirmCopy(shell)) {
    shell.console.ScreenLoad(kPopupScreenName);
    return;
  }
  CopyAndReport(shell, shell.DataPath(short_name + ".USR"),
                shell.DataPath(short_name + ".BKP"), "Backup was SUCCESSFUL!",
                "Backup was NOT SUCCESSFUL");
}

void RestorePlayerFile(Shell& shell, const std::string& short_name) {
  if (shell.competing()) return;
  OpenCopyScreen(shell, "PLAYER FILE RESTORE");
  const std::string backup = shell.DataPath(short_name + ".BKP");
  if (!platform::FileExists(backup)) {
    DrawBox(shell, 12, 25, 16, 55, kBoxSingle, 1, 0);
    PrintTextAt(shell, 14, kCentred, "Backup File DOES NOT Exist!", 14, 0);
    WaitForEnter(shell);
    shell.console.ScreenLoad(kPopupScreenName);
    return;
  }
  PrintExplanation(
      shell,
      {"This routine should be run if", "you have reason to believe that",
       "your player file has become", "corrupted thus making it unusable."});
  if (!ConfirmCopy(shell)) {
    shell.console.ScreenLoad(kPopupScreenName);
    return;
  }
  CopyAndReport(shell, backup, shell.DataPath(short_name + ".USR"),
                "Restore was SUCCESSFUL!", "Restore was NOT SUCCESSFUL");
}

void ShowBackupRestoreHelp(Shell& shell) {
  std::string text;
  for (std::string_view line : kHelpText) {
    text.append(line);
    text.append("\r\n");
  }
  // The viewer shows a file; the file exists only while it is shown. Where
  // the folder cannot take it, the text is shown all the same.
  const std::string path = shell.DataPath("Temp.HLP");
  if (platform::ReplaceFileContents(path, text)) {
    ShowTextFile(shell, path, kHelpTitle);
    platform::RemoveFile(path);
  } else {
    platform::ConsoleTextViewer(shell.console, kHelpTitle, text);
  }
}

}  // namespace shell
