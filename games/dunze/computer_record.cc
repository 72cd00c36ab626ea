#include "games/dunze/computer_record.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/safe_write.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace games::dunze {

namespace {

using PlayerFile = shell::RecordFile<shell::PlayerRecord>;

// Runs `change` on the player file under the lock of the folder's shared
// files, so that a copy of the program playing beside this one in the same
// folder never loses the computer's points, nor this copy its own. The file
// is written back when `change` returns true; the player hears of a failed
// save once the lock is let go.
void UpdatePlayerFile(shell::Shell& shell,
                      const std::function<bool(PlayerFile& file)>& change) {
  bool saved = true;
  {
    platform::UpdateLock lock(shell::SharedFilesLockPath(shell));
    PlayerFile file;
    if (!shell::OpenPlayerFile(shell, file) || !change(file)) return;
    saved = file.Save(shell::PlayerFilePath(shell));
  }
  if (!saved) shell::ReportPlayerFileNotWritten(shell);
}

bool IsComputerRecord(const shell::PlayerRecord& record) {
  return shell::NameKey(record.player_name()) == kComputerPlayerName;
}

}  // namespace

void EnsureComputerRecord(shell::Shell& shell) {
  UpdatePlayerFile(shell, [&shell](PlayerFile& file) {
    // Every record passes through the shared record buffer, so a record made
    // here keeps the unread bytes of the file's last record, as a new
    // player's record does.
    bool found = false;
    for (int number = 1; number <= file.count(); ++number) {
      shell::ReadPlayerRecord(shell, file, number);
      found = found || IsComputerRecord(shell.player_record);
    }
    if (found) return false;
    shell::BuildNewRecord(shell, kComputerPlayerName);
    shell::WritePlayerRecord(shell, file, file.count() + 1);
    return true;
  });
}

void AddComputerPoints(shell::Shell& shell, double points) {
  // Every record of the name takes the points, as the file may hold more
  // than one.
  UpdatePlayerFile(shell, [points](PlayerFile& file) {
    bool changed = false;
    for (int number = 1; number <= file.count(); ++number) {
      shell::PlayerRecord record = file.Read(number);
      if (!IsComputerRecord(record)) continue;
      // A damaged total that is not a number counts as none.
      const double stored =
          std::isnan(record.total_score()) ? 0 : record.total_score();
      record.set_total_score(std::max(0.0, stored + points));
      file.Write(number, record);
      changed = true;
    }
    return changed;
  });
}

}  // namespace games::dunze
