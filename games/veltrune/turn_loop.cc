#include "games/veltrune/turn_loop.h"

#include <string>

#include "games/veltrune/play_screen.h"
#include "games/veltrune/popups.h"
#include "shell/in_game.h"
#include "shell/player_file.h"
#include "shell/startup.h"

namespace games::veltrune {
namespace {

constexpr int kCompletionBonusLine = 17;

// Looks a word up and, when found, places it on its step.
void PlayWord(shell::Shell& shell, VeltruneRun& run, const std::string& word) {
  if (!LookupWord(run.index, shell.DataPath(kWordFileName), word)) {
    ShowMissMessage(shell, word);
    return;
  }
  VeltruneState& state = run.state;
  if (PlaceWord(state, word) != Placement::kPlaced) return;
  // The first letter is the start letter, already in its box.
  ShowStepLetters(shell, static_cast<int>(word.size()), word, 2);
  ShowStepScores(shell, state);
}

// Plays turns until the board is full or the player quits.
void PlayTurns(shell::Shell& shell, VeltruneRun& run, int completion_bonus) {
  VeltruneState& state = run.state;
  for (;;) {
    if (ApplyCompletionBonus(state, completion_bonus)) {
      ShowBonusMessage(shell, completion_bonus);
      return;
    }
    const std::string entry = ReadVeltruneEntry(shell);
    switch (ClassifyEntry(entry, state.start_letter)) {
      case EntryKind::kHelp:
        shell::RunInGameHelp(shell);
        break;
      case EntryKind::kAbout:
        shell::RunInGameHelpItem(shell, shell::kHelpAbout);
        break;
      case EntryKind::kInstructions:
        shell::RunInGameHelpItem(shell, shell::kHelpInstructions);
        break;
      case EntryKind::kScores:
        shell::ShowScoresFromGame(shell);
        RedrawVeltruneScreen(shell, state);
        break;
      case EntryKind::kQuit:
        if (shell::ConfirmQuit(shell)) return;
        break;
      case EntryKind::kWord:
        PlayWord(shell, run, entry);
        break;
      case EntryKind::kIgnored:
        break;
    }
  }
}

// Stores the game's points (a game without a word costs the total), makes
// the extra-points offer from 1500 points and offers the next game; on a Yes
// clears the steps for it.
void FinishVeltruneGame(shell::Shell& shell, VeltruneRun& run) {
  VeltruneState& state = run.state;
  if (shell::StoreGamePoints(shell, GamePoints(state.game_score),
                             OffersExtraPoints(state.game_score))) {
    RedrawVeltruneScreen(shell, state);
  }
  state.game_score = 0;
  ShowVeltruneStatus(shell);
  shell::OfferNextGame(shell);
  ClearSteps(state);
  ClearStepCells(shell);
  ShowStepScores(shell, state);
  ClearVeltrunePrompt(shell);
}

}  // namespace

void LoadVeltruneDictionary(const shell::Shell& shell, VeltruneRun& run) {
  run.index = LoadDictionaryIndex(shell.DataPath(kIndexFileName));
}

int CompletionBonus(const shell::Shell& shell) {
  const std::vector<std::string>& lines = shell::ConfigLines(shell);
  if (static_cast<int>(lines.size()) < kCompletionBonusLine) return 0;
  return shell::NumericValue(lines[kCompletionBonusLine - 1]);
}

void PlayVeltruneGame(shell::Shell& shell, VeltruneRun& run) {
  const bool first_game = shell::CountPlayerGame(shell) == 1;
  if (!run.dictionary_checked) {
    run.dictionary_checked = true;
    ShowDictionaryNotice(
        shell, CheckDictionary(run.index, shell.DataPath(kWordFileName)));
  }
  VeltruneState& state = run.state;
  StartGame(state, run.cycle, shell.random());
  // A later game of the run plays on the screen the last one cleared.
  if (first_game) DrawVeltruneScreen(shell, state);
  ShowVeltruneStatus(shell);
  for (int step = 1; step <= kStepCount; ++step) {
    ShowStepLetters(shell, step, std::string(1, state.start_letter));
  }
  ShowStepScores(shell, state);
  ShowLetterValues(shell, state);
  PlayTurns(shell, run, CompletionBonus(shell));
  FinishVeltruneGame(shell, run);
}

}  // namespace games::veltrune
