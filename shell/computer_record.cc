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

// Adds `points` to every record of the computer's name (the file may hold
// more than one), never below 0, and makes the record when there is none.
// Returns whether the file changed.
bool CreditComputer(Shell& shell, PlayerFile& file, double points) {
  // Every record passes through the shared record buffer, so a record made
  // here keeps the unread bytes of the file's last record, as a new
  // player's record does.
  bool found = false;
  bool changed = false;
  for (int number = 1; number <= file.count(); ++number) {
    ReadPlayerRecord(shell, file, number);
    PlayerRecord record = shell.player_record;
    if (!IsComputerRecord(record)) continue;
    found = true;
    if (points == 0) continue;
    // A damaged total that is not a number counts as none.
    const double stored =
        std::isnan(record.total_score()) ? 0 : record.total_score();
    record.set_total_score(std::max(0.0, stored + points));
    file.Write(number, record);
    changed = true;
  }
  if (found) return changed;
  BuildNewRecord(shell, kComputerPlayerName);
  shell.player_record.set_total_score(std::max(0.0, points));
  WritePlayerRecord(shell, file, file.count() + 1);
  return true;
}

}  // namespace

void EnsureComputerRecord(Shell& shell) { AddComputerPoints(shell, 0); }

void AddComputerPoints(Shell& shell, double points) {
  if (std::isnan(points)) points = 0;
  // Points of a hand are decided as the player's are.
  StoreDecidedPoints(shell, kComputerPlayerName, {points}, [&](int grace_ms) {
    UpdatePlayerFile(
        shell,
        [&](PlayerFile& file) { return CreditComputer(shell, file, points); },
        grace_ms);
  });
}

void AddComputerPointsAtTheEnd(Shell& shell, double points,
                               platform::Terminated& terminated) {
  if (std::isnan(points) || points == 0) return;
  if (!terminated.unfinished.empty()) {
    // The player's points waited out the grace in vain: the lock is still
    // held, and the program ends without a second wait.
    platform::NoteUnfinished(
        terminated, PointsLostToTheLock(shell, kComputerPlayerName, points));
    return;
  }
  try {
    AddComputerPoints(shell, points);
  } catch (platform::Terminated& later) {
    if (!later.unfinished.empty()) {
      platform::NoteUnfinished(terminated, later.unfinished);
    }
  }
}

}  // namespace shell
