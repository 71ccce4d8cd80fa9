#include "menu/online/recent_callers.h"

#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

Bytes Call(std::string_view name) { return Bytes(128).Byte(0, 1).Counted(1, name); }

class RecentCallersTest : public BoardTest {
 protected:
  static void List() { ListRecentCallers(LoadedSuite(), {"", "", R"(C:\HRB\)", ""}); }
  static auto TopIs(std::string text) {
    return [text] { EXPECT_EQ(At(4, 2, StrLength(text)), text); };
  }
  static auto Says(std::string text) {
    return [text] { EXPECT_THAT(Screen(), HasSubstr(text)); };
  }
};

TEST_F(RecentCallersTest, ShowsEachCallInItsColumns) {
  Put("HRB/TODAY.BBS", Call("Bartholomew Featherstonehaugh")
                               .Counted(73, "Leeds")
                               .Long(99, 115200)
                               .Word(103, 5)
                               .Word(105, 2359)
                               .Byte(107, 1 + 4 + 8 + 128)
                               .str() +
                           Call("Ann Lee").Byte(107, 2 + 16 + 32 + 64).str());
  List();
  EXPECT_EQ(Row(4),
            "│  1 Bartholomew FeathersLeeds                115200    1 00:05  23:59 N-DR---P│");
  EXPECT_EQ(Row(5),
            "│  2 Ann Lee                                   Local    1 00:00  00:00 -U--SOC-│");
  EXPECT_EQ(ColourAt(4, 4), 30);
  EXPECT_EQ(ColourAt(4, 6), 23);
}

TEST_F(RecentCallersTest, PagesAndChangesTheDay) {
  std::string calls;
  for (int call = 1; call <= 45; ++call) calls += Call("Now");
  Put("HRB/TODAY.BBS", calls);
  Put("HRB/YESTER.BBS", Call("Then"));
  Type({kPgDn, TopIs(" 20"), kPgDn, TopIs(" 39"), kPgDn, TopIs(" 27"), kRight, kDown, TopIs(" 27"),
        kPgUp, TopIs("  8"), kLeft, TopIs("  1 Then"), Says("Yesterday's calls"), kRight,
        TopIs("  1 Now"), Says("Today's calls")});
  List();
  EXPECT_EQ(Bells(), 0);
}

TEST_F(RecentCallersTest, DoesWithoutMissingAndEmptyLogs) {
  Type({Says("Unable to locate TODAY.BBS"), kSpace});
  List();
  Put("HRB/TODAY.BBS", "");
  Type({Says("No calls have been logged"), kSpace});
  List();

  Put("HRB/YESTER.BBS", Call("Then"));
  const int bells = Bells();
  Type({kRight, Alt('V'), TopIs("  1 Then"), Says("Yesterday's calls")});
  List();
  EXPECT_EQ(Bells(), bells + 1);
}

TEST_F(RecentCallersTest, ViewerFindsTheCallerInAnyCase) {
  Put("HRB/TODAY.BBS", Call("Stranger").str() + Call("ANN LEE").str());
  Put("HRB/USERS.BBS", Bytes(128).Counted(0, "Ann Leeson").str() + Bytes(128)
                                                                       .Counted(0, "Ann Lee")
                                                                       .Counted(36, "Ace")
                                                                       .Word(88, 40000)
                                                                       .Byte(90, 1)
                                                                       .Byte(91, 16)
                                                                       .Counted(98, "111")
                                                                       .Counted(113, "222")
                                                                       .str());
  Bytes details(320);
  details.Counted(0, "Leeds").Long(26, 0x246548E0).Word(122, -1).Byte(124, 2).Byte(125, 3);
  details.PackedDate(130, 2001, 1, 2).PackedDate(132, 1995, 3, 4).PackedDate(134, 1997, 5, 6);
  for (const int offset : {34, 36, 38, 40, 44, 46, 50, 56, 58, 60, 137, 185}) {
    details.Byte(offset, offset);
  }
  Put("HRB/USERSEXT.BBS", Bytes(320).str() + details.str());

  const auto shows_ann = [] {
    std::string left;
    std::string right;
    for (int row = 4; row <= 21; ++row) {
      left += StrTrim(At(row, 20, 12)) + '|';
      right += StrTrim(At(row, 72, 8)) + '|';
    }
    EXPECT_EQ(left,
              "2 of 2|Ann Lee|Ace|Leeds||40000|111|222||04-03-1995|05-03-1998|03-02-65535|"
              "02-01-2001|06-05-1997|||[None]|[Self]|");
    EXPECT_EQ(right, "Yes|No|Yes|No|185|137||||38|46|44|50|34|60|40|56|58|");
    EXPECT_EQ(At(13, 46, 2) + At(14, 45, 6), "36 09:07");
  };
  const auto back_in_list = [] {
    EXPECT_THAT(Screen(), Not(HasSubstr("Number:")));
    EXPECT_THAT(Row(24), StartsWith("Today's calls"));
  };
  Type({Alt('V'), "3", kEnter, Says("[1  ]"), "2", kEnter, shows_ann, kSpace, back_in_list,
        Alt('V'), kEnter, Says("not in the user base"), kSpace, back_in_list, Alt('V'), "0", kEnter,
        back_in_list});
  List();
}

}  // namespace
}  // namespace kestov
