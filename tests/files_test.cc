/*
 * Tests the platform file helpers against a fresh temporary folder per test. It covers locating
 * the program's folder, case-insensitive data file lookup, line and whole-file reading under size
 * and scan limits, refusal of anything that is not a plain file, mode-keeping replacement and
 * non-truncating creation. FilesTest makes the folder in SetUp and removes it in TearDown, and
 * Write plants files with exact bytes. Some checks depend on the effective user and are skipped or
 * narrowed for the superuser; BytesReadByProcess measures how much a reader pulled from disk.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/safe_write.h"
#include "tests/support/shell_fixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::BytesReadByProcess;
using testing_support::kPlantedKinds;
using testing_support::Plant;
using testing_support::PlantedKind;

// A fresh folder under the system's temporary folder, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the string becomes the folder's path; the trailing
    // slash lets tests join names by plain concatenation.
    std::string pattern = (fs::temp_directory_path() / "files_test.XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    // Owner access is restored on the folder before removal; errors from both steps are ignored.
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  std::string Write(const std::string& name, std::string_view bytes) {
    std::string path = dir_ + name;
    // Bytes are written as given, NULs and CRs included; the temporary stream closes the file
    // before the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
    return path;
  }

  std::string dir_;
};

TEST_F(FilesTest, ProgramFolderHoldsTheRunningProgram) {
  std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // program_invocation_short_name is glibc's name of the running binary without its path.
  EXPECT_TRUE(FileExists(folder + program_invocation_short_name));
}

TEST_F(FilesTest, FileExistsOnlyForOrdinaryFiles) {
  Write("plain", "x");
  fs::create_directory(dir_ + "folder");
  fs::create_symlink(dir_ + "plain", dir_ + "link");
  fs::create_symlink(dir_ + "gone", dir_ + "dangling");
  EXPECT_TRUE(FileExists(dir_ + "plain"));
  // A link is refused even when it leads to a plain file, as are folders, dangling links and
  // missing names.
  EXPECT_FALSE(FileExists(dir_ + "link"));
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
  // Only ASCII letter case is ignored, and only for names directly in the folder. "äbc.txt" does
  // not find "ÄBC.txt", and "inner/WORDS.DAT" comes back as written although inner/words.dat
  // exists. "Exact.txt" matches both exact.txt and EXACT.TXT, and byte order puts EXACT.TXT first.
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
    // Every result is the folder prefix plus either the matched name or the name as given.
    EXPECT_EQ(ResolveDataFile(dir_, c.name), dir_ + c.expected) << c.name;
  }
}

TEST_F(FilesTest, ResolveDataFileWithEmptyFolderLooksInTheWorkingFolder) {
  Write("Config.INI", "c");
  std::string old_cwd = fs::current_path();
  // With an empty folder the lookup scans the current directory and returns a bare name; the old
  // directory is restored before the expectation runs.
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  std::string found = ResolveDataFile("", "config.ini");
  ASSERT_EQ(chdir(old_cwd.c_str()), 0);
  EXPECT_EQ(found, "Config.INI");
}

TEST_F(FilesTest, ReadTextLinesSplitsEveryLineEndAndKeepsOtherBytes) {
  using std::string_literals::operator""s;
  // count is how many lines come back: short files are padded with empty strings, and 0 or less
  // gives none. CR, LF and CR LF each end one line, so "a\r\r\nb" gives "a", "", "b"; all other
  // bytes, NUL and escapes included, pass through.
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
    // 80 is the widest line kept; none of these lines reaches it.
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
  // Extends the file to 10 MiB with a sparse, zero-filled tail after the two lines.
  ASSERT_EQ(truncate(path.c_str(), 10 << 20), 0);
  long long before = BytesReadByProcess();
  ASSERT_GE(before, 0);
  auto lines = ReadTextLines(path, 2, 80);
  long long read = BytesReadByProcess() - before;
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"first", "second"}));
  // Reading under 1 MiB shows the reader stopped after two lines instead of scanning the whole
  // file.
  EXPECT_LT(read, 1 << 20);
}

TEST_F(FilesTest, ReadersRefuseWhatCannotBeOpened) {
  fs::create_directory(dir_ + "folder");
  for (const std::string& path : {dir_ + "missing", dir_ + "folder"}) {
    EXPECT_FALSE(ReadTextLines(path, 1, 80).has_value()) << path;
    EXPECT_FALSE(ReadWholeFile(path, 80).has_value()) << path;
  }
  std::string locked = Write("locked", "secret");
  // Mode 0 clears every permission bit.
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  if (geteuid() != 0) {  // the superuser reads it regardless
    EXPECT_FALSE(ReadTextLines(locked, 1, 80).has_value());
    EXPECT_FALSE(ReadWholeFile(locked, 80).has_value());
    // The problem names the file by its own name, not its full path, followed by the system's
    // error text.
    EXPECT_EQ(UnreadableFileProblem(locked, 80),
              "locked cannot be opened: Permission denied.");
  }
}

// Anything but a plain file in a data file's place is neither read, nor
// written, nor created through, nor copied from or to; the file it stands
// for is left as it was, and the refusal names the file.
TEST_F(FilesTest, OnlyPlainFilesAreReadOrWritten) {
  const std::string secret = Write("secret", "root:x:0:0\r\n");
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string copy = Write("copy", "kept");
  VirtualClock clock;
  for (const PlantedKind& kind : kPlantedKinds) {
    SCOPED_TRACE(kind.name);
    const std::string path = dir_ + kind.name;
    // Plant is given secret as the target for the planted entry; kinds it cannot create here are
    // skipped.
    if (!Plant(kind, path, secret)) continue;  // a device, for the superuser
    const std::string refusal =
        std::string(kind.name) + " is " + kind.is + ", not a plain file.";
    // The refusal is built from the kind's own fields, e.g. "<name> is <kind.is>, not a plain
    // file.".
    EXPECT_EQ(NotAPlainFile(path), refusal);
    EXPECT_EQ(UnreadableFileProblem(path, 80), refusal);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(OpenPlainFile(path, O_RDONLY), -1);
    EXPECT_EQ(OpenPlainFile(path, O_RDWR | O_CREAT), -1);
    EXPECT_FALSE(ReadTextLines(path, 1, 80).has_value());
    EXPECT_FALSE(ReadWholeFile(path, 80).has_value());
    EXPECT_FALSE(ReadWholeFileWithin(path, 80).has_value());
    EXPECT_FALSE(CreateFileIfMissing(path));
    EXPECT_FALSE(ReplaceFileContents(path, "scores"));
    // Copying is refused in either direction.
    EXPECT_FALSE(CopyFileSafely(path, copy));
    EXPECT_FALSE(CopyFileSafely(copy, path));
    {
      // Copies that meet such a lock file take no turns at it: they are told.
      const UpdateLock lock(path, clock);
      EXPECT_FALSE(lock.held());
      EXPECT_EQ(lock.problem(), refusal);
    }
    // Checked again after all the attempts: the planted entry is still not a plain file.
    EXPECT_EQ(NotAPlainFile(path), refusal);
    EXPECT_FALSE(fs::exists(path + "-made-through-link"));
  }
  // The file the entries led to and the copy keep their exact bytes.
  EXPECT_EQ(ReadWholeFile(secret, 80), "root:x:0:0\r\n");
  EXPECT_EQ(ReadWholeFile(copy, 80), "kept");
  EXPECT_EQ(NotAPlainFile(copy), "");
  // A missing path is not a refusal: both checks return an empty string for it.
  EXPECT_EQ(NotAPlainFile(dir_ + "missing"), "");
  EXPECT_EQ(UnreadableFileProblem(copy, 4), "");
  // "kept" is 4 bytes: a limit of 4 passes, 3 makes it too large.
  EXPECT_EQ(UnreadableFileProblem(copy, 3), "copy is too large to be read.");
  EXPECT_EQ(UnreadableFileProblem(dir_ + "missing", 80), "");
  // A lock on an ordinary, not yet existing path is taken without a problem.
  const UpdateLock lock(dir_ + "TOBREK.LCK", clock);
  EXPECT_TRUE(lock.held());
  EXPECT_EQ(lock.problem(), "");
}

// A file is replaced with the mode it had; one the user made read-only is
// not replaced at all.
TEST_F(FilesTest, ReplacedFilesKeepTheirModeAndReadOnlyOnesStay) {
  const std::string kept = Write("kept", "old");
  ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
  EXPECT_TRUE(ReplaceFileContents(kept, "new"));
  struct stat st {};
  ASSERT_EQ(stat(kept.c_str(), &st), 0);
  // Only the permission bits are compared; the replacement kept 0640.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  const std::string read_only = Write("read-only", "old");
  ASSERT_EQ(chmod(read_only.c_str(), 0444), 0);
  // A read-only file is not replaced, and its contents stay as they were.
  EXPECT_FALSE(ReplaceFileContents(read_only, "new"));
  EXPECT_EQ(ReadWholeFile(read_only, 80), "old");
}

// A configuration file of 20 GB without a line end (sparse, so it costs no
// disk) is read only up to the scan limit: at once, not after a minute.
TEST_F(FilesTest, AHugeFileWithoutLineEndsIsReadOnlyToTheScanLimit) {
  const std::string path = dir_ + "huge.cfg";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // 20 << 30 bytes of sparse zeros with no line end anywhere.
  ASSERT_EQ(ftruncate(fd, off_t{20} << 30), 0);
  close(fd);
  const long long read_before = BytesReadByProcess();
  const auto started = std::chrono::steady_clock::now();
  const auto lines = ReadTextLines(path, 43, 1024);
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(lines.has_value());
  // The first line is 1024 NULs, cut at the width; the scan then stops, so each later line up to
  // the 43rd is empty padding.
  EXPECT_EQ((*lines)[0], std::string(1024, '\0'));
  EXPECT_EQ((*lines)[42], "");
  // Bytes read may exceed kMaxTextScanBytes by at most one 4096-byte block.
  EXPECT_LE(BytesReadByProcess() - read_before,
            static_cast<long long>(kMaxTextScanBytes) + 4096);
  EXPECT_LT(took, std::chrono::seconds(1));
}

TEST_F(FilesTest, ReadWholeFileKeepsEveryByteUpToTheLimit) {
  using std::string_literals::operator""s;
  std::string bytes = "\0\r\n\xff\x1b"s + std::string(40000, 'q');
  std::string path = Write("blob", bytes);
  EXPECT_EQ(ReadWholeFile(path, 1 << 20), bytes);
  // The limit cuts the bytes: 3 keeps NUL, CR, LF, and 0 gives an empty string, as does an empty
  // file.
  EXPECT_EQ(ReadWholeFile(path, 3), bytes.substr(0, 3));
  EXPECT_EQ(ReadWholeFile(path, 0), "");
  EXPECT_EQ(ReadWholeFile(Write("empty", ""), 10), "");
}

TEST_F(FilesTest, CreateFileIfMissingNeverTruncates) {
  std::string kept = Write("kept", "scores");
  // An existing file counts as success and keeps its contents.
  EXPECT_TRUE(CreateFileIfMissing(kept));
  EXPECT_EQ(ReadWholeFile(kept, 100), "scores");

  std::string fresh = dir_ + "fresh";
  EXPECT_TRUE(CreateFileIfMissing(fresh));
  EXPECT_EQ(ReadWholeFile(fresh, 100), "");

  fs::create_directory(dir_ + "folder");
  // A folder, or a path whose parent is missing, returns false.
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "folder"));
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "no/such/place"));
}

TEST_F(FilesTest, CreateFileIfMissingFailsQuietlyInAReadOnlyFolder) {
  // Skipped for the superuser, whom the folder's mode would not stop.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
  fs::create_directory(dir_ + "ro");
  // 0555 leaves the folder readable and searchable but not writable.
  ASSERT_EQ(chmod((dir_ + "ro").c_str(), 0555), 0);
  EXPECT_FALSE(CreateFileIfMissing(dir_ + "ro/player.dat"));
}

}  // namespace
}  // namespace platform
