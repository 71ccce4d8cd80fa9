/*
 * Runs the shared screen widgets against a scripted keyboard and checks what they return, draw and
 * store. A widget reads its keys while it runs, so each script is queued with Type() before the
 * call that consumes it. Lambdas among the steps look at the screen at the moment the widget asks
 * for its next key. Steps that nobody reads fail the test when the fixture is destroyed.
 */
#include "shared/dialogs.h"
#include "shared/pickers.h"
#include "shared/viewer.h"
#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;
using ToolkitTest = BoardTest;

TEST_F(ToolkitTest, EditLineEditsAndStores) {
  // The text is taken by value, so each case starts from its own string and returns what
  // EditLine() left in it. The field has 8 columns from column 10 of row 5, which puts its
  // brackets in columns 9 and 18.
  const auto edited = [](std::string text, std::initializer_list<Step> steps,
                         Accept accept = Accept::kAnything) {
    Type(steps);
    EditLine(text, {{5, 10}, 8, 7, accept});
    return text;
  };
  EXPECT_EQ(edited("", {"abc", kBackspace, "d", kEsc}), "Abd");
  // Inserting "xy" before "two" would make nine characters, so the last one falls off the 8-wide
  // field.
  EXPECT_EQ(edited("one two", {kCtrlRight, kIns, "xy", kEnter}), "one xytw");
  EXPECT_EQ(edited("one two", {kEnd, kCtrlLeft, kCtrlEnd, kTab}), "one");
  EXPECT_EQ(edited("old", {"new", kUp}), "old");
  EXPECT_EQ(edited("old", {Alt('C'), "x", Alt('R'), kDel, kEnter}), "ld");
  EXPECT_EQ(edited("", {"1a 2", kEnter}, Accept::kDigits), "12");
  EXPECT_EQ(edited("much too long", {[] { EXPECT_EQ(At(5, 9, 10), "[much too]"); }, kEnter}),
            "much too long");
  EXPECT_EQ(edited("much too long", {"M", kEnd, "x", kEnter}), "Much too");
  // The count runs over all the cases above together, not just the last one.
  EXPECT_EQ(Bells(), 1);
}

TEST_F(ToolkitTest, PagedListFollowsItsRules) {
  const struct {
    PagingRules rules;
    std::vector<Key> keys;
    int first;
    int current;
  } cases[] = {
      {{}, {kUp}, 1, 10},
      {{}, {kUp, kPgDn, kPgDn}, 21, 25},
      {{}, {kPgDn, kPgDn, kPgDn}, 16, 16},
      {{.last_page = LastPage::kAlwaysFull}, {kPgDn, kPgDn}, 16, 16},
      {{Arrows::kTurnPages, LastPage::kShortThenToFirst}, {kEnd, kUp}, 6, 6},
      {{Arrows::kTurnPages, LastPage::kShortThenToFirst}, {kDown, kEnd, kPgDn}, 1, 1},
      {{Arrows::kTurnDownOnly}, {kPgDn, kUp}, 11, 11},
      {{.arrows = Arrows::kScroll, .end_selects_last = true}, {kEnd, kDown}, 16, 25},
      {{Arrows::kScroll}, {kEnd, kUp}, 15, 15},
  };
  for (const auto& [rules, keys, first, current] : cases) {
    // With 25 items and ten rows, pages start at 1, 11 and 21, or at 16 where the last page is
    // kept full. Position 10 on page 11 is item 20, and one page further it is held at item 25.
    PagedList list({{1, 1, 10, 20}, 7, 7, 112}, rules, 25, [](int item) { return Concat(item); });
    for (const Key key : keys) list.HandleKey(key);
    EXPECT_EQ(Row(1), Concat(first));
    EXPECT_EQ(list.current(), current);
    EXPECT_EQ(ColourAt(current - first + 1, 1), 112);
  }
}

TEST_F(ToolkitTest, TheViewerScrollsSearchesAndRestoresTheScreen) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 100; ++i) lines.push_back(Concat("line\t", i));
  // The tab runs to column 8 and "40" fills two more, so with 90 blanks the needle starts at
  // column 101 and the search must scroll sideways to show it.
  lines[39] += Blanks(90) + "Needle";
  Type({kEnd, [] { EXPECT_EQ(At(21, 3, 11), "line    100"); }, kHome, F(3), "needle", kEnter,
        [] {
          EXPECT_EQ(At(3, 41, 6), "Needle");
          EXPECT_EQ(ColourAt(3, 46), 112);
        },
        F(3), Alt('C'), "hay", kEnter, [] { EXPECT_EQ(At(5, 32, 16), "Match not found!"); }, " ",
        kEsc});
  ViewText("TITLE", lines, 31);
  EXPECT_EQ(Row(2), "");
}

TEST_F(ToolkitTest, FileGroupsArePickedTickedAndDescribed) {
  Put("HRB/FILEGRP.HRB", Bytes(48 * 20).Counted(48, "Games"));
  const Suite suite = LoadedSuite();
  Type({[] {
          EXPECT_EQ(At(4, 3, 11) + At(5, 3, 11) + At(6, 3, 13),
                    "   0 Global   1 Games    2 [Unused]");
        },
        kPgDn, kEnter});
  EXPECT_EQ(PickFileGroup(suite, {3, 2}), 3);

  FileGroupSet groups;
  // One script serves both calls below: Enter ends the first with groups 1 and 2 ticked, and the
  // second takes "+" and then Esc, which drops the change.
  Type({kDown, " ", kDown, " ", kEnter, "+", kEsc});
  TickFileGroups(suite, {3, 2}, groups);
  TickFileGroups(suite, {3, 2}, groups);
  EXPECT_EQ(DescribeFileGroups(groups), "1, 2");
  Type({"+", kEnter});
  TickFileGroups(suite, {3, 2}, groups);
  EXPECT_EQ(DescribeFileGroups(groups), "0, 1, 2, 3, 4, 5, 6, 7, 8, 9+");
}

TEST_F(ToolkitTest, SmallDialogs) {
  const Suite suite = LoadedSuite();
  Type({"c:\\none", kEnter, [] { EXPECT_THAT(Row(24), HasSubstr("no such directory")); }, Alt('C'),
        "c:\\hrb", kEnter});
  EXPECT_EQ(InputPath(suite, PathKind::kDirectory, "", 15), "C:\\hrb\\");

  Type({"abc", [] { EXPECT_THAT(Row(10), HasSubstr("│ Password: [***     ]  │")); }, kDown, "d",
        kEnter});
  EXPECT_EQ(PromptValue("Password:", "", 8, Secret::kYes), "D");

  AccessFlags flags;
  Type({kLeft, "x", kUp, " ", kEsc});
  EditFlagSets(suite, flags, {10, 48});
  EXPECT_THAT(flags.sets, ElementsAre(128, 0, 0, 1));

  // Two calls share these keys, each taking an arrow and Enter: Right leads from 112 to 1, Left
  // back again.
  Type({kRight, kEnter, kLeft, kEnter});
  EXPECT_EQ(ScreenPickColor({3, 10}, 112, 31), 1);
  EXPECT_EQ(ScreenPickColor({3, 10}, 1, 31), 112);
}

}  // namespace
}  // namespace kestov
