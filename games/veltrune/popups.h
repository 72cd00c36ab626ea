// The word game's pop-up messages and its one notice about the dictionary.
#ifndef GAMES_VELTRUNE_POPUPS_H_
#define GAMES_VELTRUNE_POPUPS_H_

#include <string_view>
#include <vector>

#include "games/veltrune/dictionary.h"
#include "shell/screen_primitives.h"
#include "shell/shell.h"

namespace games::veltrune {

// The line of the miss message: "[" + word + "] Not In Dictionary!", the
// word standing out.
std::vector<shell::PopupLine> MissMessageLines(std::string_view word);

// The line of the completion bonus: "2500  Point Bonus Applied!", the number
// standing out.
std::vector<shell::PopupLine> BonusMessageLines(int completion_bonus);

// Shows the miss message for 4 seconds.
void ShowMissMessage(shell::Shell& shell, std::string_view word);

// Shows the completion bonus for 4 seconds.
void ShowBonusMessage(shell::Shell& shell, int completion_bonus);

// Tells the player what is wrong with the dictionary (nothing shown when
// `problems` is empty): every word will then be missed.
void ShowDictionaryNotice(shell::Shell& shell,
                          const std::vector<DictionaryProblem>& problems);

}  // namespace games::veltrune

#endif  // GAMES_VELTRUNE_POPUPS_H_
