#include "games/dunze/computer_record.h"

#include <algorithm>
#include <cmath>

#include "platform/safe_write.h"
#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace games::dunze {

// Both updates run under the lock of the folder's shared files, so a copy
// of the program playing beside this one in the same folder never loses the
// computer's points, nor this copy its own.

void EnsureComputerRecord(shell::Shell& shell) {
  shell::UpdatePlayerRecord(
      shell, kComputerPlayerName,
      [&shell](shell::PlayerRecord& record, bool found) {
        if (found) return false;
        record.set_period_month(shell::CurrentMonthText(shell));
        record.set_player_name(kComputerPlayerName);
        record.set_total_score(0);
        record.set_games_this_month(1);
        record.set_last_played(shell::TodayText(shell));
        record.set_games_today(1);
        record.set_record_flag('Y');
        return true;
      });
}

void AddComputerPoints(shell::Shell& shell, double points) {
  // Every record of the name takes the points, as the file may hold more
  // than one; the player hears of a failed save once the lock is let go.
  bool saved = true;
  {
    platform::UpdateLock lock(shell::SharedFilesLockPath(shell));
    shell::RecordFile<shell::PlayerRecord> file;
    if (!shell::OpenPlayerFile(shell, file)) return;
    bool changed = false;
    for (int number = 1; number <= file.count(); ++number) {
      shell::PlayerRecord record = file.Read(number);
      if (shell::NameKey(record.player_name()) != kComputerPlayerName) {
        continue;
      }
      // A damaged total that is not a number counts as none.
      const double stored =
          std::isnan(record.total_score()) ? 0 : record.total_score();
      record.set_total_score(std::max(0.0, stored + points));
      file.Write(number, record);
      changed = true;
    }
    if (!changed) return;
    saved = file.Save(shell::PlayerFilePath(shell));
  }
  if (!saved) shell::ReportPlayerFileNotWritten(shell);
}

}  // namespace games::dunze
