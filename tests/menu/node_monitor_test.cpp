/*
 * Plays the node monitor against status files that change while it is open. Steps queued between
 * the keys rewrite ONLINE.BBS or a message file, which shows when the monitor reads from disk and
 * when it keeps what it has drawn. Monitor runs the queue, and its result tells whether the user
 * left or asked for the callers.
 */
#include "menu/online/node_monitor.h"

#include "support/board_test.h"

namespace kestov {
namespace {

using namespace key;

std::string Node(int state, std::string_view user = "", int speed = 0) {
  // The name is a counted string at the start of the 128-byte record, followed by the state at 72
  // and the speed at 74.
  return Bytes(128).Counted(0, user).Byte(72, state).Long(74, speed);
}

class NodeMonitorTest : public BoardTest {
 protected:
  static MonitorEnd Monitor() {
    return MonitorNodes(LoadedSuite(), {"", "", "", R"(C:\HRB\NODES\)"});
  }
  static auto SelectedIs(int node) {
    // Node 1 is on row 6, so the selection bar of a node is on row 5 + node.
    return [node] { EXPECT_EQ(ColourAt(5 + node, 13), 31) << node; };
  }
};

TEST_F(NodeMonitorTest, ShowsNineNodesAndTheTotalsUntilF5ReadsThemAgain) {
  std::string nodes = Node(252, "Ann Lee", 115200) + Node(253, "Gone") + Node(254);
  // The file holds twelve nodes but the list has nine rows, so row 15 must stay blank.
  for (int node = 4; node <= 12; ++node) nodes += Node(255);
  Put("HRB/NODES/ONLINE.BBS", nodes);
  Put("HRB/SYSINFO.BBS",
      Bytes(168).Long(0, 1234567).Counted(4, std::string(35, 'x')).Word(44, 321).Word(86, 5));
  Type({[this] {
          EXPECT_EQ(At(6, 13, 56), "   1 Active   " + Fit("Ann Lee", 36) + "115200");
          EXPECT_EQ(At(7, 13, 18), "   2 Idle         ");
          EXPECT_EQ(At(8, 13, 13), "   3 Starting");
          EXPECT_EQ(At(14, 13, 12), "   9 Waiting");
          EXPECT_EQ(At(15, 13, 12), Blanks(12));
          EXPECT_EQ(At(18, 13, 55), "Total calls: 1234567               Users         : 321 ");
          EXPECT_EQ(At(19, 45, 24), "xx Last call at  : 00:05");
          // Takes effect on the screen only with F(5). By then kEnd has selected node 9, which no
          // longer exists, and the selection falls back to node 1.
          Put("HRB/NODES/ONLINE.BBS", Node(255) + Node(255));
        },
        kUp, SelectedIs(9), kDown, SelectedIs(1), kEnd, F(5), SelectedIs(1),
        [] {
          EXPECT_THAT(Screen(), Not(HasSubstr("Ann Lee")));
          EXPECT_THAT(Screen(), Not(HasSubstr("Starting")));
        },
        F(10)});
  EXPECT_EQ(Monitor(), MonitorEnd::kShowCallers);
}

TEST_F(NodeMonitorTest, DetailsAreReadAfreshAndTakenAwayAgain) {
  Put("HRB/NODES/ONLINE.BBS", Node(0, "Ann Lee"));
  std::string before;
  Type({[&] {
          before = Screen();
          // The list still shows Ann Lee, but the details must come from the file as it is when
          // Enter is pressed.
          Put("HRB/NODES/ONLINE.BBS",
              Bytes(Node(0, "Bob Ray", 9600)).Counted(36, "Ace").Counted(78, "Leeds"));
        },
        kEnter,
        [] {
          EXPECT_EQ(At(7, 13, 17), "Name    : Bob Ray");
          EXPECT_EQ(At(8, 13, 13), "Alias   : Ace");
          EXPECT_EQ(At(9, 13, 50), Fit("Location: Leeds", 37) + "Speed  : 9600");
        },
        kSpace, [&] { EXPECT_EQ(Screen(), before); }});
  EXPECT_EQ(Monitor(), MonitorEnd::kLeft);
}

TEST_F(NodeMonitorTest, MessageGoesAfterWhatTheFileHoldsWhenItIsSent) {
  Put("HRB/NODES/ONLINE.BBS", Node(255) + Node(0, "Ann Lee"));
  const std::string other(120, 'o');
  // A message given up with Esc and an empty one send nothing, so node 1 gets no message.
  Type({F(9), "never", kEsc, F(9), kEnter, F(9), kUp, kEsc, kDown, F(9), "hello",
        [&] { Put("HRB/NODES/MESSNODE.2", other + "torn"); }, kEnter});
  Monitor();
  EXPECT_EQ(Get("HRB/NODES/MESSNODE.1"), "");
  // The new record starts at 120, the end of the last whole message, and overwrites the torn
  // bytes.
  EXPECT_EQ(Get("HRB/NODES/MESSNODE.2"),
            other + Bytes(120).Counted(0, "Sysop", 35).Counted(38, "Hello", 80).str());
}

TEST_F(NodeMonitorTest, MessageThatCannotBeWrittenIsReported) {
  Put("HRB/NODES/ONLINE.BBS", Node(0, "Ann Lee"));
  MakeFull("HRB/NODES/MESSNODE.1");
  Type(
      {F(9), "hello", kEnter, [] { EXPECT_THAT(Row(11), HasSubstr("MESSNODE.1: Disk is full")); }});
  Monitor();
}

TEST_F(NodeMonitorTest, IdleAndMissingNodesTakeNoKeys) {
  const auto unmoved = [] { EXPECT_EQ(At(5, 13, 11), "Node Status"); };
  // The first keys meet no node file at all. After F(5) there is one node, but it is idle, and
  // Enter and F(9) must still do nothing.
  Type({kDown, kEnter, unmoved, F(9), [this] { Put("HRB/NODES/ONLINE.BBS", Node(253)); }, F(5),
        kEnter, unmoved, F(9), F(10)});
  EXPECT_EQ(Monitor(), MonitorEnd::kShowCallers);
  EXPECT_FALSE(Exists("HRB/NODES/MESSNODE.0"));
  EXPECT_FALSE(Exists("HRB/NODES/MESSNODE.1"));
}

}  // namespace
}  // namespace kestov
