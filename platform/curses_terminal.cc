// The terminal back-end on ncurses: the 80x25 screen drawn centred in the
// terminal, keys and clicks read back, and the terminal kept usable through
// resizes, Ctrl-Z and every way the program can end.
#include "platform/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/curses_colours.h"
#include "platform/curses_input.h"
#include "platform/curses_sequences.h"
#include "platform/curses_signals.h"
#include "platform/terminal_replies.h"
#include "platform/termination.h"

#if !NCURSES_WIDECHAR
#error "the terminal needs the wide-character curses interface"
#endif

namespace platform {
namespace {

// Long enough for the rest of an escape sequence sent in one go, short
// enough that Esc answers at once.
constexpr int kEscapeDelayMs = 25;
// How long start-up waits for a terminal that obeys the request to grow.
constexpr int kGrowWaitMs = 100;
// How long start-up waits for the terminal to tell its background; every
// terminal answers at once, so only one that ignores the question costs it.
constexpr int kReplyWaitMs = 250;
// Keys typed before the answer that are given back to curses, at most.
constexpr size_t kTypedAheadKept = 64;

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool SameRow(const Screen& a, const Screen& b, int row) {
  for (int col = 1; col <= Screen::kCols; ++col) {
    if (a.At(row, col) != b.At(row, col)) return false;
  }
  return true;
}

// Splits text into lines of at most `width` characters at blanks.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!line.empty() &&
        static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

class CursesTerminal::State {
 public:
  State(int input_fd, int output_fd, const std::string& term_type);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  void Present(const Screen& screen);
  std::optional<InputEvent> ReadEvent(int timeout_ms);
  void DiscardPendingInput();
  void SetTitle(std::string_view title);

 private:
  void SetUpModes();
  Background AskBackground();
  void SetUpColours(Background background);
  void AskToGrow();
  void ReleaseFiles();

  // Deals with what the signal handlers flagged and, while the terminal is
  // too small, shows the notice and waits; returns once the game can show.
  // A termination signal ends the program here only before a read of
  // input: drawing goes on (see termination.h).
  void Service(bool before_input);
  void HandleFlags();
  void Suspend();
  void CheckSize();
  bool LargeEnough() const {
    return LINES >= Screen::kRows && COLS >= Screen::kCols;
  }
  int Top() const { return (LINES - Screen::kRows) / 2; }
  int Left() const { return (COLS - Screen::kCols) / 2; }

  void ShowNotice();
  void Draw();
  cchar_t CellChar(Cell cell) const;
  void RowChars(int r, std::array<cchar_t, Screen::kCols>& row) const;
  void ShowCursor(bool visible);
  void UpdateRestoreSequence();

  // Returns the next event curses has, without waiting.
  std::optional<InputEvent> NextInput();
  // Takes the mouse events curses has read: the left presses among them
  // become clicks, in the order they came.
  void TakeMouseEvents();
  // After an Esc: Esc itself, or a key sequence curses does not know.
  // Nothing for a terminal's reply that came too late to be awaited.
  std::optional<InputEvent> AfterEscape();
  // Reads and drops whatever input there is, through curses, so that it
  // keeps track of the mouse button.
  void DropInput();
  // Waits until input, a signal or the timeout; a hang-up ends the program.
  void Wait(int timeout_ms);

  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  int input_fd_ = -1;
  int output_fd_ = -1;
  SCREEN* curses_ = nullptr;
  std::string saved_locale_;
  termios shell_modes_{};
  bool utf8_ = false;
  ColourDepth depth_ = ColourDepth::kNone;
  // Black is the terminal's own background (which is dark): blanks on black
  // are the blanks a cleared terminal holds, and no update has a background
  // to set back.
  bool black_is_own_ = false;
  cchar_t blank_{};  // a blank on black, as a cleared terminal holds it
  bool mouse_on_ = false;
  std::deque<InputEvent> clicks_;  // read from curses, not yet returned
  bool title_supported_ = false;
  bool title_pushed_ = false;
  std::string title_sequence_;
  std::string restore_sequence_;

