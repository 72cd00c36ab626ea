// Starting other programs: never through a shell, arguments passed as argv.
#ifndef PLATFORM_PROCESS_H_
#define PLATFORM_PROCESS_H_

#include <string>

namespace platform {

// Opens an address with the desktop's opener (xdg-open; open on macOS),
// found in the absolute folders of $PATH, detached, the address as its one
// argument. Returns false when no opener could be started.
bool OpenAddress(const std::string& address);

// Starts a program by its full path with no arguments and its standard
// streams on /dev/null, and waits for it to end. Returns false when it could
// not be started. A termination signal ends the wait at once: Terminated is
// thrown and the program is left to finish on its own.
bool RunHiddenAndWait(const std::string& path);

}  // namespace platform

#endif  // PLATFORM_PROCESS_H_
