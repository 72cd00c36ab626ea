/*
 * Builds each record kind byte by byte at known offsets, reads it through FromBytes and checks
 * every getter. It then feeds each getter's value to its setter and expects the identical bytes
 * back, unread filler included. Setter cases check padding, cutting, little-endian integers and
 * exact double bits one field at a time. The RecordFile tests load player files of any length,
 * count only whole 133-byte records and save the leftover tail back unchanged.
 */
#include "shell/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "shell/record_file.h"
#include "tests/support/shell_fixture.h"

namespace shell {
namespace {

using testing_support::TempFolder;

// Builds raw bytes from small ints, so high values such as 0xFF need no escapes in a literal.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

std::string Padded(const std::string& text, size_t width) {
  // Pads with blanks up to width; every caller here passes text no longer than width.
  return text + std::string(width - text.size(), ' ');
}

// Bytes no program reads: every value 0-255 turns up somewhere.
std::string Filler(size_t count, int seed) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) {
    // Steps by 37, an odd number, so any 256 bytes in a row cover each value once; different seeds
    // give different fillers.
    bytes.push_back(static_cast<char>((seed + i * 37) & 0xFF));
  }
  return bytes;
}

// A player record: month "12", a name with a high byte, 1234.5 points,
// -2 games this month, last played 12-16-26, 258 games today, flag 'Y', then
// 80 bytes that no program reads.
std::string PlayerFixture() {
  // Layout: month at 0-1, name 2-31, score double 32-39, games this month int16 40-41, date 42-49,
  // games today 50-51, flag 52, filler 53-132; numbers are little-endian, so FE FF is -2 and 02 01
  // is 258.
  std::string b = "12" + Padded("Ann \xE9toile", 30);
  b += Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x4A, 0x93, 0x40});
  b += Bytes({0xFE, 0xFF});
  b += "12-16-26";
  b += Bytes({0x02, 0x01});
  b += "Y";
  b += Filler(80, 11);
  return b;
}

// A standings header: unread bytes around marker "**", name, version
// "2.1", 1e300 as the score to beat and its origin.
std::string HeaderFixture() {
  // Layout: filler 0-21, marker 22-23, name 24-48, version 49-53, filler 54-59, score 60-67,
  // filler 68-75, origin 76-110 and filler 111-250, 251 bytes in all.
  std::string b = Filler(22, 3);
  b += "**" + Padded("Top Scorer", 25) + Padded("2.1", 5);
  b += Filler(6, 200);
  // The same eight bytes the 1e300 setter case expects, so reading and writing agree.
  b += Bytes({0x9C, 0x75, 0x00, 0x88, 0x3C, 0xE4, 0x37, 0x7E});
  b += Filler(8, 99);
  b += Padded("Far Site", 35);
  b += Filler(140, 7);
  return b;
}

// A standings entry: origin, name, -2.5 points, game id, date, flag, loc,
// plays, 41 reserved bytes and the 120 bytes that no program reads.
std::string EntryFixture() {
  // Layout: origin 0-34, name 35-59, score 60-67, then game id 68-75, date 76-80, flag 81, loc
  // 82-84 and plays 85-89 packed into one 22-character text, reserved 90-130 and filler 131-250.
  std::string b = Padded("Home Site", 35) + Padded("Bob \x01\xFF", 25);
  b += Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0});
  b += "TOBREK  12-16N001   42";
  b += Filler(41, 50);
  b += Filler(120, 150);
  return b;
}

template <class Record>
Record FromBytes(const std::string& bytes) {
  Record record;
  // Assign gets only a pointer; FixtureSizes checks that each fixture passed here is exactly one
  // record long.
  record.Assign(bytes.data());
  return record;
}

TEST(RecordsTest, FixtureSizes) {
  // A fixture of the wrong length would shift every later offset, so sizes are pinned before any
  // field test.
  EXPECT_EQ(PlayerFixture().size(), PlayerRecord::kSize);
  EXPECT_EQ(PlayerRecord::kSize, 133u);
  EXPECT_EQ(HeaderFixture().size(), StandingsHeader::kSize);
  EXPECT_EQ(EntryFixture().size(), StandingsEntry::kSize);
  EXPECT_EQ(StandingsEntry::kSize, 251u);
}