  Screen last_;                  // the last screen presented
  std::optional<Screen> drawn_;  // what the game area of curses' window holds
  bool redraw_all_ = true;       // clear the terminal before the next drawing
  bool check_size_ = false;      // the terminal may have changed size
  int cursor_ = -1;              // visibility last set, -1 when unknown
};

CursesTerminal::State::State(int input_fd, int output_fd,
                             const std::string& term_type) {
  // Redirected input would read as end of file for ever: refuse it at once.
  if (isatty(input_fd) == 0 || isatty(output_fd) == 0) {
    throw std::runtime_error(
        "this game needs a terminal; its input and output cannot be "
        "redirected");
  }
  const char* locale = setlocale(LC_ALL, nullptr);
  saved_locale_ = locale != nullptr ? locale : "C";
  setlocale(LC_ALL, "");
  // Only the character set follows the player's locale; numbers and dates
  // the programs format stay the same everywhere.
  for (int category : {LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY}) {
    setlocale(category, "C");
  }
  utf8_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";

  const bool have_modes = tcgetattr(output_fd, &shell_modes_) == 0;
  // Before curses starts, so that it leaves these signals to us.
  curses_signals::Install(output_fd, have_modes ? &shell_modes_ : nullptr);

  // Copies that programs started later do not inherit: the terminal is
  // the player's, not theirs.
  const int input_copy = fcntl(input_fd, F_DUPFD_CLOEXEC, 0);
  const int output_copy = fcntl(output_fd, F_DUPFD_CLOEXEC, 0);
  input_ = input_copy >= 0 ? fdopen(input_copy, "r") : nullptr;
  output_ = output_copy >= 0 ? fdopen(output_copy, "w") : nullptr;
  if (input_ == nullptr && input_copy >= 0) close(input_copy);
  if (output_ == nullptr && output_copy >= 0) close(output_copy);
  use_tioctl(TRUE);
  if (input_ != nullptr && output_ != nullptr) {
    curses_ = newterm(term_type.empty() ? nullptr : term_type.c_str(), output_,
                      input_);
  }
  const char* term_env = getenv("TERM");
  const std::string type_named =
      !term_type.empty() ? term_type : (term_env != nullptr ? term_env : "");
  std::string refusal;
  if (curses_ == nullptr) {
    refusal = type_named.empty()
                  ? "TERM is not set; set it to the type of this terminal "
                    "(for example xterm-256color)"
                  : "cannot run curses on terminal type '" + type_named +
                        "'; set TERM to the type of this terminal";
  } else if (Capability("cup").empty()) {
    // Without cursor addressing every screen would come out as one long
    // run of text.
    refusal = "terminal type '" + type_named +
              "' cannot move its cursor; this game needs one that can (for "
              "example xterm-256color)";
    endwin();
    delscreen(curses_);
    curses_ = nullptr;
  }
  if (!refusal.empty()) {
    ReleaseFiles();
    curses_signals::Uninstall();
    setlocale(LC_ALL, saved_locale_.c_str());
    throw std::runtime_error(refusal);
  }
  input_fd_ = fileno(input_);
  output_fd_ = fileno(output_);

  SetUpModes();
  SetUpColours(has_colors() ? AskBackground() : Background::kUnknown);
  // Every button's press and release is asked for, though only a left press
  // acts: curses keeps reading after an event outside its mask, so a release
  // or a wheel turn alone would hold the program until the next key. Click
  // events are left out, or curses would fold a press and its release into
  // one.
  constexpr mmask_t kButtonEvents =
      BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON2_PRESSED | BUTTON2_RELEASED |
      BUTTON3_PRESSED | BUTTON3_RELEASED | BUTTON4_PRESSED | BUTTON4_RELEASED |
      BUTTON5_PRESSED | BUTTON5_RELEASED;
  mouse_on_ = mousemask(kButtonEvents, nullptr) != 0;
  mouseinterval(0);  // a click acts when the button goes down

  const char* name = termname();
  title_supported_ =
      TerminalHasTitle(name != nullptr ? name : "", !Capability("tsl").empty());
  restore_sequence_ = RestoreSequence(mouse_on_);
  UpdateRestoreSequence();
  // curses flushes its output after every cursor movement until it has
  // once been suspended and resumed; going through that now lets each
  // screen reach the terminal in one write. The first drawing resumes and
  // clears the terminal once.
  endwin();
  AskToGrow();
}

CursesTerminal::State::~State() {
  flushinp();  // keys typed ahead are the game's, not the shell's
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  if (title_pushed_) WriteAll(output_fd_, kTitlePop);
  delscreen(curses_);
  ReleaseFiles();
  curses_signals::Uninstall();
  setlocale(LC_ALL, saved_locale_.c_str());
}

void CursesTerminal::State::ReleaseFiles() {
  if (input_ != nullptr) fclose(input_);
  if (output_ != nullptr) fclose(output_);
  input_ = output_ = nullptr;
}

void CursesTerminal::State::SetUpModes() {
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);  // waiting is done with poll()
  // A screen is always drawn whole: curses neither breaks off an update
  // for typed keys nor flushes every few lines to look for them.
  typeahead(-1);
  set_escdelay(kEscapeDelayMs);
  DefineCommonKeys();
  termios modes;
  if (tcgetattr(output_fd_, &modes) == 0) {
    // Ctrl-C and Ctrl-\ are keys for the programs, as are Ctrl-S, Ctrl-Q
    // and Ctrl-V; Ctrl-Z still suspends.
    modes.c_cc[VINTR] = _POSIX_VDISABLE;
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    modes.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
    tcsetattr(output_fd_, TCSANOW, &modes);
    def_prog_mode();  // what curses restores after a suspension
  }
}

Background CursesTerminal::State::AskBackground() {
  WriteAll(output_fd_, kBackgroundQuery);
  std::string input;
  QueryReplies replies;
  const int64_t deadline = NowMs() + kReplyWaitMs;
  for (int64_t left = kReplyWaitMs; left > 0; left = deadline - NowMs()) {
    pollfd fds[] = {{input_fd_, POLLIN, 0}, {TerminationFd(), POLLIN, 0}};
    const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
    const int ready = poll(fds, count, static_cast<int>(left));
    if (ready < 0) continue;  // a signal: the deadline still holds
    if (ready == 0 || fds[1].revents != 0) break;
    char buffer[256];
    const ssize_t n = (fds[0].revents & POLLIN) != 0
                          ? read(input_fd_, buffer, sizeof buffer)
                          : -1;
    if (n <= 0) break;
    input.append(buffer, static_cast<size_t>(n));
    replies = ScanQueryReplies(input);
    if (replies.finished) break;
  }
  // Keys typed meanwhile are the game's: they go back, last first.
  const size_t kept = std::min(replies.other.size(), kTypedAheadKept);
  for (size_t i = kept; i > 0; --i) {
    ungetch(static_cast<unsigned char>(replies.other[i - 1]));
  }
  return replies.background;
}

void CursesTerminal::State::SetUpColours(Background background) {
  if (has_colors()) start_color();
  depth_ = ChooseColourDepth(has_colors(), COLORS, COLOR_PAIRS);
  // On a light or unknown background black is painted; on a dark one the
  // terminal's own background stands for it.
  black_is_own_ = depth_ != ColourDepth::kNone &&
                  background == Background::kDark && use_default_colors() == OK;
  for (int pair = 1; pair <= PairCount(depth_); ++pair) {
    const PairColours colours = ColoursOfPair(pair, depth_);
    const int bg = black_is_own_ && colours.bg == COLOR_BLACK ? -1 : colours.bg;
    init_pair(static_cast<short>(pair), static_cast<short>(colours.fg),
              static_cast<short>(bg));
  }
  // Around the game, the terminal is blank in the console's own colours.
  const CellStyle margin = StyleForAttr(Cell{}.attr, depth_);
  const auto pair = static_cast<short>(black_is_own_ ? 0 : margin.pair);
  setcchar(&blank_, L" ", A_NORMAL, pair, nullptr);
  wbkgrndset(stdscr, &blank_);
}

void CursesTerminal::State::AskToGrow() {
  if (LargeEnough()) return;
  WriteAll(output_fd_, GrowRequest(std::max(LINES, Screen::kRows),
                                   std::max(COLS, Screen::kCols)));
  pollfd wake{curses_signals::WakeFd(), POLLIN, 0};
  poll(&wake, 1, kGrowWaitMs);
}

void CursesTerminal::State::Present(const Screen& screen) {
  last_ = screen;
  Service(false);
  Draw();
}

std::optional<InputEvent> CursesTerminal::State::ReadEvent(int timeout_ms) {
  const int64_t deadline = NowMs() + timeout_ms;
  for (;;) {
    Service(true);
    if (redraw_all_) Draw();
    if (auto event = NextInput()) return event;
    if (check_size_) continue;
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const int64_t left = deadline - NowMs();
      if (left <= 0) return std::nullopt;
      wait_ms = static_cast<int>(left);
    }
    Wait(wait_ms);
  }
}

