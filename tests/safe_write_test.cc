#include "platform/safe_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "tests/support/shell_fixture.h"

namespace platform {
namespace {

using testing_support::TempFolder;

// Bytes that differ from one image to the next at every position.
std::string Image(size_t size, int seed) {
  std::string bytes(size, '\0');
  uint32_t x = 2463534242u + static_cast<uint32_t>(seed);
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

std::set<std::string> Names(const TempFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

int Mode(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : -1;
}

class SafeWriteTest : public ::testing::Test {
 protected:
  // A new file is made as the umask says; a replaced one keeps its mode.
  SafeWriteTest() : umask_(umask(027)) {}
  ~SafeWriteTest() override {
    umask(umask_);
    FailNthFileOperation(0);
  }

  const mode_t umask_;

  TempFolder folder_;
};

// Makes every counted step of a write fail in turn: the write reports it
// with its cause, the target keeps its old image (or, had the failing step
// come after the rename, holds the whole new one) and no temporary file is
// left.
TEST_F(SafeWriteTest, EveryFailingStepLeavesAWholeFile) {
  struct Case {
    const char* what;
    bool copy;           // CopyFileSafely from SOURCE, else ReplaceFileContents
    bool target_exists;  // else the target is missing beforehand
    std::string image;
  };
  const Case cases[] = {
      {"replace", false, true, "new contents\r\n"},
      {"replace with nothing", false, true, ""},
      {"replace a missing file", false, false, "first\r\n"},
      {"copy 1 MB", true, true, Image(1 << 20, 2)},
      {"copy over a missing file", true, false, Image(5000, 3)},
      {"copy an empty file", true, true, ""},
  };
  const std::string old_image = Image(3000, 1);
  const std::string target = folder_.path() + "TARGET.USR";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(target);
    const std::string source = folder_.Write("SOURCE.BKP", c.image);
    auto reset = [&] {
      if (c.target_exists) {
        folder_.Write("TARGET.USR", old_image);
        chmod(target.c_str(), 0604);
      } else {
        std::filesystem::remove(target);
      }
    };
    auto run = [&] {
      return c.copy ? CopyFileSafely(source, target)
                    : ReplaceFileContents(target, c.image);
    };
    const std::set<std::string> names_before = {"SOURCE.BKP", "TARGET.USR"};

    reset();
    FailNthFileOperation(0);
    ASSERT_TRUE(run());
    const int steps = FileOperationsCounted();
    EXPECT_GE(steps, 2);
    EXPECT_EQ(folder_.Read("TARGET.USR"), c.image);
    EXPECT_EQ(Mode(target), c.target_exists ? 0604 : 0640);
    EXPECT_EQ(Names(folder_), names_before);

    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE("failing step " + std::to_string(n));
      reset();
      FailNthFileOperation(n);
      const WriteResult result = run();
      EXPECT_FALSE(result);
      EXPECT_EQ(result.problem,
                "TARGET.USR cannot be written: Input/output error.");
      if (FileExists(target)) {
        const std::string now = folder_.Read("TARGET.USR");
        EXPECT_TRUE(c.target_exists ? now == old_image || now == c.image
                                    : now == c.image);
      }
      std::set<std::string> expected = names_before;
      if (!FileExists(target)) expected.erase("TARGET.USR");
      EXPECT_EQ(Names(folder_), expected);
    }
    EXPECT_EQ(folder_.Read("SOURCE.BKP"), c.image);
  }
}

TEST_F(SafeWriteTest, CopyOfWhatCannotBeReadChangesNothing) {
  folder_.Write("TARGET.USR", "kept");
  std::filesystem::create_directory(folder_.path() + "SUB");
  for (const std::string& source : {folder_.path() + "MISSING.BKP",
                                    folder_.path() + "SUB", std::string()}) {
    FailNthFileOperation(0);
    EXPECT_FALSE(CopyFileSafely(source, folder_.path() + "TARGET.USR"));
    EXPECT_EQ(FileOperationsCounted(), 0);
  }
  EXPECT_EQ(folder_.Read("TARGET.USR"), "kept");
  EXPECT_FALSE(CopyFileSafely(folder_.path() + "TARGET.USR",
                              folder_.path() + "NO-SUCH-FOLDER/TARGET.USR"));
  EXPECT_EQ(Names(folder_), (std::set<std::string>{"SUB", "TARGET.USR"}));
}

TEST_F(SafeWriteTest, RemoveFile) {
  const std::string path = folder_.Write("Temp.HLP", "help");
  EXPECT_TRUE(RemoveFile(folder_.path() + "MISSING"));
  FailNthFileOperation(1);
  EXPECT_EQ(RemoveFile(path).problem,
            "Temp.HLP cannot be deleted: Input/output error.");
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(RemoveFile(path));
  EXPECT_FALSE(FileExists(path));
}

// Returns what `problem` gives when run by a user without the superuser's
// rights over files: here, or when the tests run as root, in a child process
// that has become "nobody".
std::string AsPlainUser(const std::function<std::string()>& problem) {
  if (geteuid() != 0) return problem();
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "(no pipe)";
  const int status = testing_support::StatusOfChild([&] {
    close(pipe_fds[0]);
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return 2;
    const std::string text = problem();
    return write(pipe_fds[1], text.data(), text.size()) ==
                   static_cast<ssize_t>(text.size())
               ? 0
               : 3;
  });
  close(pipe_fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) {
    text.append(buf, n);
  }
  close(pipe_fds[0]);
  return status == 0 ? text
                     : "(child ended with " + std::to_string(status) + ")";
}

// A change, or a read, that the system refuses is told with the file's name
// (or the folder's, where the file could not be made) and the system's own
// words for the cause, and changes nothing.
TEST_F(SafeWriteTest, FailuresNameTheFileAndTheCause) {
  const std::string target = folder_.path() + "TARGET.USR";
  const std::string source = folder_.path() + "SOURCE.BKP";
  const std::string lock = folder_.path() + "TARGET.LCK";
  // A file in /proc that opens as a plain one but fails every read.
  const std::string failing_read = "/proc/self/mem";
  const std::string folder_name =
      BaseName(folder_.path().substr(0, folder_.path().size() - 1));
  VirtualClock clock;
  auto written = [](const WriteResult& result) { return result.problem; };
  struct Case {
    const char* what;
    std::function<void()> make;  // the state of the folder
    std::function<std::string()> problem;
    std::string expected;
    bool as_plain_user = false;  // the superuser reads and writes anything
  };
  const Case cases[] = {
      {"a read-only target", [&] { chmod(target.c_str(), 0444); },
       [&] { return written(ReplaceFileContents(target, "new")); },
       "TARGET.USR cannot be written: Permission denied."},
      {"a folder at the target",
       [&] {
         std::filesystem::remove(target);
         std::filesystem::create_directory(target);
       },
       [&] { return written(CopyFileSafely(source, target)); },
       "TARGET.USR is a folder, not a plain file."},
      {"a missing folder", [] {},
       [&] {
         return written(
             ReplaceFileContents(folder_.path() + "GONE/TARGET.USR", "new"));
       },
       "TARGET.USR cannot be written: No such file or directory."},
      {"a missing source", [&] { std::filesystem::remove(source); },
       [&] { return written(CopyFileSafely(source, target)); },
       "SOURCE.BKP cannot be read: No such file or directory."},
      {"a folder to delete",
       [&] {
         std::filesystem::remove(target);
         std::filesystem::create_directory(target);
       },
       [&] { return written(RemoveFile(target)); },
       "TARGET.USR is a folder, not a plain file."},
      {"a file the user may not read",
       [&] {
         chmod(folder_.path().c_str(), 0755);
         chmod(target.c_str(), 0);
       },
       [&] { return UnreadableFileProblem(target, 100); },
       "TARGET.USR cannot be opened: Permission denied.", true},
      {"a source the user may not read",
       [&] {
         chmod(folder_.path().c_str(), 0755);
         chmod(source.c_str(), 0);
       },
       [&] { return written(CopyFileSafely(source, target)); },
       "SOURCE.BKP cannot be opened: Permission denied.", true},
      {"a file whose read fails", [] {},
       [&] { return UnreadableFileProblem(failing_read, 100); },
       "mem cannot be read: Input/output error."},
      {"a source whose read fails", [] {},
       [&] { return written(CopyFileSafely(failing_read, target)); },
       "mem cannot be read: Input/output error."},
      {"a lock file that may not be opened",
       [&] {
         chmod(folder_.path().c_str(), 0755);
         folder_.Write("TARGET.LCK", "");
         chmod(lock.c_str(), 0);
       },
       [&] { return UpdateLock(lock, clock).problem(); },
       "TARGET.LCK could not be opened: Permission denied.", true},
      {"a lock in a folder the user may not write",
       [&] { chmod(folder_.path().c_str(), 0555); },
       [&] { return UpdateLock(lock, clock).problem(); },
       "The folder " + folder_name + " cannot be written: Permission denied.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chmod(folder_.path().c_str(), 0700);
    std::filesystem::remove_all(target);
    std::filesystem::remove(lock);
    folder_.Write("TARGET.USR", "old");
    folder_.Write("SOURCE.BKP", "copy");
    c.make();
    const std::set<std::string> before = Names(folder_);
    EXPECT_EQ(c.as_plain_user ? AsPlainUser(c.problem) : c.problem(),
              c.expected);
    chmod(folder_.path().c_str(), 0700);
    EXPECT_EQ(Names(folder_), before);
    if (FileExists(target)) {
      chmod(target.c_str(), 0600);
      EXPECT_EQ(folder_.Read("TARGET.USR"), "old");
    }
  }

  // Where a user may not write the folder, no file in it is written (the
  // superuser writes anywhere).
  if (geteuid() != 0) {
    std::filesystem::remove_all(target);
    folder_.Write("TARGET.USR", "old");
    chmod(folder_.path().c_str(), 0555);
    EXPECT_EQ(ReplaceFileContents(target, "new").problem,
              "TARGET.USR cannot be written: Permission denied.");
    chmod(folder_.path().c_str(), 0755);
    EXPECT_EQ(folder_.Read("TARGET.USR"), "old");
  }
}

// A write beyond the size the system allows (as on a full disk) fails with
// the system's words for it; the file keeps its old image whole and no
// temporary file is left.
TEST_F(SafeWriteTest, AFileSizeLimitIsToldAndLosesNothing) {
  const std::string old_image = Image(3000, 1);
  const std::string target = folder_.Write("TARGET.USR", old_image);
  const std::string source = folder_.Write("SOURCE.BKP", Image(9000, 2));
  auto replace_and_copy = [&] {
    for (const WriteResult& result :
         {ReplaceFileContents(target, Image(6000, 3)),
          CopyFileSafely(source, target)}) {
      EXPECT_EQ(result.problem,
                "TARGET.USR cannot be written: File too large.");
    }
  };
  EXPECT_TRUE(testing_support::RunUnderFileSizeLimit(5000, replace_and_copy));
  EXPECT_EQ(folder_.Read("TARGET.USR"), old_image);
  EXPECT_EQ(Names(folder_),
            (std::set<std::string>{"SOURCE.BKP", "TARGET.USR"}));
}

// A save cleans up the temporary files that a writer which has since died
// left behind, and leaves those of living writers (and other files) alone.
TEST_F(SafeWriteTest, ASaveRemovesTemporariesOfWritersThatDied) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);  // its pid now names no process
  const std::string dead = "TOBREK.USR.tmp-" + std::to_string(child) + "-1";
  const std::string living = "TOBREK.USR.tmp-1-1";  // pid 1 always runs
  const std::string other = "OTHER.USR.tmp-" + std::to_string(child) + "-1";
  for (const std::string& name : {dead, living, other}) {
    folder_.Write(name, "half a save");
  }
  ASSERT_TRUE(ReplaceFileContents(folder_.path() + "TOBREK.USR", "new"));
  EXPECT_EQ(Names(folder_),
            (std::set<std::string>{"TOBREK.USR", living, other}));
}

// Restores a large backup over the player file again and again in a child
// process and kills it with SIGKILL at random moments: the player file is
// always one whole image. A killed copy may leave its temporary file behind,
// but never under the player file's name.
TEST(SafeWriteKillTest, RestoreKilledAtRandomPointsLeavesAWholeImage) {
  TempFolder folder;
  const std::string old_image = Image(3 << 20, 1);
  const std::string new_image = Image(4 << 20, 2);
  const std::string player = folder.Write("TOBREK.USR", old_image);
  const std::string backup = folder.Write("TOBREK.BKP", new_image);
  const std::string previous = folder.Write("PREVIOUS.BKP", old_image);

  std::mt19937 random(20261216);
  int killed = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Alternates the images so that every moment falls inside some copy;
      // the bound ends a child that is never killed.
      for (int i = 0; i < 200; ++i) {
        static_cast<void>(CopyFileSafely(backup, player));
        static_cast<void>(CopyFileSafely(previous, player));
      }
      _exit(0);
    }
    usleep(static_cast<useconds_t>(random() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    killed += WIFSIGNALED(status) ? 1 : 0;

    const std::string now = ReadWholeFile(player, 8 << 20).value_or("");
    ASSERT_TRUE(now == old_image || now == new_image)
        << "round " << round << ": " << now.size() << " bytes";
  }
  EXPECT_GT(killed, 0);

  // Whatever else is left is a killed copy's temporary file.
  int strays = 0;
  for (const std::string& name : Names(folder)) {
    if (name == "TOBREK.USR" || name == "TOBREK.BKP" ||
        name == "PREVIOUS.BKP") {
      continue;
    }
    EXPECT_EQ(name.rfind("TOBREK.USR.tmp-", 0), 0u) << name;
    ++strays;
  }
  EXPECT_EQ(folder.Read("TOBREK.BKP"), new_image);
  ::testing::Test::RecordProperty("killed", killed);
  ::testing::Test::RecordProperty("temporary_files_left", strays);
}

}  // namespace
}  // namespace platform
