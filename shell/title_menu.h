// The title screen, its loop and the two title menus.
#ifndef SHELL_TITLE_MENU_H_
#define SHELL_TITLE_MENU_H_

#include <string>
#include <vector>

#include "shell/hot_spots.h"
#include "shell/screen_items.h"
#include "shell/shell.h"

namespace shell {

// The title loop: returns only into play or through EndProgram.
void RunTitleMenu(Shell& shell);
void DrawTitleScreen(Shell& shell, const std::string& spaced_title);
// The title screen's four buttons, and the set of their boxes.
std::vector<ScreenItem> TitleButtonItems();
HotSpotSet TitleMenuSpots();
// Slides a title in from the right: trims it, cuts it to width, pads it and
// prints it growing leftwards to end at `col`.
void SlideInTitle(Shell& shell, std::string& text, int row, int& col, int width,
                  int fg, int bg);
std::string ShowScoresMenu(Shell& shell);
std::string ShowHelpMiscMenu(Shell& shell);
// Shows a text file read-only; a missing file is created empty where the
// folder allows and shown as an empty viewer.
void ShowTextFile(Shell& shell, const std::string& path,
                  const std::string& title);
void ShowAboutBox(Shell& shell, const std::string& title,
                  const std::string& version, const std::string& date,
                  const std::string& years);

}  // namespace shell

#endif  // SHELL_TITLE_MENU_H_