// Read through curses rather than thrown away under it: a click's release
// that arrived meanwhile must reach curses, or it would think the button
// still held and take the next press for none.
void CursesTerminal::State::DiscardPendingInput() { DropInput(); }

void CursesTerminal::State::SetTitle(std::string_view title) {
  if (!title_supported_) return;
  const bool push = !title_pushed_;
  std::string sequence = TitleSequence(title, utf8_);
  if (!push && sequence == title_sequence_) return;  // shown already
  title_sequence_ = std::move(sequence);
  // A fatal signal from here on must pop the title again.
  title_pushed_ = true;
  UpdateRestoreSequence();
  WriteAll(output_fd_, (push ? std::string(kTitlePush) : "") + title_sequence_);
}

void CursesTerminal::State::UpdateRestoreSequence() {
  curses_signals::SetRestoreSequence(
      restore_sequence_ + std::string(title_pushed_ ? kTitlePop : ""));
}

void CursesTerminal::State::Service(bool before_input) {
  bool notice_shown = false;
  for (;;) {
    if (before_input) ThrowIfTerminationPending();
    // Ending: no waiting for a larger window.
    if (PendingTermination() != 0) return;
    HandleFlags();
    if (LargeEnough()) break;
    ShowNotice();
    notice_shown = true;
    Wait(-1);
    DropInput();  // keys typed while the notice is up mean nothing
  }
  if (notice_shown) {
    DropInput();
    redraw_all_ = true;
  }
}

