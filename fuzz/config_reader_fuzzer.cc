// Feeds arbitrary bytes to the configuration reader of every program.
#include <cstdio>
#include <fstream>

#include "fuzz/fuzz_platform.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzPlatform fuzz;
  const shell::ProgramParams& params =
      shell::AllPrograms()[size % shell::AllPrograms().size()];
  // A fresh file each time: truncating one in place makes the disk flush.
  const std::string path =
      fuzzing::ScratchFolder() + std::string(params.config_file);
  std::remove(path.c_str());
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data),
              static_cast<std::streamsize>(size));
  }
  fuzz.platform.data_folder = fuzzing::ScratchFolder();
  shell::Shell shell(params, fuzz.platform);
  shell::ReadConfigFile(shell);
  shell::BuildMonthLengths(shell);
  shell::NumericValue(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
