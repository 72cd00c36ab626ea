// A terminal for tests: input comes from a script, one step per blocking
// read, and every presented screen is kept. Discarding pending input never
// eats the script. A read with the script used up throws ScriptExhausted, so
// a test fails at once instead of hanging.
#ifndef PLATFORM_SCRIPTED_TERMINAL_H_
#define PLATFORM_SCRIPTED_TERMINAL_H_

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/terminal.h"

namespace platform {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedTerminal : public Terminal {
 public:
  // With a virtual clock, a scripted time-out advances it by the read's wait.
  explicit ScriptedTerminal(VirtualClock* clock = nullptr) : clock_(clock) {}

  // Script building; each call adds steps and returns *this.
  ScriptedTerminal& Key(uint8_t ch);
  ScriptedTerminal& Keys(std::string_view text);  // one step per character
  ScriptedTerminal& Enter() { return Key(kKeyEnter); }
  ScriptedTerminal& Escape() { return Key(kKeyEscape); }
  ScriptedTerminal& Extended(ExtendedKey key);
  ScriptedTerminal& Click(int row, int col);
  // The next read waits until its time-out; a read without one is an error.
  ScriptedTerminal& TimeOut();

  void Present(const Screen& screen) override;
  std::optional<InputEvent> ReadEvent(int timeout_ms) override;
  void DiscardPendingInput() override { ++discards_; }
  void SetTitle(std::string_view title) override {
    title_ = std::string(title);
  }
  void Beep() override { ++beeps_; }

  // Calls `hook` with every screen presented from now on (none when null),
  // so that a test can tell another process what the program shows.
  void OnPresent(std::function<void(const Screen&)> hook) {
    on_present_ = std::move(hook);
  }

  // The screen as last presented.
  const Screen& screen() const { return presented_; }
  // The screen as it was presented when each read began, in order.
  const std::vector<Screen>& screens_at_reads() const { return at_reads_; }
  int presents() const { return presents_; }
  size_t steps_left() const { return script_.size(); }
  const std::string& title() const { return title_; }
  int discards() const { return discards_; }
  int beeps() const { return beeps_; }

 private:
  struct Step {
    bool time_out = false;
    InputEvent event;
  };

  VirtualClock* clock_;
  std::deque<Step> script_;
  Screen presented_;
  std::vector<Screen> at_reads_;
  std::string title_;
  std::function<void(const Screen&)> on_present_;
  int presents_ = 0;
  int discards_ = 0;
  int beeps_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_SCRIPTED_TERMINAL_H_
