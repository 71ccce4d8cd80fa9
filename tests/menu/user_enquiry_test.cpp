#include "menu/online/user_enquiry.h"

#include "primitives/keyboard.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

class UserEnquiryTest : public BoardTest {
 protected:
  /// Each of Ann's counters holds its own offset; Bob's record is all but empty.
  UserEnquiryTest() {
    Bytes ann(128);
    ann.Counted(0, "Ann Lee").Counted(36, "Bobcat").Counted(72, "Ref").Word(88, 40000);
    ann.Byte(90, 128 + 64 + 16).Byte(91, 8 + 16).Byte(92, 16 + 4).Byte(95, 3);
    ann.Counted(98, "111-222").Counted(113, "333-444");
    Bytes details(320);
    details.Long(26, 0x246548E0).Word(122, 1970).Byte(124, 2).Byte(125, 3).Counted(111, "English");
    details.PackedDate(130, 2001, 1, 2).PackedDate(132, 1998, 1, 1).PackedDate(134, 1997, 5, 6);
    for (const int offset : {34, 36, 38, 40, 42, 44, 46, 50, 56, 58, 60, 110, 120, 188}) {
      details.Byte(offset, offset);
    }
    Put("HRB/USERS.BBS", ann.str() + Bytes(128).Counted(0, "Bob Ray").str());
    Put("HRB/USERSEXT.BBS",
        details.str() + Bytes(320).PackedDate(132, 1997, 12, 30).Word(122, 1985).str());
  }

  static void Enquire() { QueryUsers(LoadedSuite(), {"", "", R"(C:\HRB\)", ""}); }

  struct Query {
    int option;
    int choice;  ///< 0 for an option without choices.
    bool reversed;
    const char* value;
  };

  /// The first two lines of the results.
  static std::array<std::string, 2> Results(const Query& query) {
    for (int option = 1; option < query.option; ++option) Type({kDown});
    for (int choice = 1; choice <= query.choice; ++choice) Type({choice == 1 ? kRight : kDown});
    Type({kEnter});
    if (query.reversed) Type({kSpace});
    if (query.value != nullptr) Type({kEnter, query.value});
    std::array<std::string, 2> lines;
    Type({kEnter, [&lines] { lines = {TrimRight(At(4, 2, 78)), TrimRight(At(5, 2, 78))}; }});
    Enquire();
    return lines;
  }

  static std::string Selected(const Query& query) {
    const auto lines = Results(query);
    return Left(lines[0], 3) + Left(lines[1], 3);
  }
};

TEST_F(UserEnquiryTest, EachCriterionSelectsByItsField) {
  const std::pair<Query, std::string> cases[] = {
      {{1, 1, false, "311297"}, "Ann"},   {{1, 1, true, "10198"}, "Bob"},
      {{1, 2, false, "010101"}, "Ann"},   {{1, 3, false, ""}, "Bob"},
      {{1, 3, true, "290279"}, "AnnBob"}, {{2, 1, false, "bob"}, "Bob"},
      {{2, 2, false, "bob"}, "Ann"},      {{2, 3, false, "bob"}, "AnnBob"},
      {{2, 3, true, "cat"}, "Bob"},       {{3, 0, false, "35"}, "Ann"},
      {{3, 0, false, "36"}, ""},          {{3, 0, true, "36"}, "Bob"},
      {{4, 1, false, "48"}, ""},          {{4, 2, false, "48"}, "Ann"},
      {{5, 0, false, "59"}, "Ann"},       {{6, 0, false, "39999"}, "Ann"},
      {{7, 0, true, "35"}, "AnnBob"},     {{7, 0, false, ""}, "Ann"},
      {{8, 2, false, nullptr}, "Ann"},    {{8, 1, true, nullptr}, "AnnBob"},
      {{9, 0, false, "222"}, "Ann"},      {{9, 0, true, "444"}, "Bob"},
  };
  for (int index = 0; const auto& [query, selected] : cases) {
    EXPECT_EQ(Selected(query), selected) << "case " << index;
    ++index;
  }
}

TEST_F(UserEnquiryTest, EachCriterionHasItsOwnColumns) {
  const std::pair<Query, std::string> cases[] = {
      {{1, 1, false, ""}, "01/01/98 05-03-98 03/02/70  06/05/97  02/01/01"},
      {{2, 1, false, "a"}, "Bobcat                        Ref"},
      {{3, 0, false, ""}, "   36 05-03-98 09:07:00 01/01/98   40k,   42m"},
      {{4, 1, false, ""}, "    46    38     50    44     60     58k  56m"},
      {{5, 0, false, ""}, "   60   120     46    38     50    44  40000"},
      {{6, 0, false, ""}, " 40000 -------- XX------ -------- -------- 110"},
      {{7, 0, false, ""}, "   34 Yes 188 Bobcat"},
      {{8, 2, false, nullptr}, "-------- XX------ -------- -------- FYNNYNYYNY"},
      {{9, 0, false, "1"}, "333-444        111-222        English   40000"},
  };
  for (const auto& [query, columns] : cases) {
    EXPECT_EQ(Results(query)[0], Fit("Ann Lee", 32) + columns);
  }
}

TEST_F(UserEnquiryTest, DatesAreCheckedInTheConfiguredOrder) {
  Type({kRight, kEnter, kEnter, "310299", kEnter,
        [] { EXPECT_THAT(Row(11), HasSubstr("310299 is not a possible date")); }, kSpace, "123197",
        kEnter, [] { EXPECT_THAT(Row(11), HasSubstr("123197 is not a possible date")); }});
  Enquire();
  Configure([](Bytes& config) { config.Byte(306, 32); });
  EXPECT_EQ(Selected({1, 1, false, "123197"}), "Ann");
}

TEST_F(UserEnquiryTest, EscGoesBackFromTheResultsAndTheModeButEndsAtTheValue) {
  const auto description_is = [](std::string text) {
    return [text] { EXPECT_EQ(TrimRight(At(18, 10, 65)), text); };
  };
  Type({kRight, kDown, kEnter, kEnter, "10198", kEnter, kEsc,
        description_is("Date (Expiry) is above/after the value 010198"),
        [] { EXPECT_EQ(ColourAt(10, 32), 112); }, kEnter, kEsc, description_is(""),
        [] { EXPECT_EQ(ColourAt(5, 6), 112); }, kUp, kEnter, kEnter, kEsc, 'x'});
  Enquire();
  EXPECT_EQ(WaitKey(), 'x');
}

TEST_F(UserEnquiryTest, UserWithoutASecondRecordIsFatal) {
  Put("HRB/USERSEXT.BBS", Bytes(320));
  Type({kEnd, kEnter, kEnter, kEnter});
  EXPECT_THROW(Enquire(), FatalFileError);
}

}  // namespace
}  // namespace kestov
