#include "shell/computer_record.h"

#include <algorithm>
#include <cmath>

#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace shell {

namespace {

// Each change below is one locked update of the player file as it is now,
// so that a copy of the program playing beside this one in the same folder
// never loses the computer's points, nor this copy its own.
using PlayerFile = RecordFile<PlayerRecord>;

bool IsComputerRecord(const PlayerRecord& record) {
  return NameKey(record.player_name()) == kComputerPlayerName;
}

}  // namespace

void EnsureComputerRecord(Shell& shell) {
  UpdatePlayerFile(shell, [&shell](PlayerFile& file) {
    // Every record passes through the shared record buffer, so a record made
    // here keeps the unread bytes of the file's last record, as a new
    // player's record does.
    bool found = false;
    for (int number = 1; number <= file.count(); ++number) {
      ReadPlayerRecord(shell, file, number);
      found = found || IsComputerRecord(shell.player_record);
    }
    if (found) return false;
    BuildNewRecord(shell, kComputerPlayerName);
    WritePlayerRecord(shell, file, file.count() + 1);
    return true;
  });
}

void AddComputerPoints(Shell& shell, double points) {
  // Every record of the name takes the points, as the file may hold more
  // than one.
  UpdatePlayerFile(shell, [points](PlayerFile& file) {
    bool changed = false;
    for (int number = 1; number <= file.count(); ++number) {
      PlayerRecord record = file.Read(number);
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

}  // namespace shell
