/*
 * Draws the title screen, reads the player's choice by key or click, and sends it to play, the
 * scores/competition menu, the help/misc menu or the program's end. RunTitleMenu repaints the
 * whole title only when a step returns kRedraw, that is, after a standings or top-players screen
 * has drawn over it. List-box menus, text viewers and message boxes return kWait, so the loop just
 * reads input again over the current screen. DrawTitleScreen sets shell.year_span, which
 * RightsLine and ShowAboutBox read. TitleButtonItems feeds both drawing and hit-testing, so the
 * buttons and their click areas stay in step.
 */
#include "shell/title_menu.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/backup_menu.h"
#include "shell/hot_input.h"
#include "shell/login.h"
#include "shell/score_table.h"
#include "shell/screen_primitives.h"
#include "shell/standings.h"

namespace shell {
namespace {

// A text file is shown whole, up to this size.
constexpr size_t kMaxViewedFileBytes = 16 * 1024 * 1024;

constexpr const char* kMakerName = "Morvane Home Software";
constexpr const char* kMakerContact = "support@morvane.example";

std::string RightsLine(const std::string& year_span) {
  return "Copyright (c) " + year_span + " " + kMakerName +
         ".  All Rights Reserved.";
}

// Returns the menu answer of the "Choose Option" list boxes of the title.
std::string ShowTitleListMenu(Shell& shell, const char* title,
                              const std::vector<std::string>& items) {
  // The answer is the chosen item's number as text ("1", "2", ...), which the callers compare; any
  // other answer, such as a cancel, matches no branch and leaves them returning kWait.
  return platform::ConsoleListBox(
      shell.console, platform::kCentred,
      "Choose Option        (Cancel Returns To Game)", title, items,
      platform::ListAnswer::kItemNumber);
}

// Asks whether to leave for the maker's web page and opens it. Returns true
// when the page was opened, so the program ends.
bool OfferWebSite(Shell& shell) {
  const char* const text =
      "\\t      YOU  MUST BE CONNECTED TO THE INTERNET!"
      "\\n\\nYou will be taken directly to our WEB site where you will be "
      "able to find information about"
      "\\nMorvane Home Software including product descriptions, Quillox "
      "competition, download trial"
      "\\nversions and MUCH more!";
  const platform::MessageAnswer answer = platform::ConsoleMessageBox(
      shell.console, text, platform::kOkCancelWarningBox,
      "TRANSFER TO OUR WEB SITE", platform::MessageIcon::kExclamation);
  // Cancel returns before any attempt to open the page.
  if (answer == platform::MessageAnswer::kCancel) return false;
  const std::string address(shell.params.web_address);
  // open_address may be unset, so it is tested before the call; a false result from it also falls
  // through to the message below.
  if (shell.platform.open_address && shell.platform.open_address(address)) {
    return true;
  }
  // No browser here: the player can still type the address elsewhere.
  ShowMessageScreen(shell,
                    {.line1 = "No web browser could be started.",
                     .line2 = "Please visit " + address},
                    0);
  return false;
}

// kRedraw repaints the title before the next input; kWait reads input again without drawing.
enum class TitleStep { kRedraw, kWait };

// Outside competition answer "2" does nothing, while "3" shows the information file in either
// mode.
TitleStep RunScoresMenu(Shell& shell) {
  const std::string answer = ShowScoresMenu(shell);
  const bool competing = shell.competing();
  if (answer == "1" && competing) {
    UpdateStandingsFile(shell);
    ShowStandings(shell);
    return TitleStep::kRedraw;
  }
  if (answer == "1") {
    UpdateScoreTable(shell, 0, ScoreUpdate::kListOnly);
    ShowTopPlayers(shell);
    return TitleStep::kRedraw;
  }
  if (answer == "2" && competing) {
    // The standings file is rewritten with this site's players only after the uploader has
    // returned, and is then shown.
    RunCompetitionUpload(shell);
    UpdateStandingsFile(shell);
    ShowStandings(shell);
    return TitleStep::kRedraw;
  }
  if (answer == "3") {
    ShowTextFile(shell, shell.DataPath("competition.txt"),
                 "QUILLOX INFORMATION");
  }
  return TitleStep::kWait;
}

// Always returns kWait. Item 1 ends the program only when the page was opened. Item 4 shows the
// instructions only if their file exists, whereas items 2 and 3 go through ShowTextFile, which
// creates a missing file empty.
TitleStep RunHelpMiscMenu(Shell& shell) {
  const std::string answer = ShowHelpMiscMenu(shell);
  const ProgramParams& params = shell.params;
  const std::string spaced_title(params.spaced_title);
  if (answer == "1") {
    if (OfferWebSite(shell)) EndProgram(shell);
  } else if (answer == "2") {
    ShowTextFile(shell, shell.DataPath("EULA.TXT"),
                 "END USER LICENSE AGREEMENT (EULA)");
  } else if (answer == "3") {
    ShowTextFile(shell, shell.DataPath(params.history_file),
                 spaced_title + " CHANGE HISTORY");
  } else if (answer == "4") {
    const std::string path = shell.DataPath(params.instructions_file);
    if (platform::FileExists(path)) {
      ShowTextFile(shell, path, spaced_title + " HELP FILE");
    }
  } else if (answer == "5") {
    RunBackupRestoreMenu(shell);
  }
  return TitleStep::kWait;
}

}  // namespace

void RunTitleMenu(Shell& shell) {
  platform::Screen& screen = shell.screen();
  TitleStep step = TitleStep::kRedraw;
  for (;;) {
    if (step == TitleStep::kRedraw) {
      screen.SetColours(7, 0);
      screen.Clear();
      DrawTitleScreen(shell, std::string(shell.params.spaced_title));
    }
    // The cursor is hidden only while the choice is awaited and is shown again below.
    screen.SetCursorVisible(false);
    shell.console.ConsoleTitle("Morvane Home Software Presents.......");
    // A typed key is echoed black on black where the last click was.
    const platform::Console::ClickPlace click = shell.console.last_click();
    const std::string choice =
        GetHotInput(shell, TitleMenuSpots(),
                    {.row = click.row, .col = click.col, .fg = 0, .bg = 0});
    screen.SetCursorVisible(true);

    // Reset each pass, so only a step that returns kRedraw repaints the title.
    step = TitleStep::kWait;
    // An empty choice counts as play. If StartPlay returns false, the loop stays on the title
    // without repainting.
    if (choice == "ENTER" || choice.empty() || choice == "P") {
      if (StartPlay(shell)) return;
    } else if (choice == "SCORES" || choice == "S" || choice == "C") {
      step = RunScoresMenu(shell);
    } else if (choice == "HELP" || choice == "H") {
      step = RunHelpMiscMenu(shell);
    } else if (choice == "EXIT" || choice == "E" || choice == "X") {
      EndProgram(shell);
    }
  }
}

void DrawTitleScreen(Shell& shell, const std::string& spaced_title) {
  // The span's end year comes from today's date on each draw.
  shell.year_span = "2003-" + std::to_string(shell.calendar().Today().year);
  DrawBox(shell, 1, 10, 5, 69, kBoxSingle, 15, 1);
  // Four white boxes at rows 7-9, 10-12, 13-15 and 19-21, columns 3-22, which frame the buttons
  // printed on their middle rows.
  for (int top : {7, 10, 13, 19}) {
    DrawBox(shell, top, 3, top + 2, 22, kBoxSingle, 0, 15);
  }
  static constexpr const char* kHints[] = {
      "Throughout the game you can use",  "both mouse & keyboard. Click on",
      "areas between the [ ] (brackets)", "or within the Menu boxes. For",
      "keyboard entry, enter the",        "highlighted letter or number."};
  for (int i = 0; i < 6; ++i) {
    PrintTextAt(shell, 11 + i, 25, kHints[i], 14, 0);
  }

  DrawBox(shell, 7, 59, 21, 78, kBoxSingle, 8, 15);
  struct PanelText {
    const char* text;
    int row;
    int col;
    int fg;
  };
  const bool competing = shell.competing();
  // Competing picks "ACTIVE" in colour 9 at column 66; otherwise "InActive" in colour 12 starts
  // one column earlier to fit its extra letters.
  const PanelText panel[] = {
      {"Version Number", 8, 62, 0},
      {shell.version_number.c_str(), 9, 67, 9},
      {"Version Date", 11, 63, 0},
      {shell.version_date.c_str(), 12, 65, 9},
      {"Competition", 14, 63, 0},
      competing ? PanelText{"ACTIVE", 15, 66, 9}
                : PanelText{"InActive", 15, 65, 12},
      {"Content Rating", 17, 62, 0},
      {"All Ages", 18, 65, 9},
  };
  for (const PanelText& item : panel) {
    PrintTextAt(shell, item.row, item.col, item.text, item.fg, 15);
  }

  // A copy is passed because SlideInTitle trims and pads its text in place.
  std::string title = spaced_title;
  int col = 67;
  SlideInTitle(shell, title, 3, col, 54, 15, 1);

  DrawItems(shell, TitleButtonItems());

  PrintTextAt(shell, 25, kCentred, RightsLine(shell.year_span), 3, 0);
}

std::vector<ScreenItem> TitleButtonItems() {
  namespace colour = platform::colour;
  // Each button's text stands in the middle row of its box (rows 7-9 and
  // so on, columns 3-22); a click anywhere in the box chooses it.
  auto button = [](int row, int col, const char* text, const char* answer) {
    // The click area is moved back to column 3 and made 20 wide: for "Play the Game" at column 7,
    // 3 - 7 = -4, covering columns 3-22. The row offset of -1 and height of 3 cover the box's
    // three rows.
    Click click = ResultClick(answer, 3 - col, 20);
    click.row_offset = -1;
    click.height = 3;
    return ScreenItem{
        .row = row,
        .col = col,
        .text = text,
        .fg = colour::kBlack,
        .bg = colour::kWhite,
        .highlight = Highlight{0, 1, colour::kLightRed, colour::kWhite},
        .click = click};
  };
  // The answers match the strings that RunTitleMenu compares.
  return {button(8, 7, "Play the Game", "ENTER"),
          button(11, 8, "Competition", "SCORES"),
          button(14, 9, "Help/Misc", "HELP"),
          button(20, 8, "Exit  Game", "EXIT")};
}

HotSpotSet TitleMenuSpots() { return SpotsOf(TitleButtonItems()); }

void SlideInTitle(Shell& shell, std::string& text, int row, int& col, int width,
                  int fg, int bg) {
  shell.console.Pause(500);
  const size_t first = text.find_first_not_of(' ');
  text = first == std::string::npos
             ? ""
             : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (width < 0) width = 0;
  // A negative width is treated as 0, so the text is cut to nothing.
  if (static_cast<int>(text.size()) > width) text.resize(width);
  // Half the free width, halves to the even number.
  const double half = (width - static_cast<int>(text.size())) / 2.0;
  text.append(static_cast<size_t>(std::rint(half)), ' ');

  shell.screen().SetColours(fg, bg);
  // Each step prints the first i characters ending at column `col`, so the text enters from the
  // right one character every 30 ms.
  for (int i = 1; i <= static_cast<int>(text.size()); ++i) {
    shell.screen().SetColours(fg, bg);
    WriteAt(shell, row, col - i + 1, std::string_view(text).substr(0, i));
    shell.console.Pause(30);
  }
}

std::string ShowScoresMenu(Shell& shell) {
  return ShowTitleListMenu(shell, "SCORES/QUILLOX PROCESSING",
                           {"Display Current Scores", "Run Quillox Process",
                            "Quillox Information (Competition Feature)"});
}

std::string ShowHelpMiscMenu(Shell& shell) {
  return ShowTitleListMenu(
      shell, "HELP/MISC OPTIONS",
      {"Morvane Home Software WEB Site", "End User License Agreement (EULA)",
       "Review Change History", "Game Instructions",
       "Backup/Restore Player File"});
}

void ShowTextFile(Shell& shell, const std::string& path,
                  const std::string& title) {
  // A path that is not a plain file is named to the player and never opened or created.
  const std::string refusal = platform::NotAPlainFile(path);
  if (!refusal.empty()) {
    ShowMessageScreen(shell, {.line1 = refusal, .line2 = "It is not shown."},
                      0);
    return;
  }
  platform::CreateFileIfMissing(path);
  // At most kMaxViewedFileBytes are read. An unreadable file shows an empty viewer rather than an
  // error.
  const std::string text =
      platform::ReadWholeFile(path, kMaxViewedFileBytes).value_or("");
  platform::ConsoleTextViewer(shell.console, title, text);
}

void ShowAboutBox(Shell& shell, const std::string& title,
                  const std::string& version, const std::string& date,
                  const std::string&) {
  const std::string lines[] = {
      kMakerName,    RightsLine(shell.year_span),       "  ",
      "\\t" + title, "\\tv" + version + "     " + date, "   ",
      kMakerContact, "https://www.morvane.example/"};
  // The lines are joined with the box's line-break sequence, none before the first line or after
  // the last. The rights line uses the year_span that the last DrawTitleScreen set.
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\\n";
    text += line;
  }
  platform::ConsoleMessageBox(shell.console, platform::IString(text),
                              platform::kOkBox, "About " + title,
                              platform::MessageIcon::kInformation);
}

}  // namespace shell