TEST(RecordsTest, PlayerRecordFieldsAndRoundTrip) {
  const std::string fixture = PlayerFixture();
  const PlayerRecord r = FromBytes<PlayerRecord>(fixture);
  EXPECT_EQ(r.period_month(), "12");
  EXPECT_EQ(r.player_name(), Padded("Ann \xE9toile", 30));
  EXPECT_EQ(r.total_score(), 1234.5);
  EXPECT_EQ(r.games_this_month(), -2);
  EXPECT_EQ(r.last_played(), "12-16-26");
  EXPECT_EQ(r.games_today(), 258);
  EXPECT_EQ(r.record_flag(), 'Y');
  // view() is the whole record, so this also shows the unread 80 bytes were taken in.
  EXPECT_EQ(r.view(), fixture);

  // Setting every field from what was read gives the same bytes, the unread
  // 80 among them.
  PlayerRecord rewritten = r;
  // Each setter gets its getter's own value, padding and odd bytes included, so any change would
  // come from the setter.
  rewritten.set_period_month(r.period_month());
  rewritten.set_player_name(r.player_name());
  rewritten.set_total_score(r.total_score());
  rewritten.set_games_this_month(r.games_this_month());
  rewritten.set_last_played(r.last_played());
  rewritten.set_games_today(r.games_today());
  rewritten.set_record_flag(r.record_flag());
  EXPECT_EQ(rewritten.view(), fixture);
}

TEST(RecordsTest, StandingsHeaderFieldsAndRoundTrip) {
  const std::string fixture = HeaderFixture();
  const StandingsHeader h = FromBytes<StandingsHeader>(fixture);
  EXPECT_EQ(h.marker(), "**");
  EXPECT_EQ(h.score_to_beat_name(), Padded("Top Scorer", 25));
  // Text fields come back with their padding: the version keeps its two trailing blanks.
  EXPECT_EQ(h.game_version(), "2.1  ");
  EXPECT_EQ(h.score_to_beat(), 1e300);
  EXPECT_EQ(h.score_to_beat_origin(), Padded("Far Site", 35));

  StandingsHeader rewritten = h;
  rewritten.set_marker(h.marker());
  rewritten.set_score_to_beat_name(h.score_to_beat_name());
  rewritten.set_game_version(h.game_version());
  rewritten.set_score_to_beat(h.score_to_beat());
  rewritten.set_score_to_beat_origin(h.score_to_beat_origin());
  EXPECT_EQ(rewritten.view(), fixture);
}

TEST(RecordsTest, StandingsEntryFieldsAndRoundTrip) {
  const std::string fixture = EntryFixture();
  const StandingsEntry e = FromBytes<StandingsEntry>(fixture);
  EXPECT_EQ(e.origin(), Padded("Home Site", 35));
  EXPECT_EQ(e.name(), Padded("Bob \x01\xFF", 25));
  EXPECT_EQ(e.score(), -2.5);
  EXPECT_EQ(e.game_id(), "TOBREK  ");
  // The 22-character text splits as 8, 5, 1, 3 and 5 characters, so the date holds only 12-16.
  EXPECT_EQ(e.date(), "12-16");
  EXPECT_EQ(e.flag(), 'N');
  EXPECT_EQ(e.loc(), "001");
  EXPECT_EQ(e.plays(), "   42");

  StandingsEntry rewritten = e;
  rewritten.set_origin(e.origin());
  rewritten.set_name(e.name());
  rewritten.set_score(e.score());
  rewritten.set_game_id(e.game_id());
  rewritten.set_date(e.date());
  rewritten.set_flag(e.flag());
  rewritten.set_loc(e.loc());
  rewritten.set_plays(e.plays());
  EXPECT_EQ(rewritten.view(), fixture);

  // A new entry blanks bytes 90-130 and nothing else.
  rewritten.BlankReserved();
  // Bytes 90-130 are the 41 reserved bytes; the 120 filler bytes from 131 on must survive.
  const std::string expected =
      fixture.substr(0, 90) + std::string(41, ' ') + fixture.substr(131);
  EXPECT_EQ(rewritten.view(), expected);
}