void CursesTerminal::State::HandleFlags() {
  curses_signals::Pending pending = curses_signals::TakePending();
  if (pending.suspend) {
    Suspend();
    // Being continued is part of this suspension, and the size may have
    // changed meanwhile.
    pending.resized |= curses_signals::TakePending().resized;
  }
  if (pending.resumed && !pending.suspend) {
    // Stopped some other way: the shell may have changed the tty modes.
    reset_prog_mode();
  }
  if (pending.suspend || pending.resumed) {
    // The terminal was someone else's meanwhile: repaint all of it.
    cursor_ = -1;
    check_size_ = true;
  }
  if (pending.resized) check_size_ = true;
  if (check_size_) {
    check_size_ = false;
    CheckSize();
  }
}

void CursesTerminal::State::Suspend() {
  endwin();
  if (title_pushed_) WriteAll(output_fd_, kTitlePop);
  curses_signals::StopProcess();
  // The next refresh puts curses' modes back.
  if (title_pushed_) {
    WriteAll(output_fd_, std::string(kTitlePush) + title_sequence_);
  }
}

void CursesTerminal::State::CheckSize() {
  winsize size{};
  if (ioctl(output_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 &&
      size.ws_col > 0 && (size.ws_row != LINES || size.ws_col != COLS)) {
    resize_term(size.ws_row, size.ws_col);
  }
  redraw_all_ = true;
}

void CursesTerminal::State::ShowNotice() {
  drawn_.reset();
  if (redraw_all_) {
    wclear(stdscr);
    redraw_all_ = false;
  } else {
    werase(stdscr);
  }
  const std::string paragraphs[] = {
      "This game needs a terminal of at least " +
          std::to_string(Screen::kCols) + " x " +
          std::to_string(Screen::kRows) + " characters.",
      "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) +
          ". Please enlarge the window.",
  };
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    for (std::string& line : WrapWords(paragraph, COLS)) {
      lines.push_back(std::move(line));
    }
  }
  int row = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (const std::string& line : lines) {
    const int width = static_cast<int>(line.size());
    mvwaddnstr(stdscr, row++, std::max(0, (COLS - width) / 2), line.c_str(),
               COLS);
  }
  ShowCursor(false);
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::State::Draw() {
  if (redraw_all_) {
    wclear(stdscr);
    drawn_.reset();
    redraw_all_ = false;
  }
  const int top = Top();
  const int left = Left();
  std::array<cchar_t, Screen::kCols> row;
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (drawn_ && SameRow(*drawn_, last_, r)) continue;
    RowChars(r, row);
    mvwadd_wchnstr(stdscr, top + r - 1, left, row.data(), Screen::kCols);
  }
  drawn_ = last_;
  const bool visible = last_.cursor_visible();
  if (!visible) ShowCursor(false);
  leaveok(stdscr, visible ? FALSE : TRUE);
  wmove(stdscr, top + last_.cursor_row() - 1, left + last_.cursor_col() - 1);
  wnoutrefresh(stdscr);
  doupdate();
  if (visible) ShowCursor(true);
}

