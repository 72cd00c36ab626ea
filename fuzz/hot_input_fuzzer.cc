// Feeds arbitrary keys and clicks to the input routine in every hot-spot set.
#include "fuzz/fuzz_platform.h"
#include "shell/hot_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  fuzzing::FuzzPlatform fuzz;
  shell::Shell shell(shell::ParamsFor(shell::ProgramId::kTobrek),
                     fuzz.platform);
  fuzzing::ScriptEvents(fuzz.terminal, data + 4, size - 4);
  static constexpr int kModes[] = {0, 1, 2, 3, 4, 9, 10, 14};
  const std::string instant_keys = data[3] % 2 ? "HSQ0" : "";
  try {
    for (;;) {
      shell.hot_spot_mode = kModes[data[0] % 8];
      shell.screen_text = std::string(data[1] % 90, 'x');
      shell::GetHotInput(shell, data[2] % 12, 15, 0, data[2] % 27, data[1] % 83,
                         data[3] & 4, instant_keys);
    }
  } catch (const platform::ScriptExhausted&) {
  }
  return 0;
}
