#include "platform/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/curses_colours.h"
#include "platform/curses_sequences.h"
#include "platform/process.h"
#include "platform/terminal_replies.h"
#include "platform/termination.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// --- Colours -------------------------------------------------------------

// Console colour n in ANSI order: blue (bit 0) and red (bit 2) swap.
constexpr int kAnsi[16] = {0, 4,  2,  6,  1, 5,  3,  7,
                           8, 12, 10, 14, 9, 13, 11, 15};

TEST(CursesColoursTest, SixteenColourTerminalsShowEveryAttributeExactly) {
  for (int attr = 0; attr < 256; ++attr) {
    SCOPED_TRACE(attr);
    const int fg = attr & 15;
    const int bg = attr >> 4;
    const CellStyle style =
        StyleForAttr(static_cast<uint8_t>(attr), ColourDepth::kSixteen);
    EXPECT_EQ(style.blank, fg == bg);
    EXPECT_FALSE(style.bold || style.reverse);
    ASSERT_GE(style.pair, 1);
    ASSERT_LE(style.pair, PairCount(ColourDepth::kSixteen));
    const PairColours colours =
        ColoursOfPair(style.pair, ColourDepth::kSixteen);
    EXPECT_EQ(colours.bg, kAnsi[bg]);
    if (fg != bg) {
      EXPECT_EQ(colours.fg, kAnsi[fg]);
    }
  }
}

TEST(CursesColoursTest, EightColourTerminalsUseBoldAndKeepTextReadable) {
  const struct {
    int fg, bg;
    int shown_fg, shown_bg;
    bool bold;
  } cases[] = {
      {7, 0, 7, 0, false},   // light grey on black
      {14, 1, 3, 4, true},   // yellow on blue: bright foreground in bold
      {4, 15, 1, 7, false},  // red on white: background loses brightness
      {8, 0, 7, 0, false},   // dark grey on black would vanish
      {1, 9, 0, 4, false},   // blue on light blue likewise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fg << " on " << c.bg);
    const CellStyle style =
        StyleForAttr(MakeAttr(c.fg, c.bg), ColourDepth::kEight);
    ASSERT_GE(style.pair, 1);
    ASSERT_LE(style.pair, PairCount(ColourDepth::kEight));
    const PairColours colours = ColoursOfPair(style.pair, ColourDepth::kEight);
    EXPECT_EQ(colours.fg, c.shown_fg);
    EXPECT_EQ(colours.bg, c.shown_bg);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_FALSE(style.blank);
  }
}

