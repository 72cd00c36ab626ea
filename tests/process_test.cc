#include "platform/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/termination.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

#ifdef __APPLE__
constexpr char kOpener[] = "open";
#else
constexpr char kOpener[] = "xdg-open";
#endif

// A script body that runs `before`, then records its argument count, its
// arguments one per line, where its standard streams point and the lines
// `after` prints, into `out` (written whole at once).
std::string RecorderBody(const std::string& out, const std::string& before = "",
                         const std::string& after = "") {
  return "PATH=/usr/bin:/bin\n" + before +
         "streams=$(for fd in 0 1 2; do readlink /proc/$$/fd/$fd; done)\n"
         "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n"
         "  echo \"$streams\"; " +
         after + "} > '" + out + ".tmp'\n" + "mv '" + out + ".tmp' '" + out +
         "'\n";
}

// A temporary folder for scripts; $PATH is restored afterwards.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "process_test.XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    if (const char* path = getenv("PATH")) saved_path_ = path;
  }
  void TearDown() override {
    if (saved_path_) {
      setenv("PATH", saved_path_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string WriteScript(const std::string& name, const std::string& body,
                          mode_t mode = 0755) {
    std::string path = dir_ + name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
    return path;
  }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_;
  std::optional<std::string> saved_path_;
};

TEST_F(ProcessTest, RunHiddenAndWaitWaitsForTheProgramWithQuietStreams) {
  std::string out = dir_ + "record";
  std::string script = WriteScript("job", "sleep 0.3\n" + RecorderBody(out));
  ASSERT_TRUE(RunHiddenAndWait(script));
  // Written after the pause, so present only if the run was waited for.
  EXPECT_EQ(Slurp(out), "0\n/dev/null\n/dev/null\n/dev/null\n");
}

TEST_F(ProcessTest, RunHiddenAndWaitTellsWhetherTheProgramStarted) {
  fs::create_directory(dir_ + "folder");
  struct Case {
    std::string path;
    bool started;
  } cases[] = {
      {WriteScript("fails", "exit 3\n"), true},
      {WriteScript("crashes", "kill -SEGV $$\n"), true},
      {WriteScript("plain", "exit 0\n", 0644), false},
      {dir_ + "missing", false},
      {dir_ + "folder", false},
      {"sh", false},  // no search of $PATH
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunHiddenAndWait(c.path), c.started) << c.path;
  }
}

TEST_F(ProcessTest, OpenAddressPassesTheAddressAsOneArgumentDetached) {
  std::string out = dir_ + "record";
  std::string release = dir_ + "release";
  // The opener waits (up to 5 s) until OpenAddress has returned, then notes
  // whether it had to give up and which session it runs in.
  WriteScript(kOpener,
              RecorderBody(out,
                           "state=late; i=0; while [ $i -lt 100 ]; do\n"
                           "  [ -e '" +
                               release +
                               "' ] && state=released && break\n"
                               "  sleep 0.05; i=$((i + 1)); done\n",
                           "echo $state; awk '{print $6}' /proc/$$/stat; "));
  setenv("PATH", ("/nonexistent::" + dir_).c_str(), 1);
  const std::string address =
      "https://example.test/a b?q=\"x\";echo 'pwned' $HOME `id` && true";

  ASSERT_TRUE(OpenAddress(address));
  // Nothing is left for us to reap: the opener is no child of ours.
  errno = 0;
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  std::ofstream(release).put('!');

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::istringstream record(Slurp(out));
  std::vector<std::string> lines;
  for (std::string line; std::getline(record, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u) << record.str();
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], address);
  for (int i : {2, 3, 4}) EXPECT_EQ(lines[i], "/dev/null") << i;
  EXPECT_EQ(lines[5], "released");
  EXPECT_NE(lines[6], std::to_string(getsid(0)));
}

TEST_F(ProcessTest, OpenAddressFailsWithoutAnOpener) {
  fs::create_directory(dir_ + "dir");
  fs::create_directory(dir_ + "dir/" + kOpener);
  fs::create_directory(dir_ + "plain");
  WriteScript(std::string("plain/") + kOpener, "exit 0\n", 0644);
  // Openers in the current folder and below it are never run: only
  // absolute entries of $PATH are searched.
  fs::create_directory(dir_ + "rel");
  WriteScript(kOpener, "exit 0\n");
  WriteScript(std::string("rel/") + kOpener, "exit 0\n");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  for (const std::string& path :
       {std::string(), dir_ + "dir", dir_ + "plain", dir_ + "none",
        std::string("."), std::string("rel"), std::string("./rel:")}) {
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(OpenAddress("https://example.test/")) << path;
  }
  fs::current_path(cwd);
}

// SIGTERM while the uploader runs ends the program at once; the uploader
// goes on to its end on its own. In a child process, as the handlers stay.
TEST_F(ProcessTest, ATerminationSignalEndsTheWaitForAProgramAtOnce) {
  const std::string started = dir_ + "started";
  const std::string finished = dir_ + "finished";
  const std::string job = WriteScript(
      "job", "touch '" + started + "'\nsleep 1\ntouch '" + finished + "'\n");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstallTerminationHandlers();
    try {
      RunHiddenAndWait(job);
    } catch (const Terminated& terminated) {
      _exit(terminated.signal_number);
    }
    _exit(0);
  }
  for (int i = 0; i < 500 && !fs::exists(started); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const auto sent = std::chrono::steady_clock::now();
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  const auto took = std::chrono::steady_clock::now() - sent;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), SIGTERM);
  EXPECT_LT(took, std::chrono::milliseconds(500));
  EXPECT_FALSE(fs::exists(finished));
  for (int i = 0; i < 300 && !fs::exists(finished); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(fs::exists(finished));
}

}  // namespace
}  // namespace platform
