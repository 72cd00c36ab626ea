// Placeholder until the process layer lands.
#include "platform/process.h"
namespace platform {
bool OpenAddress(const std::string&) { return false; }
bool RunHiddenAndWait(const std::string&) { return false; }
}  // namespace platform