// Each setter changes exactly its own field's bytes.
TEST(RecordsTest, SettersWriteOnlyTheirField) {
  struct Case {
    const char* what;
    std::function<void(PlayerRecord&)> set;
    size_t offset;
    std::string bytes;
  };
  // Offsets are the field starts from PlayerFixture's layout; only bytes from the offset up to the
  // offset plus the expected length may change.
  const Case cases[] = {
      {"short name is blank-padded",
       [](PlayerRecord& r) { r.set_player_name("Bo"); }, 2, Padded("Bo", 30)},
      {"long name is cut",
       [](PlayerRecord& r) { r.set_player_name(std::string(31, 'x') + "y"); },
       2, std::string(30, 'x')},
      {"empty month", [](PlayerRecord& r) { r.set_period_month(""); }, 0, "  "},
      {"control and high bytes kept",
       [](PlayerRecord& r) {
         // The explicit length 6 keeps the leading NUL and what follows it, which a plain literal
         // would cut at the NUL.
         r.set_player_name(std::string("\x00\x1B[2J\xFF", 6));
       },
       2, Padded(std::string("\x00\x1B[2J\xFF", 6), 30)},
      {"int16 -1", [](PlayerRecord& r) { r.set_games_this_month(-1); }, 40,
       Bytes({0xFF, 0xFF})},
      {"int16 min", [](PlayerRecord& r) { r.set_games_today(-32768); }, 50,
       Bytes({0x00, 0x80})},
      {"int16 max", [](PlayerRecord& r) { r.set_games_today(32767); }, 50,
       Bytes({0xFF, 0x7F})},
      {"int16 byte order", [](PlayerRecord& r) { r.set_games_today(0x1234); },
       50, Bytes({0x34, 0x12})},
      {"negative zero", [](PlayerRecord& r) { r.set_total_score(-0.0); }, 32,
       Bytes({0, 0, 0, 0, 0, 0, 0, 0x80})},
      {"minus infinity", [](PlayerRecord& r) { r.set_total_score(-INFINITY); },
       32, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0xFF})},
      {"1e300", [](PlayerRecord& r) { r.set_total_score(1e300); }, 32,
       Bytes({0x9C, 0x75, 0x00, 0x88, 0x3C, 0xE4, 0x37, 0x7E})},
      {"date is cut", [](PlayerRecord& r) { r.set_last_played("01-02-2027"); },
       42, "01-02-20"},
      {"flag", [](PlayerRecord& r) { r.set_record_flag('\x80'); }, 52,
       Bytes({0x80})},
  };
  const std::string fixture = PlayerFixture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord r = FromBytes<PlayerRecord>(fixture);
    c.set(r);
    std::string expected = fixture;
    // Replacing just that span of the untouched fixture means any stray write elsewhere fails the
    // comparison.
    expected.replace(c.offset, c.bytes.size(), c.bytes);
    EXPECT_EQ(r.view(), expected);
  }
}

TEST(RecordsTest, DoublesReadFromFiles) {
  struct Case {
    std::string bytes;
    double value;
  };
  const Case cases[] = {
      {Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), 1.0},
      {Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x7F}), INFINITY},
      {Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0xFF}), -INFINITY},
      {Bytes({1, 0, 0, 0, 0, 0, 0, 0}), 4.9406564584124654e-324},
  };
  for (const Case& c : cases) {
    std::string fixture = EntryFixture();
    // Offset 60 is the entry's score, after the 35-byte origin and 25-byte name.
    fixture.replace(60, 8, c.bytes);
    EXPECT_EQ(FromBytes<StandingsEntry>(fixture).score(), c.value);
  }
  // A NaN with a payload reads as NaN and is written back bit for bit.
  std::string fixture = PlayerFixture();
  // Only a bit-exact store keeps these payload bytes, which the view comparison below checks.
  fixture.replace(32, 8, Bytes({1, 2, 3, 0, 0, 0, 0xF8, 0xFF}));
  PlayerRecord r = FromBytes<PlayerRecord>(fixture);
  EXPECT_TRUE(std::isnan(r.total_score()));
  r.set_total_score(r.total_score());
  EXPECT_EQ(r.view(), fixture);
  // Negative zero compares equal to 0.0, so signbit is what shows its sign was read.
  fixture.replace(32, 8, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80}));
  EXPECT_TRUE(std::signbit(FromBytes<PlayerRecord>(fixture).total_score()));
}

