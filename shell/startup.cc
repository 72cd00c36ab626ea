#include "shell/startup.h"
namespace shell {
void StartUp(Shell&) {}
}
