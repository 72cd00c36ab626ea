// The player file: one record per player with the month's points and the
// games counted today and this month; the count of every new game with the
// monthly reset, the play allowance, the play limits and the month-end lock.
#ifndef SHELL_PLAYER_FILE_H_
#define SHELL_PLAYER_FILE_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/record_file.h"
#include "shell/records.h"
#include "shell/shell.h"

namespace shell {

// Returns the path of the program's player file.
std::string PlayerFilePath(const Shell& shell);

// Returns the path of the lock file that every read-modify-write of the
// files shared by copies of the program (the player file, the standings
// file) holds with a SharedFilesLock, so that two copies playing in one
// folder at once never lose each other's records.
std::string SharedFilesLockPath(const Shell& shell);

// Returns what the player is told as the program ends when `points` for
// player `name` waited for the lock in vain after a termination signal.
std::string PointsLostToTheLock(const Shell& shell, std::string_view name,
                                double points);

// Runs `store`, an update of the shared files that stores the points of
// player `name` (each game's in `games`), with the grace its wait for the
// lock is to take: points won or lost are decided, so they wait a while for
// the lock after a termination signal, and when they did so in vain the
// program's end names them.
void StoreDecidedPoints(const Shell& shell, std::string_view name,
                        const std::vector<double>& games,
                        const std::function<void(int grace_ms)>& store);

// Tells the player that the player file could not be written and that the
// scores on file stay as they were; the last line says why: the lock's or
// the write's problem.
void ReportPlayerFileNotWritten(Shell& shell, const std::string& why);

// Tells the player that the player file could not be read, with what keeps
// it from being read, and `consequence` on the second line.
void ReportPlayerFileNotRead(Shell& shell, const std::string& consequence);

// Deletes the player file as one locked update, so that another copy's
// update of it comes wholly before or after. Returns whether it is gone;
// otherwise the player was told and the scores stay.
bool DeletePlayerFile(Shell& shell);

// Changes the player file as one locked update: the file is read afresh
// under the lock, `change` applied to it (it may decline by returning false)
// and the file written back. Returns whether it was written; the player is
// told when it could not be, or when the lock could not be taken. A
// termination signal ends the wait for the lock as UpdateSharedFiles says.
bool UpdatePlayerFile(
    Shell& shell,
    const std::function<bool(RecordFile<PlayerRecord>& file)>& change,
    int termination_grace_ms = 0);

// Changes the record of player `name` in the player file as one locked
// update: the file is read afresh under the lock, the record found by name
// (or, when there is none, a new one appended), `change` applied to it
// (told whether it was found; it may decline by returning false), and the
// file written back. Returns the record's number, or 0 when nothing was
// written; the player is told when the file could not be written.
int UpdatePlayerRecord(
    Shell& shell, std::string_view name,
    const std::function<bool(PlayerRecord& record, bool found)>& change);

// Loads the player file whole into `file`, creating it empty when it is
// missing (where the folder allows). Returns false when the file exists but
// cannot be read; `file` is then empty and must not be saved over it.
[[nodiscard]] bool OpenPlayerFile(Shell& shell, RecordFile<PlayerRecord>& file);

// Makes a new record for player `name` in the shared record buffer: made
// this month, no points, one game counted today. The bytes that no field
// covers stay those of the record read last, as they are in every new record.
void BuildNewRecord(Shell& shell, std::string_view name);

// Copies record `number` into the shared record buffer.
void ReadPlayerRecord(Shell& shell, const RecordFile<PlayerRecord>& file,
                      int number);

// Stores the shared record buffer as record `number` (count + 1 appends).
void WritePlayerRecord(Shell& shell, RecordFile<PlayerRecord>& file,
                       int number);

// Counts a new game for shell.current_player; ends the program itself when a
// limit or the month-end lock applies. Returns the game's number in this run
// (1 for the first game after the log-in), which tells a game whether its
// play screen still stands from the game before.
int CountPlayerGame(Shell& shell);

// Clears the player file at the first game of a month, judged by the record
// in the shared buffer (record 1); a replay skips the test where the
// program's parameters say so. Returns true when the file was cleared.
bool PerformScoreMaintenance(Shell& shell);

// Turns the play limit into the run's allowance (once per run).
void ComputePlayAllowance(Shell& shell);

// In competition mode, as a game is counted: takes the counts of a game
// beyond the month's allowance back from the counted record and returns
// true; the game is then refused.
bool EnforceMonthlyPlayLimit(Shell& shell, PlayerRecord& counted);

// Returns 1, after telling the player, when no game may start because the
// month is about to end.
int IsEndOfMonthLock(Shell& shell);

void ShowScoreMaintenanceNotice(Shell& shell);
void ShowPlayLimitMessage(Shell& shell);

// Today's date as mm-dd-yy and the current month as mm.
std::string TodayText(Shell& shell);
std::string CurrentMonthText(Shell& shell);

}  // namespace shell

#endif  // SHELL_PLAYER_FILE_H_
