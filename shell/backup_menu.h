// The backup/restore menu of the player file, opened from Help/Misc: a
// whole-file copy of the player file to a backup beside it and back, and a
// short help text.
#ifndef SHELL_BACKUP_MENU_H_
#define SHELL_BACKUP_MENU_H_

#include <string>

#include "shell/shell.h"

namespace shell {

// Returns "1" (backup), "2" (restore), "3" (help) or empty text.
std::string ShowBackupRestoreMenu(Shell& shell);

// Shows the menu and runs the choice.
void RunBackupRestoreMenu(Shell& shell);

// Explains the backup, asks for ENTER, copies the player file of `short_name`
// over its backup file and reports whether the copy succeeded.
void BackupPlayerFile(Shell& shell, const std::string& short_name);

// Copies the backup file of `short_name` back over the player file after the
// same kind of confirmation. Does nothing at all in competition mode.
void RestorePlayerFile(Shell& shell, const std::string& short_name);

// Shows the backup/restore help text in the read-only viewer.
void ShowBackupRestoreHelp(Shell& shell);

}  // namespace shell

#endif  // SHELL_BACKUP_MENU_H_
