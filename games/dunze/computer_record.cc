#include "games/dunze/computer_record.h"

#include <cmath>

#include "shell/player_file.h"
#include "shell/record_file.h"
#include "shell/records.h"

namespace games::dunze {
namespace {

bool IsComputerRecord(const shell::PlayerRecord& record) {
  return shell::NameKey(record.player_name()) == kComputerPlayerName;
}

}  // namespace

void EnsureComputerRecord(shell::Shell& shell) {
  shell::RecordFile<shell::PlayerRecord> file;
  // A file that cannot be read must not be written over.
  if (!shell::OpenPlayerFile(shell, file)) return;
  for (int number = 1; number <= file.count(); ++number) {
    shell::ReadPlayerRecord(shell, file, number);
    if (IsComputerRecord(shell.player_record)) return;
  }
  // Built in the shared buffer, which keeps the unread bytes of the record
  // read last, as a new player's record is.
  shell::PlayerRecord& record = shell.player_record;
  record.set_period_month(shell::CurrentMonthText(shell));
  record.set_player_name(kComputerPlayerName);
  record.set_total_score(0);
  record.set_games_this_month(1);
  record.set_last_played(shell::TodayText(shell));
  record.set_games_today(1);
  record.set_record_flag('Y');
  shell::WritePlayerRecord(shell, file, file.count() + 1);
  shell::SavePlayerFile(shell, file);
}

void AddComputerPoints(shell::Shell& shell, double points) {
  shell::RecordFile<shell::PlayerRecord> file;
  if (!shell::OpenPlayerFile(shell, file)) return;
  bool changed = false;
  for (int number = 1; number <= file.count(); ++number) {
    shell::ReadPlayerRecord(shell, file, number);
    shell::PlayerRecord& record = shell.player_record;
    if (!IsComputerRecord(record)) continue;
    // A damaged total that is not a number counts as none.
    const double stored =
        std::isnan(record.total_score()) ? 0 : record.total_score();
    record.set_total_score(std::max(0.0, stored + points));
    shell::WritePlayerRecord(shell, file, number);
    changed = true;
  }
  if (changed) shell::SavePlayerFile(shell, file);
}

}  // namespace games::dunze
