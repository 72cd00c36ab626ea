// Placeholder until the lock lands.
#include "platform/instance_lock.h"
namespace platform {
InstanceLock::InstanceLock(std::string lock_folder) : folder_(std::move(lock_folder)) {}
InstanceLock::~InstanceLock() = default;
bool InstanceLock::AlreadyRunning(std::string_view) { return false; }
}  // namespace platform