TEST(CursesColoursTest, DepthFollowsTheColoursAndPairsAvailable) {
  const struct {
    bool has_colours;
    int colours, pairs;
    ColourDepth depth;
  } cases[] = {
      {true, 256, 65536, ColourDepth::kSixteen},  // xterm-256color
      {true, 16, 256, ColourDepth::kSixteen},
      {true, 8, 64, ColourDepth::kEight},  // xterm, linux
      {true, 16, 64, ColourDepth::kEight},
      {true, 8, 16, ColourDepth::kNone},
      {false, 0, 0, ColourDepth::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseColourDepth(c.has_colours, c.colours, c.pairs), c.depth)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

// --- Title ---------------------------------------------------------------

TEST(CursesSequencesTest, TitleCarriesNoControlBytes) {
  EXPECT_EQ(TitleSequence("Game\x1b]0;x\a\n\x7f!", false),
            "\x1b]2;Game]0;x!\a");
  EXPECT_EQ(TitleSequence("Caf\xE9 \x9C", true), "\x1b]2;Caf\xC3\xA9 ?\a");
  EXPECT_EQ(TitleSequence("Caf\xE9 \x9C", false), "\x1b]2;Caf \a");
}

TEST(CursesSequencesTest, OnlyTerminalsWithATitleGetOne) {
  EXPECT_TRUE(TerminalHasTitle("xterm-256color", false));
  EXPECT_TRUE(TerminalHasTitle("rxvt-unicode", false));
  EXPECT_TRUE(TerminalHasTitle("screen.xterm-256color", false));
  EXPECT_TRUE(TerminalHasTitle("tmux-256color", false));
  EXPECT_TRUE(TerminalHasTitle("foot", true));
  EXPECT_FALSE(TerminalHasTitle("linux", false));
  EXPECT_FALSE(TerminalHasTitle("vt100", false));
}

// --- The start-up question ------------------------------------------------

TEST(TerminalRepliesTest, RepliesAreToldFromOtherInput) {
  using enum Background;
  const struct {
    std::string input;
    Background background;
    bool finished;
    std::string other;
  } cases[] = {
      {"\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[?62;22c", kDark, true, ""},
      {"\x1b]11;rgb:ffff/ffff/ffff\a\x1b[?1;2c", kLight, true, ""},
      {"\x1b[?6c", kUnknown, true, ""},  // no colours told
      {"\x1b]11;rgb:1e1e/1e1e/1e1e\x1b\\", kDark, false, ""},
      {"a\x1b]11;rgb:ff/ff/ff\x1b\\b\x1b[?1;2c\x1b[A", kLight, true,
       "ab\x1b[A"},  // keys typed before, between and after
      {"\x1b]11;rgb:0000/00", kUnknown, false, "\x1b]11;rgb:0000/00"},  // cut
      {"\x1b[?1;2", kUnknown, false, "\x1b[?1;2"},
      {"\x1b[?1;2x", kUnknown, false, "\x1b[?1;2x"},
  };
  for (const auto& c : cases) {
    const QueryReplies replies = ScanQueryReplies(c.input);
    EXPECT_EQ(replies.background, c.background)
        << testing::PrintToString(c.input);
    EXPECT_EQ(replies.finished, c.finished) << testing::PrintToString(c.input);
    EXPECT_EQ(replies.other, c.other) << testing::PrintToString(c.input);
  }
}

TEST(TerminalRepliesTest, DarkMeansLessThanHalfTheLuminance) {
  using enum Background;
  const struct {
    const char* colour;
    Background background;
  } cases[] = {
      {"rgb:0000/0000/0000", kDark},
      {"rgb:0/0/0", kDark},
      {"rgb:00/2b/36", kDark},  // dark teal
      {"rgb:7f7f/7f7f/7f7f", kDark},
      {"rgb:8080/8080/8080", kLight},
      {"rgb:fdfd/f6f6/e3e3", kLight},  // cream
      {"rgb:0/ff/0", kLight},          // green counts most
      {"rgba:ffff/ffff/ffff/0000", kLight},
      {"rgb:ffff/ffff", kUnknown},
      {"rgb:ffff/ffff/ffff/ffff", kUnknown},
      {"rgb:fffff/0/0", kUnknown},
      {"rgb://", kUnknown},
      {"rgb:g/0/0", kUnknown},
      {"#000000", kUnknown},
      {"", kUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BackgroundOfColour(c.colour), c.background) << c.colour;
  }
}

// --- The terminal on a pseudo-terminal -----------------------------------

// What a dark terminal answers to the start-up question.
constexpr std::string_view kDarkReply =
    "\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[?62;22c";

// A pseudo-terminal; what is written to it is collected by a reader thread,
// which answers the start-up question as a terminal does (as a dark one
// unless told otherwise).
class Pty {
 public:
  ~Pty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  // The test's own descriptors are closed in programs it starts, so that
  // only what the terminal opens could reach them.
  bool Open() {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
      return false;
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    return true;
  }
  int slave() const { return slave_; }

  void Resize(int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &size);
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }
  // Waits until typed input has reached the terminal's side.
  bool InputArrived() {
    pollfd fd{slave_, POLLIN, 0};
    return poll(&fd, 1, 2000) == 1;
  }

  void StartReading(std::string_view reply = kDarkReply) {
    reader_ = std::thread([this, reply = std::string(reply)] {
      while (!stop_) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 20) != 1) continue;
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) continue;
        std::lock_guard lock(mutex_);
        output_.append(buffer, static_cast<size_t>(n));
        const size_t asked = output_.find(kBackgroundQuery, unasked_);
        if (asked == std::string::npos) continue;
        unasked_ = asked + kBackgroundQuery.size();
        if (!reply.empty()) Type(reply);
      }
    });
  }
  bool WaitForOutput(std::string_view text) {
    for (auto until = std::chrono::steady_clock::now() + 3s;
         std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(2ms)) {
      std::lock_guard lock(mutex_);
      if (output_.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Returns everything written so far and forgets it. A marker written
  // behind it shows when the reader has caught up.
  std::string TakeOutput() {
    const std::string marker = "<sync " + std::to_string(++syncs_) + ">";
    EXPECT_EQ(write(slave_, marker.data(), marker.size()),
              static_cast<ssize_t>(marker.size()));
    EXPECT_TRUE(WaitForOutput(marker));
    std::lock_guard lock(mutex_);
    const size_t at = output_.find(marker);
    std::string taken = output_.substr(0, at);
    output_.erase(0, at + marker.size());
    unasked_ = 0;
    return taken;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::thread reader_;
  std::atomic<bool> stop_ = false;
  std::mutex mutex_;
  std::string output_;
  size_t unasked_ = 0;  // where in output_ a question would be new
  int syncs_ = 0;
};

class ScopedLocaleEnv {
 public:
  explicit ScopedLocaleEnv(const char* locale) {
    if (const char* old = getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocaleEnv() {
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

bool HasLocale(const char* name) {
  const locale_t locale = newlocale(LC_CTYPE_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

std::string Describe(const std::optional<InputEvent>& event) {
  if (!event) return "nothing";
  if (event->is_key()) return "key " + std::to_string(event->ch);
  if (event->is_click()) {
    return "click " + std::to_string(event->row) + "," +
           std::to_string(event->col);
  }
  return "extended " + std::to_string(static_cast<int>(event->ext));
}

// The colour curses reports for the terminal's own background.
constexpr short kOwnBackground = -1;

// A cell as curses will show it: character and ANSI colours.
struct Shown {
  wchar_t ch;
  short fg, bg;
};
Shown ShownAt(int y, int x) {
  cchar_t cell;
  mvwin_wch(stdscr, y, x, &cell);
  wchar_t text[CCHARW_MAX + 1];
  attr_t attrs;
  short pair;
  getcchar(&cell, text, &attrs, &pair, nullptr);
  short fg = -1;
  short bg = -1;
  pair_content(pair, &fg, &bg);
  return {text[0], fg, bg};
}

class CursesTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!pty_.Open()) GTEST_SKIP() << "no pseudo-terminal";
    if (!HasLocale("C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  }

  CursesTerminal& Start(int rows = 40, int cols = 100,
                        const char* locale = "C.UTF-8",
                        const char* term_type = "xterm-256color",
                        std::string_view reply = kDarkReply) {
    pty_.Resize(rows, cols);
    pty_.StartReading(reply);
    locale_.emplace(locale);
    terminal_.emplace(pty_.slave(), pty_.slave(), term_type);
    return *terminal_;
  }

  Pty pty_;
  std::optional<ScopedLocaleEnv> locale_;
  std::optional<CursesTerminal> terminal_;
};

TEST_F(CursesTerminalTest, PresentCentresTheScreenInALargerTerminal) {
  CursesTerminal& terminal = Start(40, 100);
  Screen screen;
  screen.SetColours(14, 1);
  screen.Write("\xC9");
  screen.MoveCursor(25, 80);
  screen.SetColours(4, 0);
  screen.Write("\x03");
  screen.MoveCursor(12, 40);
  terminal.Present(screen);

  // In 100 x 40 the 80 x 25 area starts at row 7, column 10 (from 0).
  EXPECT_EQ(getcury(stdscr), 7 + 11);
  EXPECT_EQ(getcurx(stdscr), 10 + 39);
  const Shown corner = ShownAt(7, 10);
  EXPECT_EQ(corner.ch, L'╔');
  EXPECT_EQ(corner.fg, COLOR_YELLOW + 8);
  EXPECT_EQ(corner.bg, COLOR_BLUE);
  const Shown heart = ShownAt(7 + 24, 10 + 79);
  EXPECT_EQ(heart.ch, L'♥');
  EXPECT_EQ(heart.fg, COLOR_RED);
  // Black is shown as the terminal's own background.
  EXPECT_EQ(heart.bg, kOwnBackground);
  for (const auto& [y, x] : {std::pair{6, 10}, {7, 9}, {32, 89}, {31, 90}}) {
    EXPECT_EQ(ShownAt(y, x).ch, L' ') << y << "," << x;
    EXPECT_EQ(ShownAt(y, x).bg, kOwnBackground) << y << "," << x;
  }
}

// Every screen code becomes a printable character: only curses' own
// sequences carry control bytes, and without UTF-8 the output is ASCII.
struct Charset {
  const char* locale;
  wchar_t box_corner;
  bool ascii_only;
};

class CursesTerminalCharsetTest : public CursesTerminalTest,
                                  public testing::WithParamInterface<Charset> {
};

TEST_P(CursesTerminalCharsetTest, NoScreenCodeReachesTheTerminalAsAControl) {
  CursesTerminal& terminal = Start(25, 80, GetParam().locale);
  pty_.TakeOutput();
  Screen screen;
  for (int code = 0; code < 256; ++code) {
    screen.At(1 + code / 64, 1 + code % 64).ch = static_cast<uint8_t>(code);
  }
  terminal.Present(screen);
  EXPECT_EQ(ShownAt(3, 9).ch, GetParam().box_corner);  // code 0xC9
  for (const char c : pty_.TakeOutput()) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 32) {
      EXPECT_NE(std::string_view("\x1b\r\n\b\t\a").find(c),
                std::string_view::npos)
          << static_cast<int>(byte);
    }
    EXPECT_NE(byte, 0x7F);
    if (GetParam().ascii_only) {
      EXPECT_LT(byte, 0x80);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, CursesTerminalCharsetTest,
                         testing::Values(Charset{"C.UTF-8", L'╔', false},
                                         Charset{"C", L'+', true}));

// --- Bytes on the wire ------------------------------------------------------

// What a stretch of terminal output did to the cells of a rows x cols
// terminal: how often each cell was written (printed or erased in its line) and
// how often the whole screen was cleared. Knows the sequences curses sends to
// xterm-like terminals; any other is kept in `unknown`.
struct Paints {
  std::vector<int> writes;
  int clears = 0;
  std::string unknown;
};

Paints CountPaints(std::string_view out, int rows, int cols) {
  Paints paints;
  paints.writes.assign(static_cast<size_t>(rows * cols), 0);
  int row = 0;
  int col = 0;
  auto write = [&](int count) {
    for (int i = 0; i < count; ++i, ++col) {
      if (col >= cols) {  // the terminal wraps before the next character
        col = 0;
        ++row;
      }
      if (row < rows) ++paints.writes[static_cast<size_t>(row * cols + col)];
    }
  };
  for (size_t i = 0; i < out.size();) {
    const auto byte = static_cast<uint8_t>(out[i++]);
    if (byte == '\r') {
      col = 0;
    } else if (byte == '\n') {
      ++row;
    } else if (byte == '\b') {
      col = std::max(0, col - 1);
    } else if (byte >= 0x20 && (byte & 0xC0) != 0x80) {
      write(1);  // one character, whatever its length in UTF-8
    } else if (byte == 0x1b && i < out.size()) {
      const char kind = out[i++];
      if (kind == '(' || kind == ')') {
        ++i;                     // character set designation
      } else if (kind == ']') {  // a title or a question, up to BEL or ST
        const size_t end = out.find_first_of("\a\\", i);
        i = end == std::string_view::npos ? out.size() : end + 1;
      } else if (kind == '[') {
        std::vector<int> args{0};
        while (i < out.size() && out[i] >= 0x20 && out[i] < 0x40) {
          const char c = out[i++];
          if (c == ';') args.push_back(0);
          if (c >= '0' && c <= '9') args.back() = args.back() * 10 + c - '0';
        }
        const char final = i < out.size() ? out[i++] : '?';
        const int n = std::max(1, args[0]);
        switch (final) {
          case 'H':
            row = n - 1;
            col = args.size() > 1 ? std::max(1, args[1]) - 1 : 0;
            break;
          case 'd':
            row = n - 1;
            break;
          case 'G':
            col = n - 1;
            break;
          case 'C':
            col += n;
            break;
          case 'J':
            ++paints.clears;
            break;
          case 'K': {  // erases to the end, from the start or the whole line
            const int at = col;
            if (args[0] != 0) col = 0;
            write(args[0] == 1 ? at + 1 : cols - col);
            col = at;
            break;
          }
          case 'X':  // erases n cells; the cursor stays
            write(n);
            col -= n;
            break;
          case 'h':
            // The alternate screen starts blank: what was written before
            // belongs to the terminal's main screen.
            if (args[0] == 1049) {
              std::fill(paints.writes.begin(), paints.writes.end(), 0);
              paints.clears = 0;
            }
            break;
          case 'c':  // the start-up question's device attributes
          case 'm':
          case 'l':
          case 'r':
          case 't':
            break;
          default:
            paints.unknown += std::string("CSI ") + final + " ";
        }
      } else if (kind != '=' && kind != '>') {
        paints.unknown += std::string("ESC ") + kind + " ";
      }
    }
  }
  return paints;
}

// A screen of everything the programs draw: coloured boxes and text, and
// blank black stretches between them.
Screen BusyScreen() {
  Screen screen;
  screen.SetColours(15, 1);
  for (int row = 2; row <= 6; ++row) {
    screen.MoveCursor(row, 10);
    screen.Write(std::string(60, row == 2 || row == 6 ? '\xC4' : ' '));
  }
  screen.SetColours(14, 0);
  for (int row = 9; row <= 20; row += 2) {
    screen.MoveCursor(row, 25);
    screen.Write("Throughout the game you can use");
  }
  screen.SetColours(0, 15);
  screen.MoveCursor(12, 60);
  screen.Write(" Version 2.1 ");
  screen.SetColours(7, 0);
  screen.MoveCursor(25, 7);
  screen.Write("Copyright (c) 2003-2026");
  return screen;
}

struct WireCase {
  const char* term_type;
  int rows, cols;
  size_t echo_budget;  // bytes
};

class CursesTerminalWireTest : public CursesTerminalTest,
                               public testing::WithParamInterface<WireCase> {
 protected:
  CursesTerminal& Start() {
    return CursesTerminalTest::Start(GetParam().rows, GetParam().cols,
                                     "C.UTF-8", GetParam().term_type);
  }
};

// On a terminal that tells a dark background (as the pty here does), the
// first frame clears the terminal once and writes every cell once, or not at
// all where the cleared terminal already shows it (blank on black).
TEST_P(CursesTerminalWireTest, FirstFrameWritesEachCellOnce) {
  CursesTerminal& terminal = Start();
  const Screen screen = BusyScreen();
  terminal.Present(screen);
  const std::string out = pty_.TakeOutput();
  const Paints paints = CountPaints(out, GetParam().rows, GetParam().cols);
  // The blanks between words go out in the words' colour, in one run.
  EXPECT_NE(out.find("Throughout the game you can use"), std::string::npos);

  EXPECT_EQ(paints.unknown, "");
  EXPECT_EQ(paints.clears, 1);
  const int top = (GetParam().rows - Screen::kRows) / 2;
  const int left = (GetParam().cols - Screen::kCols) / 2;
  for (int row = 0; row < GetParam().rows; ++row) {
    for (int col = 0; col < GetParam().cols; ++col) {
      const int r = row - top + 1;
      const int c = col - left + 1;
      const bool inside =
          r >= 1 && r <= Screen::kRows && c >= 1 && c <= Screen::kCols;
      const bool blank_on_black = !inside || (screen.At(r, c).ch == ' ' &&
                                              (screen.At(r, c).attr >> 4) == 0);
      const int writes =
          paints.writes[static_cast<size_t>(row * GetParam().cols + col)];
      if (blank_on_black) {
        EXPECT_LE(writes, 1) << "row " << row << ", column " << col;
      } else {
        EXPECT_EQ(writes, 1) << "row " << row << ", column " << col;
      }
    }
  }
}

// Echoing one typed character on black costs about twice a cursor move and
// the glyph, colours included: the screen's black is the terminal's own
// background, so nothing has to be set back after the update but the
// foreground.
TEST_P(CursesTerminalWireTest, TypedCharacterEchoStaysWithinItsBudget) {
  CursesTerminal& terminal = Start();
  Screen screen = BusyScreen();
  screen.MoveCursor(12, 30);
  terminal.Present(screen);
  pty_.TakeOutput();
  const struct {
    int fg;
    char typed;
  } cases[] = {
      {15, '7'},  // white, as in the name boxes
      {7, 'a'},   // the screen's own light grey
      {14, '4'},  // yellow
  };
  for (const auto& c : cases) {
    screen.SetColours(c.fg, 0);
    screen.Write(std::string(1, c.typed));  // the cursor moves on
    terminal.Present(screen);
    const std::string echo = pty_.TakeOutput();
    EXPECT_NE(echo.find(c.typed), std::string::npos);
    EXPECT_LE(echo.size(), GetParam().echo_budget)
        << testing::PrintToString(echo);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, CursesTerminalWireTest,
    testing::Values(WireCase{"xterm-256color", 25, 80, 20},
                    WireCase{"screen-256color", 25, 80, 20},  // no colour erase
                    // Eight colours: bright ones are bold, set and reset.
                    WireCase{"xterm", 40, 100, 26}),
    [](const testing::TestParamInfo<WireCase>& param) {
      std::string name = param.param.term_type;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

TEST_F(CursesTerminalTest, KeysArriveAsTheProgramsExpectThem) {
  CursesTerminal& terminal = Start();
  terminal.Present(Screen());
  using enum ExtendedKey;
  const struct {
    std::string bytes;
    InputEvent event;
  } cases[] = {
      {"a", InputEvent::Key('a')},
      {"\x03", InputEvent::Key(3)},   // Ctrl-C is a key, not a signal
      {"\x1c", InputEvent::Key(28)},  // so is Ctrl-\ .
      {"\x13", InputEvent::Key(19)},  // Ctrl-S does not stop the output
      {"\x7f", InputEvent::Key(kKeyBackspace)},
      {"\b", InputEvent::Key(kKeyBackspace)},
      {"\r", InputEvent::Key(kKeyEnter)},
      {"\n", InputEvent::Key(kKeyEnter)},
      {"\x1bOM", InputEvent::Key(kKeyEnter)},  // keypad Enter
      {"\t", InputEvent::Key(kKeyTab)},
      {"\x1b", InputEvent::Key(kKeyEscape)},
      {"\x1bOA", InputEvent::Extended(kUp)},
      {"\x1bOD", InputEvent::Extended(kLeft)},
      {"\x1b[6~", InputEvent::Extended(kPageDown)},
      {"\x1bOH", InputEvent::Extended(kHome)},
      {"\x1bOF", InputEvent::Extended(kEnd)},
      {"\x1b[2~", InputEvent::Extended(kInsert)},
      {"\x1b[3~", InputEvent::Extended(kDelete)},
      {"\x1bOP", InputEvent::Extended(kFunction)},    // F1
      {"\x1b[24~", InputEvent::Extended(kFunction)},  // F12
      {"\x1b[1;5A", InputEvent::Extended(kOther)},    // Ctrl-Up
      {"\x1b[4~", InputEvent::Extended(kEnd)},        // End on other terminals
      {"\x1b[H", InputEvent::Extended(kHome)},
      {"\x1b[57;3u", InputEvent::Extended(kOther)},  // unknown: skipped whole
      {"\xC3\xA9", InputEvent::Key(0x82)},           // e acute in CP437
      {"\xC2\xA3", InputEvent::Key(0x9C)},           // pound sign
      {"\xE2\x82\xACz", InputEvent::Key('z')},       // the euro has no code
      // Answers to the start-up question that came too late are no keys.
      {"\x1b]11;rgb:0000/0000/0000\x1b\\\x1b[?62;22cz", InputEvent::Key('z')},
      {"\x1b]11;rgb:0/0/0\az", InputEvent::Key('z')},
  };
  for (const auto& c : cases) {
    pty_.Type(c.bytes);
    EXPECT_EQ(Describe(terminal.ReadEvent(2000)), Describe(c.event))
        << testing::PrintToString(c.bytes);
  }

  pty_.Type("abc");
  ASSERT_TRUE(pty_.InputArrived());
  terminal.DiscardPendingInput();
  EXPECT_EQ(Describe(terminal.ReadEvent(20)), "nothing");
  pty_.Type("z");
  EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "key 122");
}

// Black is left to the terminal's own background only where the terminal
// says that background is dark; keys typed before its answer still count.
TEST_F(CursesTerminalTest, BlackIsPaintedUnlessTheTerminalIsDark) {
  const struct {
    const char* name;
    std::string reply;
    short black_shown;
  } cases[] = {
      {"dark", "x" + std::string(kDarkReply), kOwnBackground},
      {"light", "x\x1b]11;rgb:ffff/ffff/ffff\a\x1b[?1;2c", COLOR_BLACK},
      {"colours not told", "x\x1b[?1;2c", COLOR_BLACK},
      {"no answer", "x", COLOR_BLACK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pty pty;
    ASSERT_TRUE(pty.Open());
    pty.Resize(25, 80);
    pty.StartReading(c.reply);
    CursesTerminal terminal(pty.slave(), pty.slave(), "xterm-256color");
    Screen screen;
    screen.SetColours(14, 0);
    screen.Write("A");
    terminal.Present(screen);
    EXPECT_EQ(ShownAt(0, 0).bg, c.black_shown);
    EXPECT_EQ(ShownAt(0, 1).bg, c.black_shown);  // a blank
    EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "key 120");
  }
}

TEST_F(CursesTerminalTest, ClicksAreTranslatedToScreenCells) {
  CursesTerminal& terminal = Start(40, 100);
  terminal.Present(Screen());
  // SGR mouse reports: button;column;row from 1, M for press, m for
  // release. The 80 x 25 area spans rows 8-32 and columns 11-90.
  const struct {
    std::string report;
    std::string expected;
  } cases[] = {
      {"\x1b[<0;31;11M\x1b[<0;31;11m", "click 4,21"},
      {"\x1b[<0;11;8M\x1b[<0;11;8m", "click 1,1"},
      {"\x1b[<0;90;32M\x1b[<0;90;32m", "click 25,80"},
      {"\x1b[<0;10;8M\x1b[<0;10;8mz", "key 122"},    // left of the area
      {"\x1b[<0;91;20M\x1b[<0;91;20mz", "key 122"},  // right of it
      {"\x1b[<0;50;33M\x1b[<0;50;33mz", "key 122"},  // below it
      {"\x1b[<2;31;11M\x1b[<2;31;11mz", "key 122"},  // right button
      {"\x1b[<64;31;11Mz", "key 122"},               // wheel
  };
  for (const auto& c : cases) {
    pty_.Type(c.report);
    EXPECT_EQ(Describe(terminal.ReadEvent(2000)), c.expected)
        << testing::PrintToString(c.report);
  }
}

// A terminal sends a click's press when the button goes down and its
// release when it comes up, often while the program is busy. Throwing the
// release away unread would leave the button held in curses' eyes, and the
// next press would count for nothing. Both encodings a terminal may use:
// X10 (ESC [ M and three bytes from 32) and SGR (ESC [ < ... M or m).
std::string X10Report(int button, int row, int col) {
  return std::string("\x1b[M") + static_cast<char>(32 + button) +
         static_cast<char>(32 + col) + static_cast<char>(32 + row);
}
std::string SgrReport(bool press, int row, int col) {
  return "\x1b[<0;" + std::to_string(col) + ";" + std::to_string(row) +
         (press ? "M" : "m");
}

TEST_F(CursesTerminalTest, AClickAfterAPauseIsNeverLost) {
  struct Encoding {
    const char* term_type;
    std::string (*press)(int row, int col);
    std::string (*release)(int row, int col);
  };
  const Encoding encodings[] = {
      {"screen-256color", [](int r, int c) { return X10Report(0, r, c); },
       [](int r, int c) { return X10Report(3, r, c); }},
      {"xterm-256color", [](int r, int c) { return SgrReport(true, r, c); },
       [](int r, int c) { return SgrReport(false, r, c); }},
  };
  const struct {
    const char* name;
    bool one_write;        // press and release of a click in one write
    bool key_in_pause;     // a key typed while the program pauses
    bool discard_in_hold;  // the discard comes before the release arrives
  } scenarios[] = {
      {"press and release apart", false, false, false},
      {"press and release in one write", true, false, false},
      {"a key typed during the pause", false, true, false},
      {"the button still held at the discard", false, false, true},
  };
  // Other buttons' presses and releases, and wheel turns, alone in a
  // write: nothing, at once.
  const std::string others[] = {"\x1b[<2;31;11M",     "\x1b[<2;31;11m",
                                "\x1b[<64;31;11M",    "\x1b[<65;31;11M",
                                "\x1b[M\x22\x3f\x2b", "\x1b[M\x23\x3f\x2b",
                                "\x1b[M\x60\x3f\x2b"};
  // The 80 x 25 area spans rows 8-32 and columns 11-90 of a 40 x 100
  // terminal: terminal cell (11, 31) is screen cell (4, 21).
  for (const Encoding& encoding : encodings) {
    for (const auto& scenario : scenarios) {
      SCOPED_TRACE(std::string(encoding.term_type) + ", " + scenario.name);
      Pty pty;
      ASSERT_TRUE(pty.Open());
      pty.Resize(40, 100);
      pty.StartReading();
      CursesTerminal terminal(pty.slave(), pty.slave(), encoding.term_type);
      terminal.Present(Screen());
      for (int click = 0; click < 3; ++click) {
        const int row = 11 + click;
        const std::string press = encoding.press(row, 31);
        const std::string release = encoding.release(row, 31);
        // The click that answers a prompt.
        pty.Type(scenario.one_write ? press + release : press);
        EXPECT_EQ(Describe(terminal.ReadEvent(2000)),
                  "click " + std::to_string(row - 7) + ",21");
        // The program pauses; the release and maybe a key arrive meanwhile,
        // or only after the discard at the next read.
        if (scenario.discard_in_hold) {
          terminal.DiscardPendingInput();
          if (!scenario.one_write) pty.Type(release);
        } else {
          if (!scenario.one_write) pty.Type(release);
          if (scenario.key_in_pause) pty.Type("q");
          if (!scenario.one_write) {
            ASSERT_TRUE(pty.InputArrived());
          }
          terminal.DiscardPendingInput();
        }
        // Nothing typed during the pause acts afterwards.
        EXPECT_EQ(Describe(terminal.ReadEvent(20)), "nothing");
      }
      for (const std::string& other : others) {
        if ((other[2] == '<') != (encoding.press(1, 1)[2] == '<')) continue;
        pty.Type(other);
        ASSERT_TRUE(pty.InputArrived());
        EXPECT_EQ(Describe(terminal.ReadEvent(20)), "nothing")
            << testing::PrintToString(other);
      }
      // The next click, too, is reported at its cell.
      pty.Type(encoding.press(20, 40));
      EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "click 13,30");
      pty.Type(encoding.release(20, 40) + "z");
      EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "key 122");
      // Two clicks read at once count twice, in the order they came.
      pty.Type(encoding.press(21, 40) + encoding.release(21, 40) +
               encoding.press(22, 41) + encoding.release(22, 41));
      EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "click 14,30");
      EXPECT_EQ(Describe(terminal.ReadEvent(2000)), "click 15,31");
    }
  }
}

TEST_F(CursesTerminalTest, SmallTerminalAsksToGrowAndWaitsUntilItDoes) {
  CursesTerminal& terminal = Start(24, 79);
  EXPECT_TRUE(pty_.WaitForOutput("\x1b[8;25;80t"));

  bool notice_seen = false;
  std::thread player([&] {
    notice_seen = pty_.WaitForOutput("This one is 79 x 24.");
    pty_.Type("q");  // typed while the notice is up: dropped
    std::this_thread::sleep_for(50ms);
    pty_.Resize(40, 100);
    kill(getpid(), SIGWINCH);
  });
  Screen screen;
  screen.Write("X");
  terminal.Present(screen);  // returns once the terminal is large enough
  player.join();

  EXPECT_TRUE(notice_seen);
  EXPECT_EQ(ShownAt(7, 10).ch, L'X');
  EXPECT_EQ(Describe(terminal.ReadEvent(50)), "nothing");
}

// How the program ends: a termination signal unwinds it (exit code 128 +
// signal); a fatal one kills it (exit code 0 here).
struct Ending {
  int signal_number;
  int exit_code;
};

class CursesTerminalEndingTest : public CursesTerminalTest,
                                 public testing::WithParamInterface<Ending> {};

[[noreturn]] void RunUntilEnded(int tty) {
  InstallTerminationHandlers();
  try {
    CursesTerminal terminal(tty, tty, "xterm-256color");
    Screen screen;
    screen.SetCursorVisible(false);
    terminal.Present(screen);
    terminal.SetTitle("ready");
    terminal.ReadEvent(-1);
  } catch (const Terminated& terminated) {
    _exit(128 + terminated.signal_number);
  } catch (...) {
  }
  _exit(1);
}

TEST_P(CursesTerminalEndingTest, EveryEndingRestoresTheTerminal) {
  pty_.Resize(40, 100);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) RunUntilEnded(pty_.slave());
  pty_.StartReading();
  const bool ready = pty_.WaitForOutput("\x1b]2;ready\a");
  // A file-size limit never ends the program: only the signal after it.
  kill(child, ready ? SIGXFSZ : SIGKILL);
  kill(child, ready ? GetParam().signal_number : SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(ready);

  if (GetParam().exit_code != 0) {
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exit_code);
  } else {
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam().signal_number);
  }
  const std::string output = pty_.TakeOutput();
  const std::string ending = output.substr(output.find("\x1b]2;ready\a"));
  for (std::string_view sequence : {
           "\x1b[?1006;1000l",  // mouse reporting off
           "\x1b[?25h",         // cursor visible
           "\x1b[?1049l",       // back to the main screen
           "\x1b[23;0t",        // the title before the program's
       }) {
    EXPECT_NE(ending.find(sequence), std::string::npos)
        << testing::PrintToString(std::string(sequence));
  }
  termios modes;
  ASSERT_EQ(tcgetattr(pty_.slave(), &modes), 0);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  EXPECT_EQ(modes.c_cc[VINTR], 3);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, CursesTerminalEndingTest,
    testing::Values(
        Ending{SIGTERM, 128 + SIGTERM}, Ending{SIGHUP, 128 + SIGHUP},
        Ending{SIGINT, 128 + SIGINT}, Ending{SIGQUIT, 128 + SIGQUIT},
        Ending{SIGUSR1, 128 + SIGUSR1}, Ending{SIGUSR2, 128 + SIGUSR2},
        Ending{SIGALRM, 128 + SIGALRM}, Ending{SIGXCPU, 128 + SIGXCPU},
        Ending{SIGPIPE, 128 + SIGPIPE}, Ending{SIGVTALRM, 128 + SIGVTALRM},
        Ending{SIGRTMIN, 128 + SIGRTMIN}, Ending{SIGABRT, 0}, Ending{SIGILL, 0},
        Ending{SIGSYS, 0}));

// Leak checks are off for the object's life (under AddressSanitizer).
struct LeakChecksOff {
#if defined(__SANITIZE_ADDRESS__)
  LeakChecksOff() { __lsan_disable(); }
  ~LeakChecksOff() { __lsan_enable(); }
#endif
};

// A terminal type that cannot place the cursor, or one curses does not
// know, is refused with a message that names it.
TEST_F(CursesTerminalTest, TerminalsThatCannotShowTheGameAreRefusedByName) {
  pty_.Resize(40, 100);
  const char* saved_term = getenv("TERM");
  const std::string saved = saved_term != nullptr ? saved_term : "";
  struct Case {
    const char* type;  // nullptr: TERM unset and no type given
    const char* message;
  };
  for (const Case& c : {Case{"dumb", "'dumb' cannot move its cursor"},
                        Case{"no-such-term", "terminal type 'no-such-term'"},
                        Case{nullptr, "TERM is not set"}}) {
    if (c.type == nullptr) unsetenv("TERM");
    std::string message;
    // curses keeps a block it made for a terminal type it could not set up
    // (the program ends right after); the leak check is not this test's.
    [[maybe_unused]] const LeakChecksOff curses_keeps_a_block;
    try {
      CursesTerminal terminal(pty_.slave(), pty_.slave(),
                              c.type != nullptr ? c.type : "");
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(c.message), std::string::npos)
        << (c.type != nullptr ? c.type : "unset") << ": " << message;
  }
  if (saved_term != nullptr) setenv("TERM", saved.c_str(), 1);
  termios modes;
  ASSERT_EQ(tcgetattr(pty_.slave(), &modes), 0);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

// Programs started while the game runs hold none of its descriptors: only
// their standard streams (on /dev/null) and what they open themselves.
TEST_F(CursesTerminalTest, StartedProgramsHoldNothingOfTheTerminal) {
  namespace fs = std::filesystem;
  // Whatever this test process was itself given to pass on (by whoever
  // started it) is not the program's doing.
  std::set<std::string> inherited;
  for (const fs::directory_entry& entry :
       fs::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    const int flags = fcntl(fd, F_GETFD);
    std::error_code error;
    const fs::path target = fs::read_symlink(entry.path(), error);
    if (fd > 2 && flags >= 0 && (flags & FD_CLOEXEC) == 0 && !error) {
      inherited.insert(target.string());
    }
  }
  Start();
  std::string dir = (fs::temp_directory_path() / "fds_test.XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string listing = dir + "/fds";
  // Lists where each of its descriptors points.
  const std::string script = dir + "/xdg-open";
  std::ofstream(script) << "#!/bin/sh\n"
                           "for fd in /proc/$$/fd/*; do readlink \"$fd\"; "
                           "done > '"
                        << listing << ".tmp'\nmv '" << listing << ".tmp' '"
                        << listing << "'\n";
  chmod(script.c_str(), 0755);
  const char* saved_path = getenv("PATH");
  const std::string path = saved_path != nullptr ? saved_path : "";
  setenv("PATH", (dir + ":/usr/bin:/bin").c_str(), 1);

  const std::string slave = ttyname(pty_.slave());
  const auto read_listing = [&] {
    for (int i = 0; i < 500 && !fs::exists(listing); ++i) {
      std::this_thread::sleep_for(10ms);
    }
    std::ifstream in(listing);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(listing);
    return text.str();
  };
  ASSERT_TRUE(RunHiddenAndWait(script));
  const std::string waited_for = read_listing();
  ASSERT_TRUE(OpenAddress("https://example.test/"));
  const std::string opened = read_listing();
  setenv("PATH", path.c_str(), 1);
  fs::remove_all(dir);

  // Besides /dev/null, the shell holds only its script and its output.
  for (const std::string& fds : {waited_for, opened}) {
    std::istringstream lines(fds);
    int streams = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line == "/dev/null") {
        ++streams;
      } else {
        EXPECT_TRUE(line == script || line == listing + ".tmp" ||
                    inherited.contains(line))
            << line << " (the terminal is " << slave << ")";
      }
    }
    EXPECT_GE(streams, 3) << fds;
  }
}

}  // namespace
}  // namespace platform
