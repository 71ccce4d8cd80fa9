/*
 * Tests the text, number, file name and date helpers on literal inputs, without a board on disk.
 * Each test feeds a small table or a few calls to pure functions and compares whole results,
 * blanks included. Many cases sit on an edge: a number wider than its picture, a position outside
 * the text, a control character, or a day before 1980.
 */
#include "primitives/dates.h"
#include "primitives/files.h"
#include "primitives/numbers.h"
#include "support/board_test.h"

namespace kestov {
namespace {

TEST(StrFormatNumber, FillsThePicture) {
  // Every row runs twice, once from text and once from a double, and both must agree. A result
  // wider than its picture loses characters on the left and starts with a percent sign: 12345 in
  // ### gives %45. Rounding comes first, so 999.996 becomes 1000.00, too wide for ###.##, and
  // prints as %00.00.
  const std::string_view cases[][3] = {{" 1234567", "#,###,###", "1,234,567"},
                                       {" .5", "###.##", "  0.50"},
                                       {" 2.345", "##.##", " 2.35"},
                                       {"-12", "##,###", "   -12"},
                                       {" 12345", "###", "%45"},
                                       {" 999.996", "###.##", "%00.00"},
                                       {" 42", "**###", "***42"},
                                       {" 7", "+##", " +7"},
                                       {" 7", "$$##.", "  $7."},
                                       {" 1.5E+07", "##,###,###", "15,000,000"},
                                       {" 5.5E-02", "#.##", "0.06"},
                                       {" 0", "Area ### kb", "Area   0 kb"}};
  for (const auto& [number, mask, expected] : cases) {
    EXPECT_EQ(StrFormatNumber(number, mask), expected);
    EXPECT_EQ(StrFormatNumber(std::stod(std::string(number)), mask), expected);
  }
  EXPECT_EQ(StrFormatNumber(1234567, "########.#"), " 1234567.0");
  EXPECT_EQ(StrFormatNumber(-12, "##,###"), "   -12");
  EXPECT_EQ(StrFormatNumber(123456, "##,###"), "%3,456");
}

TEST(WrapText, BreaksAtReturnsAndBlanks) {
  EXPECT_THAT(WrapText("abcdefghijklm", 10), ElementsAre("abcdefghij", "klm"));
  EXPECT_THAT(WrapText("abcd fghij   k", 10), ElementsAre("abcd fghij", "k"));
  EXPECT_THAT(WrapText("abcd fghijk", 10), ElementsAre("abcd", "fghijk"));
  // The break falls at the return alone, so the line feed stays at the head of the next line.
  EXPECT_THAT(WrapText("ab\r\ncd ef", 10), ElementsAre("ab", "\ncd ef"));
  EXPECT_THAT(WrapText("   ", 10), IsEmpty());
}

TEST(Text, SearchesAndCutsWithoutMindingTheEnds) {
  EXPECT_EQ(StrFindNoCase(1, "a Lang word", "l?NG"), 3);
  EXPECT_EQ(StrFindNoCase(0, "abc", "a"), 0);
  // Slots count from 0: slot 1 of width 3 starts at the fourth character and is padded to "de ".
  // Slots outside the text are all blanks.
  EXPECT_EQ(Slot("abcde", 1, 3) + Slot("abcde", 9, 3) + Slot("abcde", -1, 3), "de       ");
  EXPECT_EQ(StrRemoveBlanks(R"(a b "c d" e)"), R"(ab"c d"e)");
  std::string line = "12345";
  Overlay(line, 4, "xyz");
  EXPECT_EQ(line, "123xy");
  EXPECT_THAT(SplitLines("one\r\n\r\ntwo\nthree\x1A"), ElementsAre("one", "", "two", "three"));
}

TEST(PrintableText, BlanksControlsAndKeepsTheHostsColourCodesWhereTheyShow) {
  struct Case {
    std::string_view text;
    std::string_view plain;
    std::string_view coloured;
  };
  using namespace std::string_view_literals;
  // A colour code is \v, b, a digit and a hexadecimal digit in upper case. With a lower case e, an
  // x or too few characters, the \v is blanked even where colours are shown. Bytes from 0x80 up
  // pass unchanged.
  const Case cases[] = {
      {"\x1B]52;c;aGk=\a.ZIP", " ]52;c;aGk= .ZIP", " ]52;c;aGk= .ZIP"},
      {"a\r\nb\x1A\0c\x7F\t"sv, "a  b  c  ", "a  b  c  "},
      {"\x80\xFF\x9B[2J", "\x80\xFF\x9B[2J", "\x80\xFF\x9B[2J"},
      {"\vb1Eyellow \vb15bright", " b1Eyellow  b15bright", "\vb1Eyellow \vb15bright"},
      {"\vb1e \vbx1 \vb1", " b1e  bx1  b1", " b1e  bx1  b1"},
  };
  for (const auto& [text, plain, coloured] : cases) {
    EXPECT_EQ(PrintableText(text), plain);
    EXPECT_EQ(PrintableText(text, HostColours::kShown), coloured);
  }
}

TEST(FileNames, AreJudgedByTheDosRules) {
  for (const char* name : {R"(C:\HRB\FILES.HRB)", "c:name", R"(A.B\C.D)"}) {
    EXPECT_TRUE(FileNameValid(name)) << name;
  }
  for (const char* name :
       {"", "C:", R"(A\\B)", R"(A\)", ".A", "A.B.C", "AB:C", "A?", "A B", "1:A"}) {
    EXPECT_FALSE(FileNameValid(name)) << name;
  }
  for (const char* name : {"", "..", R"(..\X)", "A/B", "C:X", "A\nB"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(Dates, CountDaysFrom1980) {
  // Day 1 is 1 January 1980, so earlier dates give zero or less. Two-digit years belong to the
  // 1900s: 01-01-05 is 1905, 27,393 days before day 1. Malformed or refused dates give no value.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"01-01-80", 1},  {"31/12/1979", 0},    {"01.03.1984", 1522},
      {"310296", 5906}, {"02-03-1996", 5906}, {"01-01-05", -27392},
      {"01-13-96", {}}, {"01-01-2066", {}},   {"1-1-96", {}}};
  for (const auto& [text, days] : cases) EXPECT_EQ(DateDmyToDays(text), days) << text;
  EXPECT_EQ(WeekdayAbbrev(WeekdayOfDays(1)) + WeekdayAbbrev(WeekdayOfDays(-1)), "TueSun");
  EXPECT_EQ(MonthLength(1996, 2), 29);
  EXPECT_EQ(MonthLength(1997, 2), 28);
  // The high word 0x2065 holds 16 years after 1980, month 3 and day 5; the low word 0x48E0 holds 9
  // hours and 7 minutes.
  const DateTime stamp = UnpackDateTime(0x206548E0);
  EXPECT_EQ(LongDate(stamp.date) + ' ' + ShortTime(stamp.time), "05-03-1996 09:07");
}

}  // namespace
}  // namespace kestov
