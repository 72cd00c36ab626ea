#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "lock_test.XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string LockFile(const std::string& sanitized) const {
    return dir_ + "/morvane-" + sanitized + "-" + std::to_string(getuid()) +
           ".lock";
  }

  std::string dir_;
};

// A child process that takes the lock and holds it until killed.
class LockHolder {
 public:
  LockHolder(const std::string& folder, const std::string& title) {
    int ready[2];
    int hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(hold[1]);
      InstanceLock lock(folder);
      char taken = lock.AlreadyRunning(title) ? 'n' : 'y';
      if (write(ready[1], &taken, 1) != 1) _exit(1);
      char ignored;
      while (read(hold[0], &ignored, 1) < 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    hold_fd_ = hold[1];
    char taken = 0;
    took_lock_ = pid_ > 0 && read(ready[0], &taken, 1) == 1 && taken == 'y';
    close(ready[0]);
  }
  ~LockHolder() { Kill(); }

  bool took_lock() const { return took_lock_; }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(hold_fd_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int hold_fd_ = -1;
  bool took_lock_ = false;
};

TEST_F(InstanceLockTest, AnotherProcessHoldsTheLockUntilItDies) {
  LockHolder holder(dir_, "Tobrek 1.0");
  ASSERT_TRUE(holder.took_lock());

  InstanceLock lock(dir_);
  EXPECT_TRUE(lock.AlreadyRunning("Tobrek 1.0"));
  EXPECT_FALSE(InstanceLock(dir_).AlreadyRunning("Quelpad 1.0"));

  holder.Kill();  // no clean exit: the system drops the lock
  EXPECT_FALSE(lock.AlreadyRunning("Tobrek 1.0"));
  EXPECT_TRUE(InstanceLock(dir_).AlreadyRunning("Tobrek 1.0"));
}

TEST_F(InstanceLockTest, TheLockIsHeldForTheObjectsLife) {
  {
    InstanceLock first(dir_);
    ASSERT_FALSE(first.AlreadyRunning("Dunze"));
    EXPECT_TRUE(InstanceLock(dir_).AlreadyRunning("Dunze"));
  }
  EXPECT_FALSE(InstanceLock(dir_).AlreadyRunning("Dunze"));
}

TEST_F(InstanceLockTest, TitlesBecomeSafeFileNamesInTheFolder) {
  InstanceLock lock(dir_ + "/");
  ASSERT_FALSE(lock.AlreadyRunning("../x y/Z9"));
  EXPECT_TRUE(fs::is_regular_file(LockFile("___x_y_Z9")));
}

TEST_F(InstanceLockTest, AnUnusableFolderCountsAsFree) {
  EXPECT_FALSE(InstanceLock(dir_ + "/missing").AlreadyRunning("Mulvex"));
}

TEST_F(InstanceLockTest, DefaultFolderIsTheRuntimeFolderWhenItExists) {
  std::optional<std::string> saved;
  if (const char* runtime = getenv("XDG_RUNTIME_DIR")) saved = runtime;
  std::string title = "lock_test_" + std::to_string(getpid());
  std::string in_tmp =
      "/tmp/morvane-" + title + "-" + std::to_string(getuid()) + ".lock";

  setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  {
    InstanceLock lock;
    ASSERT_FALSE(lock.AlreadyRunning(title));
    EXPECT_TRUE(fs::exists(LockFile(title)));
    EXPECT_FALSE(fs::exists(in_tmp));
  }
  std::string not_a_folder = dir_ + "/plain-file";
  std::ofstream(not_a_folder) << "x";
  setenv("XDG_RUNTIME_DIR", not_a_folder.c_str(), 1);
  {
    InstanceLock lock;
    ASSERT_FALSE(lock.AlreadyRunning(title));
    EXPECT_TRUE(fs::exists(in_tmp));
  }
  fs::remove(in_tmp);

  if (saved) {
    setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
}  // namespace platform