TEST(RecordsTest, TrimRightTrimAndNameKey) {
  struct Case {
    std::string text;
    std::string trimmed;
    std::string both_ends;
    std::string key;
  };
  // NameKey trims at the right only: the key of "  lead" keeps its two leading blanks, while "Ann
  // Lee   " loses its trailing ones.
  const Case cases[] = {
      {"", "", "", ""},
      {"     ", "", "", ""},
      {"Ann Lee   ", "Ann Lee", "Ann Lee", "ANN LEE"},
      {"  lead", "  lead", "lead", "  LEAD"},
      {" 5 of 20 ", " 5 of 20", "5 of 20", " 5 OF 20"},
      // Only blanks are trimmed; tabs, NUL and control bytes stay.
      {std::string("ab\t\0 ", 5), std::string("ab\t\0", 4),
       std::string("ab\t\0", 4), std::string("AB\t\0", 4)},
      {"\x01x\x1B ", "\x01x\x1B", "\x01x\x1B", "\x01X\x1B"},
      // High bytes are not letters to the key.
      {"\xE9t\xE9 \xFF ", "\xE9t\xE9 \xFF", "\xE9t\xE9 \xFF", "\xE9T\xE9 \xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TrimRight(c.text), c.trimmed);
    EXPECT_EQ(Trim(c.text), c.both_ends);
    EXPECT_EQ(NameKey(c.text), c.key);
  }
}

class PlayerRecordFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.path() + "TOBREK.USR"; }

  TempFolder folder_;
  // One RecordFile is reused across cases, so each Load must replace what the last one held.
  RecordFile<PlayerRecord> file_;
};

TEST_F(PlayerRecordFileTest, WholeRecordsAreCountedAndTheRestIsKept) {
  std::string other = PlayerFixture();
  other.replace(2, 30, Padded("Second", 30));
  struct Case {
    const char* what;
    std::string bytes;
    int count;
  };
  // Only whole 133-byte records count: 1000 bytes hold 7 (931 bytes) with a 69-byte tail, and 132
  // bytes hold none.
  const Case cases[] = {
      {"empty", "", 0},
      {"one byte short", PlayerFixture().substr(0, 132), 0},
      {"two and a tail", PlayerFixture() + other + Filler(50, 9), 2},
      {"garbage", Filler(1000, 77), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder_.Write("TOBREK.USR", c.bytes);
    ASSERT_TRUE(file_.Load(Path()));
    EXPECT_EQ(file_.count(), c.count);
    for (int n = 1; n <= c.count; ++n) {
      // Record n starts at (n - 1) * 133, so record 2 is bytes 133-265.
      EXPECT_EQ(file_.Read(n).view(), c.bytes.substr((n - 1) * 133, 133));
    }
    // Past the end reads as an empty record, never as the tail.
    EXPECT_EQ(file_.Read(c.count + 1).view(), std::string(133, '\0'));
    // The tail and any garbage go back to disk unchanged, so saving never shortens the file.
    ASSERT_TRUE(file_.Save(Path()));
    EXPECT_EQ(folder_.Read("TOBREK.USR"), c.bytes);
  }
}

TEST_F(PlayerRecordFileTest, AppendingGoesBeforeATailAndGapsAreRefused) {
  const std::string tail = Filler(50, 9);
  folder_.Write("TOBREK.USR", PlayerFixture() + PlayerFixture() + tail);
  ASSERT_TRUE(file_.Load(Path()));
  PlayerRecord third = FromBytes<PlayerRecord>(PlayerFixture());
  third.set_player_name("Third");
  file_.Write(5, third);  // beyond count + 1: ignored
  // Record numbers start at 1, so 0 is ignored like any number past count + 1.
  file_.Write(0, third);
  EXPECT_EQ(file_.count(), 2);
  // 3 is count + 1, so this appends; the saved file puts it between record 2 and the 50-byte tail.
  file_.Write(3, third);
  EXPECT_EQ(file_.count(), 3);
  ASSERT_TRUE(file_.Save(Path()));
  EXPECT_EQ(folder_.Read("TOBREK.USR"), PlayerFixture() + PlayerFixture() +
                                            std::string(third.view()) + tail);

  // Rewriting record 1 leaves the others alone.
  file_.Write(1, third);
  // bytes() shows the in-memory image, which Write changes at once, before any Save.
  EXPECT_EQ(file_.bytes(), std::string(third.view()) + PlayerFixture() +
                               std::string(third.view()) + tail);
}

TEST_F(PlayerRecordFileTest, MissingFileIsEmpty) {
  folder_.Write("TOBREK.USR", PlayerFixture());
  ASSERT_TRUE(file_.Load(Path()));
  // A missing file loads as success and drops the record loaded before it.
  ASSERT_TRUE(file_.Load(folder_.path() + "NONE.USR"));
  EXPECT_EQ(file_.count(), 0);
  EXPECT_TRUE(file_.bytes().empty());
}

}  // namespace
}  // namespace shell
