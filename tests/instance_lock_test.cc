/*
 * Tests InstanceLock, which takes a per-user lock file named after a program title inside a folder
 * and answers through AlreadyRunning whether someone else holds it. LockHolder forks a child that
 * takes the lock and keeps it, so the tests can see the lock across processes, its release when
 * the holder is killed or its object dies, and how titles are turned into file names. Other tests
 * give folders that are missing, writable by others or symlinks, and expect the lock to count as
 * free with a reason in problem(). The last test sets the environment through ScopedEnv to check
 * how the default folder is chosen.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so the same string becomes the path of the folder it
    // made.
    std::string pattern = (fs::temp_directory_path() / "lock_test.XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir_, ignored);
  }

  std::string LockFile(const std::string& sanitized) const {
    // This is the lock file name the code under test is expected to make: prefix, cleaned title,
    // then the real user id.
    return dir_ + "/morvane-" + sanitized + "-" + std::to_string(getuid()) +
           ".lock";
  }

  std::string dir_;
};

// A child process that takes the lock and holds it until killed.
class LockHolder {
 public:
  // Two pipes set the order. The child reports over ready whether it took the lock, then blocks on
  // hold, which never carries data. Its read returns once every write end of hold is closed.
  LockHolder(const std::string& folder, const std::string& title) {
    int ready[2];
    int hold[2];
    // If a pipe cannot be made, pid_ stays -1, took_lock() is false and Kill does nothing.
    if (pipe(ready) != 0 || pipe(hold) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(hold[1]);
      InstanceLock lock(folder);
      char taken = lock.AlreadyRunning(title) ? 'n' : 'y';
      // The parent's read of ready blocks until this byte comes, so the constructor returns only
      // once the lock question is settled.
      if (write(ready[1], &taken, 1) != 1) _exit(1);
      char ignored;
      // The read is repeated only while it fails. End of file or data lets the child exit.
      while (read(hold[0], &ignored, 1) < 0) {
      }
      _exit(0);
    }
    close(ready[1]);
    // The child's read can see end of file only if the parent also drops its read end of ready and
    // keeps hold[1] as its sole write end.
    close(hold[0]);
    hold_fd_ = hold[1];
    char taken = 0;
    // This is false if fork failed, if the child died before answering, or if the child found the
    // lock already held.
    took_lock_ = pid_ > 0 && read(ready[0], &taken, 1) == 1 && taken == 'y';
    close(ready[0]);
  }
  ~LockHolder() { Kill(); }

  bool took_lock() const { return took_lock_; }

  void Kill() {
    if (pid_ <= 0) return;
    // SIGKILL allows no clean exit, so any release seen afterwards comes from the system. waitpid
    // makes sure the child is gone before the test checks.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    close(hold_fd_);
    // Setting -1 makes a second call, such as the destructor's, do nothing.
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
  // A different title gives a different lock file, which is free.
  EXPECT_FALSE(InstanceLock(dir_).AlreadyRunning("Quelpad 1.0"));

  holder.Kill();  // no clean exit: the system drops the lock
  // Once the child is gone, the existing object takes the lock itself, so a fresh object finds it
  // held.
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
  // Each '.', '/' and space becomes an underscore, and letters and digits stay: "../x y/Z9" gives
  // "___x_y_Z9".
  ASSERT_FALSE(lock.AlreadyRunning("../x y/Z9"));
  EXPECT_TRUE(fs::is_regular_file(LockFile("___x_y_Z9")));
}

TEST_F(InstanceLockTest, AFolderOthersCouldPlantCountsAsFreeAndSaysWhy) {
  fs::create_directory(dir_ + "/open");
  // The chmod follows the create so that the umask cannot strip the group and other write bits.
  chmod((dir_ + "/open").c_str(), 0777);
  fs::create_directory(dir_ + "/group");
  chmod((dir_ + "/group").c_str(), 0770);
  fs::create_directory_symlink(dir_, dir_ + "/link");
  struct Case {
    std::string folder;
    const char* problem;
  };
  std::vector<Case> cases = {
      {dir_ + "/missing", "No such file"},
      {dir_ + "/open", "may be written by other users"},
      {dir_ + "/group", "may be written by other users"},
      {dir_ + "/link", "is not a folder"},
      {dir_, ""},
  };
  // Only the superuser can give a folder to someone else.
  if (getuid() == 0) {
    fs::create_directory(dir_ + "/theirs");
    ASSERT_EQ(chown((dir_ + "/theirs").c_str(), 4242, 4242), 0);
    cases.push_back({dir_ + "/theirs", "belongs to another user"});
  }
  for (const Case& c : cases) {
    InstanceLock lock(c.folder);
    EXPECT_FALSE(lock.AlreadyRunning("Mulvex")) << c.folder;
    EXPECT_NE(lock.problem().find(c.problem), std::string::npos)
        << c.folder << ": " << lock.problem();
    // find of an empty text always matches. This check is what requires the good folder to report
    // no problem and each bad one to report some.
    EXPECT_EQ(lock.problem().empty(), *c.problem == '\0') << c.folder;
  }
  // Nothing was made through the link or in the open folders.
  for (const char* open : {"/open", "/group"}) {
    // A lock file here would mean the folder was used before it was refused.
    EXPECT_FALSE(fs::exists(dir_ + open + "/morvane-Mulvex-" +
                            std::to_string(getuid()) + ".lock"))
        << open;
  }
}

// Sets an environment variable for the object's life.
class ScopedEnv {
 public:
  // The old value is saved so the destructor can restore it, or unset the variable if it was
  // absent. Later tests then see the environment unchanged.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) saved_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object. Here every name is a string
  // literal.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(InstanceLockTest, DefaultFolderIsTheRuntimeFolderElseAPrivateOne) {
  const std::string title = "lock_test";
  const std::string uid = std::to_string(getuid());
  const std::string tmp = dir_ + "/tmp";
  fs::create_directory(tmp);
  // TMPDIR points into the test folder so that the private fallback folder is made there.
  ScopedEnv tmpdir("TMPDIR", tmp);
  const std::string private_folder = tmp + "/morvane-" + uid;
  const std::string in_private =
      private_folder + "/morvane-" + title + "-" + uid + ".lock";
  {
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir_);
    InstanceLock lock;
    ASSERT_FALSE(lock.AlreadyRunning(title));
    EXPECT_TRUE(fs::exists(LockFile(title)));
    // With a usable runtime folder the lock goes straight into it, and no private folder is made.
    EXPECT_FALSE(fs::exists(private_folder));
  }
  // A runtime folder that is not a folder, or that others may write to, is
  // passed over for a folder of the user's own, made as only he may use it.
  std::string not_a_folder = dir_ + "/plain-file";
  std::ofstream(not_a_folder) << "x";
  fs::create_directory(dir_ + "/shared");
  // The mode 01777 makes the folder writable by everyone (with the sticky bit set), which is
  // enough to pass it over.
  chmod((dir_ + "/shared").c_str(), 01777);
  for (const std::string& runtime : {not_a_folder, dir_ + "/shared"}) {
    ScopedEnv runtime_env("XDG_RUNTIME_DIR", runtime);
    InstanceLock lock;
    ASSERT_FALSE(lock.AlreadyRunning(title)) << runtime;
    EXPECT_EQ(lock.problem(), "");
    EXPECT_TRUE(fs::exists(in_private));
    struct stat st {};
    ASSERT_EQ(lstat(private_folder.c_str(), &st), 0);
    // The private folder must be made with mode 0700 even when it is made during the run.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  // Planted by someone else before the user's first run: the lock is not
  // taken there, and the player is told.
  fs::remove_all(private_folder);
  fs::create_directory(private_folder);
  chmod(private_folder.c_str(), 0777);
  // An empty XDG_RUNTIME_DIR sends the lock to the private folder. That folder was made 0777
  // beforehand, so it is refused and named in problem().
  ScopedEnv no_runtime("XDG_RUNTIME_DIR", "");
  InstanceLock lock;
  EXPECT_FALSE(lock.AlreadyRunning(title));
  EXPECT_NE(lock.problem().find(private_folder), std::string::npos);
  EXPECT_FALSE(fs::exists(in_private));
}

}  // namespace
}  // namespace platform
