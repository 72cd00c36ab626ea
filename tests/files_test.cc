#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "files_test.XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  std::string Write(const std::string& name, std::string_view bytes) {
    std::string path = dir_ + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
    return path;
  }

  std::string dir_;
};

// Total bytes this process has pulled through read() so far.
long long BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

TEST_F(FilesTest, ProgramFolderHoldsTheRunningProgram) {
  std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(FileExists(folder + program_invocation_short_name));
}

TEST_F(FilesTest, FileExistsOnlyForOrdinaryFiles) {
  Write("plain", "x");
  fs::create_directory(dir_ + "folder");
  fs::create_symlink(dir_ + "plain", dir_ + "link");
  fs::create_symlink(dir_ + "gone", dir_ + "dangling");
  EXPECT_TRUE(FileExists(dir_ + "plain"));
  EXPECT_TRUE(FileExists(dir_ + "link"));
  EXPECT_FALSE(FileExists(dir_ + "folder"));
  EXPECT_FALSE(FileExists(dir_ + "dangling"));
  EXPECT_FALSE(FileExists(dir_ + "missing"));
}

TEST_F(FilesTest, ResolveDataFileFindsAnyLetterCaseInsideTheFolder) {
  Write("Words.DAT", "w");
  Write("exact.txt", "lower");
  Write("EXACT.TXT", "upper");
  fs::create_directory(dir_ + "Sub");
  fs::create_directory(dir_ + "inner");
  Write("inner/words.dat", "nested");
  Write("ÄBC.txt", "high bytes compare as they are");
  struct Case {
    std::string name;
    std::string expected;
  } cases[] = {
      {"words.dat", "Words.DAT"},
      {"WORDS.dat", "Words.DAT"},
      {"exact.txt", "exact.txt"},  // the name as given wins
      {"Exact.txt", "EXACT.TXT"},  // smallest of several matches
      {"new.cfg", "new.cfg"},      // missing: as written
      {"SUB", "SUB"},              // a folder never matches
      {"äbc.txt", "äbc.txt"},
      {"../Words.DAT", "../Words.DAT"},  // no way out of the folder
      {"inner/WORDS.DAT", "inner/WORDS.DAT"},
      {"..", ".."},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveDataFile(dir_, c.name), dir_ + c.expected) << c.name;
  }
}

TEST_F(FilesTest, ResolveDataFileWithEmptyFolderLooksInTheWorkingFolder) {
  Write("Config.INI", "c");
  std::string old_cwd = fs::current_path();
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  std::string found = ResolveDataFile("", "config.ini");
  ASSERT_EQ(chdir(old_cwd.c_str()), 0);
  EXPECT_EQ(found, "Config.INI");
}

TEST_F(FilesTest, ReadTextLinesSplitsEveryLineEndAndKeepsOtherBytes) {
  using std::string_literals::operator""s;
  struct Case {
    std::string bytes;
    int count;
    std::vector<std::string> expected;
  } cases[] = {
      {"a\r\nb\nc\rd", 5, {"a", "b", "c", "d", ""}},
      {"a\r\r\nb\n\nc", 4, {"a", "", "b", ""}},
      {"\r\n\r\n", 3, {"", "", ""}},
      {"last\r", 2, {"last", ""}},
      {"", 2, {"", ""}},
      {"n\0ul\xff\x1b[2J\n2"s, 2, {"n\0ul\xff\x1b[2J"s, "2"}},
      {"one\ntwo\nthree\n", 2, {"one", "two"}},
      {"one\n", 0, {}},
      {"one\n", -1, {}},
  };
  for (const Case& c : cases) {
    std::string path = Write("lines.txt", c.bytes);
    auto lines = ReadTextLines(path, c.count, 80);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.expected) << testing::PrintToString(c.bytes);
  }
}

TEST_F(FilesTest, ReadTextLinesCutsLongLinesWhereverTheyEnd) {
  // Lengths around common buffer sizes put the CR LF pair across a boundary.
  for (size_t length :
       {4095, 4096, 4097, 16383, 16384, 16385, 65535, 65536, 65537, 100000}) {
    std::string path = Write("long.txt", std::string(length, 'x') + "\r\nnext");
    auto lines = ReadTextLines(path, 3, 10);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{"xxxxxxxxxx", "next", ""}))
        << length;
  }
}

TEST_F(FilesTest, ReadTextLinesStopsReadingAfterTheLastLineWanted) {
  std::string path = Write("big.txt", "first\r\nsecond\r\n");
  ASSERT_EQ(truncate(path.c_str(), 10 << 20), 0);
  long long before = BytesReadByProcess();
  ASSERT_GE(before, 0);
  auto lines = ReadTextLines(path, 2, 80);
  long long read = BytesReadByProcess() - before;
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_LT(read, 1 << 20);
}

TEST_F(FilesTest, ReadersRefuseWhatCannotBeOpened) {
  fs::create_directory(dir_ + "folder");
  for (const std::string& path : {dir_ + "missing", dir_ + "folder"}) {
    EXPECT_FALSE(ReadTextLines(path, 1, 80).has_value()) << path;
    EXPECT_FALSE(ReadWholeFile(path, 80).has_value()) << path;
  }
  std::string locked = Write("locked", "secret");
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  if (geteuid() != 0) {  // the superuser reads it regardless
    EXPECT_FALSE(ReadTextLines(locked, 1, 80).has_value());
    EXPECT_FALSE(ReadWholeFile(locked, 80).has_value());
  }
}

TEST_F(FilesTest, ReadWholeFileKeepsEveryByteUpToTheLimit) {
  using std::string_literals::operator""s;
  std::string bytes = "\0\r\n\xff\x1b"s + std::string(40000, 'q');
  std::string path = Write("blob", bytes);
  EXPECT_EQ(ReadWholeFile(path, 1 << 20), bytes);
  EXPECT_EQ(ReadWholeFile(path, 3), bytes.substr(0, 3));
  EXPECT_EQ(ReadWholeFile(path, 0), "");
  EXPECT_EQ(ReadWholeFile(Write("empty", ""), 10), "");
}

TEST_F(FilesTest, CreateFileIfMissingNeverTruncates) {
  std::string kept = Write("kept", "scores");
  EXPECT_TRUE(CreateFileIfMissing(kept));
  EXPECT_EQ(ReadWholeFile(kept, 100), "scores");

  std::string fresh = dir_ + "fresh";
  EXPECT_TRUE(CreateFileIfMissing(fresh));
  EXPECT_EQ(ReadWholeFile(fresh, 100), "");

  fs::create_directory(dir_ + "folder");
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "folder"));
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "no/such/place"));
}

TEST_F(FilesTest, CreateFileIfMissingFailsQuietlyInAReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
  fs::create_directory(dir_ + "ro");
  ASSERT_EQ(chmod((dir_ + "ro").c_str(), 0555), 0);
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "ro/player.dat"));
}

}  // namespace
}  // namespace platform