// On the terminal's own background a blank on black looks the same in any
// foreground: it is drawn as the blank a cleared terminal holds, which is not
// written again, except in a short gap between two cells of one colour on
// black (the blanks between words), which keeps that colour so that the text
// goes out in one run.
void CursesTerminal::State::RowChars(
    int r, std::array<cchar_t, Screen::kCols>& row) const {
  constexpr int kShortGap = 3;
  auto blank_on_black = [&](int c) {
    const Cell cell = last_.At(r, c);
    return (cell.attr >> 4) == 0 && (cell.ch == ' ' || cell.attr == 0);
  };
  for (int c = 1; c <= Screen::kCols; ++c) {
    if (!black_is_own_ || !blank_on_black(c)) {
      row[c - 1] = CellChar(last_.At(r, c));
      continue;
    }
    int end = c;
    while (end < Screen::kCols && blank_on_black(end + 1)) ++end;
    const uint8_t before = c > 1 ? last_.At(r, c - 1).attr : 0;
    const bool gap = c > 1 && end < Screen::kCols && end - c < kShortGap &&
                     (before >> 4) == 0 && last_.At(r, end + 1).attr == before;
    const cchar_t blank = gap ? CellChar(Cell{' ', before}) : blank_;
    for (; c <= end; ++c) row[c - 1] = blank;
    --c;
  }
}

cchar_t CursesTerminal::State::CellChar(Cell cell) const {
  const CellStyle style = StyleForAttr(cell.attr, depth_);
  wchar_t text[2] = {L' ', L'\0'};
  if (!style.blank) {
    text[0] = utf8_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                    : static_cast<wchar_t>(Cp437ToAscii(cell.ch));
  }
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.reverse) attrs |= A_REVERSE;
  cchar_t out;
  setcchar(&out, text, attrs, static_cast<short>(style.pair), nullptr);
  return out;
}

void CursesTerminal::State::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (cursor_ == wanted) return;
  curs_set(wanted);
  cursor_ = wanted;
}

std::optional<InputEvent> CursesTerminal::State::NextInput() {
  for (;;) {
    if (!clicks_.empty()) {
      const InputEvent click = clicks_.front();
      clicks_.pop_front();
      return click;
    }
    wint_t value;
    const int status = wget_wch(stdscr, &value);
    if (status == ERR) return std::nullopt;
    const bool is_key_code = status == KEY_CODE_YES;
    if (is_key_code && value == KEY_RESIZE) {
      check_size_ = true;
      return std::nullopt;
    }
    if (is_key_code && value == KEY_MOUSE) {
      TakeMouseEvents();
      continue;
    }
    if (!is_key_code && value == kKeyEscape) {
      if (auto event = AfterEscape()) return event;
      continue;
    }
    if (auto event = TranslateKey(is_key_code, value)) return event;
  }
}

std::optional<InputEvent> CursesTerminal::State::AfterEscape() {
  wint_t next;
  const int status = wget_wch(stdscr, &next);
  if (status == ERR) return InputEvent::Key(kKeyEscape);
  if (status == OK && next == ']') {
    // The terminal's answer to the start-up question, too late: up to BEL
    // or ESC \ it is no key.
    for (wint_t c; wget_wch(stdscr, &c) == OK && c != '\a' && c != '\\';) {
    }
    return std::nullopt;
  }
  if (status == OK && (next == '[' || next == 'O')) {
    // The rest of a key sequence curses does not know: skip it whole, or
    // its bytes would arrive as Esc and a row of characters.
    wint_t first = 0;
    wint_t c = 0;
    while (wget_wch(stdscr, &c) == OK) {
      if (first == 0) first = c;
      if (next == 'O' || (c >= 0x40 && c <= 0x7E)) break;
    }
    // ESC [ ? ... c answers the start-up question; it is no key either.
    if (next == '[' && first == '?' && c == 'c') return std::nullopt;
    return InputEvent::Extended(ExtendedKey::kOther);
  }
  if (status == KEY_CODE_YES) {
    ungetch(static_cast<int>(next));
  } else {
    unget_wch(static_cast<wchar_t>(next));
  }
  return InputEvent::Key(kKeyEscape);
}

void CursesTerminal::State::TakeMouseEvents() {
  // One read may bring several events (a press and its release in one
  // write); curses hands back the latest first.
  constexpr int kMostEvents = 16;
  std::vector<MEVENT> events;
  MEVENT mouse;
  while (static_cast<int>(events.size()) < kMostEvents &&
         getmouse(&mouse) == OK) {
    events.push_back(mouse);
  }
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if ((event->bstate & BUTTON1_PRESSED) == 0) continue;
    if (auto click = TranslateClick(event->y, event->x, Top(), Left())) {
      clicks_.push_back(*click);
    }
  }
}

void CursesTerminal::State::DropInput() {
  for (;;) {
    wint_t value;
    const int status = wget_wch(stdscr, &value);
    if (status == ERR) break;
    if (status == KEY_CODE_YES && value == KEY_RESIZE) check_size_ = true;
    if (status == KEY_CODE_YES && value == KEY_MOUSE) TakeMouseEvents();
  }
  clicks_.clear();
}

void CursesTerminal::State::Wait(int timeout_ms) {
  pollfd fds[] = {{input_fd_, POLLIN, 0},
                  {curses_signals::WakeFd(), POLLIN, 0},
                  {TerminationFd(), POLLIN, 0}};
  const nfds_t count = fds[2].fd >= 0 ? 3 : 2;
  if (poll(fds, count, timeout_ms) <= 0) return;  // timeout or a signal
  if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    // The terminal is gone (its window closed): end as on SIGHUP.
    throw Terminated{SIGHUP};
  }
}

CursesTerminal::CursesTerminal()
    : CursesTerminal(STDIN_FILENO, STDOUT_FILENO, "") {}

CursesTerminal::CursesTerminal(int input_fd, int output_fd,
                               const std::string& term_type)
    : state_(std::make_unique<State>(input_fd, output_fd, term_type)) {}

CursesTerminal::~CursesTerminal() = default;

void CursesTerminal::Present(const Screen& screen) { state_->Present(screen); }

std::optional<InputEvent> CursesTerminal::ReadEvent(int timeout_ms) {
  return state_->ReadEvent(timeout_ms);
}

void CursesTerminal::DiscardPendingInput() { state_->DiscardPendingInput(); }

void CursesTerminal::SetTitle(std::string_view title) {
  state_->SetTitle(title);
}

void CursesTerminal::Beep() { beep(); }

}  // namespace platform
