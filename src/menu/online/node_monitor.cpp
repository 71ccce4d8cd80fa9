/*
 * Shows up to nine nodes from the host's status file on a full screen and lets the sysop open a
 * node's details or leave it a message. MonitorNodes runs BrowseNodes in a loop, and each pass
 * redraws the screen and reads the files anew, so F5 refreshes simply by ending a pass. Within a
 * pass the list keeps the records loaded at its start; the details popup alone reads the status
 * file again. Messages go to a separate file for each node, and a failure there is shown in a box
 * without ending the view.
 */
#include "menu/online/node_monitor.h"

#include "primitives/numbers.h"
#include "records/host_system.h"
#include "shared/help.h"
#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

// Both the height of kNodeRows (rows 6 to 14) and the cut in LoadNodes depend on this, so the list
// needs no scrolling.
constexpr int kMostNodes = 9;
constexpr Rect kFrame = BoxAt(58, 17, 11, 4);
constexpr Rect kNodeRows{6, 13, 5 + kMostNodes, 68};
constexpr Colour kFrameColour = colour::kYellowOnBlue;

// A missing status file gives an empty list, not an error. Twelve records are cut to nine, while
// three stay three, since the resize can only shrink.
Records<HostNodeStatus> LoadNodes(const HostPaths& paths) {
  const std::string path = Concat(paths.nodes, kNodeStatusFile);
  if (!FileExists(path)) return {};
  auto nodes = Must(LoadRecords<HostNodeStatus>(path), {Unit::kNetmgr, 28});
  nodes.resize(std::min(nodes.Count(), kMostNodes));
  return nodes;
}

// Each state without a case of its own counts as active. The fixed texts are ten characters wide,
// so an active line takes 4 + 10 + 36 + 6 = 56 columns, the exact width of kNodeRows (13 to 68).
std::string NodeLine(int number, const HostNodeStatus& node) {
  const std::string start = StrFormatNumber(number, "####");
  switch (node.state) {
    case NodeState::kIdle: return start + " Idle     ";
    case NodeState::kStarting: return start + " Starting ";
    case NodeState::kWaiting: return start + " Waiting  ";
  }
  return Concat(start, " Active   ", Fit(node.user_name.text(), 36),
                StrFormatNumber(node.speed, "######"));
}

void DrawMonitor(const Suite& suite) {
  const Colour bars = suite.ScreenColour(4);
  DrawShadedScreen(bars);
  ScreenPrintAt(Fit(suite.Text(msg::kMonitorTitle), kScreenColumns), 1, 1, bars);
  ShowStatusLine(suite.Text(msg::kMonitorKeys), bars, bars);
  DrawShadowBox("", kFrame, kFrameColour);
  ScreenPrintAt(suite.Text(msg::kMonitorHeading), 5, 13, suite.ScreenColour(3));
  ScreenPrintAt("╟"_dos + Repeat(glyph::kHorizontal, 57) + "╢"_dos, 17, 11, kFrameColour);

  // Slots 0 and 1 go down the left side, 2 and 3 down the right. A full 15-character label at
  // column 13 would reach column 27, but its value starts at 26, so ShowTotals has to print after
  // this.
  constexpr Position kLabels[] = {{18, 13}, {19, 13}, {18, 48}, {19, 48}};
  for (int slot = 0; const Position at : kLabels) {
    ScreenPrintAt(TrimLeft(suite.TextSlot(msg::kMonitorTotals, slot++, 15)), at, bars);
  }
}

void ShowTotals(const Suite& suite) {
  // The name starts at column 26 and the next label at 48, so 21 characters end at column 46 and
  // leave one blank between them.
  constexpr int kRoomBeforeNextLabel = 21;
  const std::string path = suite.HostFile(kSysInfoFile);
  // Without the file the labels stay on screen with no values beside them.
  if (!FileExists(path)) return;
  const auto info = Must(LoadRecord<HostSysInfo>(path), {Unit::kNetmgr, 33, 35});
  const Colour values = suite.ScreenColour(2);
  ScreenPrintAt(Concat(info.calls), 18, 26, values);
  ScreenPrintAt(Left(info.last_caller.text(), kRoomBeforeNextLabel), 19, 26, values);
  ScreenPrintAt(Concat(info.users), 18, 64, values);
  ScreenPrintAt(Left(ShortTime(FromHhmm(info.last_call_time)), 5), 19, 64, values);
}

void ShowNodeDetails(const Suite& suite, const HostNodeStatus& node) {
  constexpr int kLabelWidth = 9;
  const Popup box("", kFrame, kFrameColour);
  ScreenPrintAt(suite.TextSlot(msg::kMonitorDetailsTitle, 0, 16), 5, 13, suite.ScreenColour(4));

  const std::pair<Position, std::string> fields[] = {
      {{7, 13}, Concat(node.user_name.text())},
      {{8, 13}, Concat(node.alias.text())},
      {{9, 13}, Concat(node.location.text())},
  };
  // The three labels are slots 0 to 2 of one message, and the values start at column 13 + 9 + 1 =
  // 23.
  for (int slot = 0; const auto& [at, value] : fields) {
    ScreenPrintAt(suite.TextSlot(msg::kMonitorDetailsLabels, slot++, kLabelWidth), at,
                  suite.ScreenColour(1));
    ScreenPrintAt(value, at.row, at.column + kLabelWidth + 1, suite.ScreenColour(2));
  }
  // The label for the speed is not a slot: it is taken from the last eight characters of the same
  // message.
  ScreenPrintAt(Right(suite.Text(msg::kMonitorDetailsLabels), 8), 9, 50, suite.ScreenColour(1));
  ScreenPrintAt(Concat(node.speed), 9, 59, suite.ScreenColour(2));
  WaitKey();
}

std::optional<std::string> AskForMessage() {
  const Popup box("Send Online Message", BoxAt(76, 3, 2, 19), colour::kWhiteOnGreen);
  std::string text;
  const Key key = EditUntilStored(text, {{20, 4}, 73, colour::kYellowOnGreen});
  // Esc, or Enter on an empty line, means that nothing is to be sent. Another key that ends the
  // editing returns the text as it stands.
  if (key == key::kEsc || (key == key::kEnter && text.empty())) return std::nullopt;
  return text;
}

Status AppendMessage(const std::string& path, std::string_view text) {
  Result<File> opened = FileOpenPatiently(path, OpenMode::kUpdateOrCreate);
  if (!opened) return opened.error();
  RecordFile<HostNodeMessage> file(*std::move(opened));
  // The braces clear the whole record, so the fields not set below are written as zeros and not as
  // stray memory.
  HostNodeMessage message{};
  message.sender = "Sysop";
  message.text = text;
  if (Status written = file.Append(message); !written) return written;
  // The result of closing is passed on too, because a write may fail only at that point.
  return file.Close();
}

/// The file is not held while the sysop types: the node must stay free to collect its messages.
Status SendMessage(const HostPaths& paths, int node) {
  const std::string path = Concat(paths.nodes, "MESSNODE.", node);
  // Tries the file, creating it if need be, before the sysop types a message that could not be
  // stored. The handle belongs to the if statement and is gone before AskForMessage runs;
  // AppendMessage opens the file again.
  if (const auto file = FileOpenPatiently(path, OpenMode::kUpdateOrCreate); !file) {
    return file.error();
  }
  const std::optional<std::string> text = AskForMessage();
  // Backing out counts as success, so the caller shows no error box.
  return text ? AppendMessage(path, *text) : Status{};
}

/// Shows the nodes as they are now, and gives the key that ends this view: Esc, F5 or F10.
Key BrowseNodes(const Suite& suite, const HostPaths& paths) {
  DrawMonitor(suite);
  const Records<HostNodeStatus> nodes = LoadNodes(paths);
  ShowTotals(suite);
  // The list numbers its items from 1 and the records from 0, hence node - 1. The callback refers
  // to nodes, which must therefore outlive the list.
  PagedList list({kNodeRows, kFrameColour, suite.ScreenColour(2), suite.ScreenColour(4)},
                 kMenuRules, nodes.Count(),
                 [&nodes](int node) { return NodeLine(node, nodes[node - 1]); });
  for (;;) {
    const Key key = list.Browse();
    if (key == key::kEsc || key == key::F(5) || key == key::F(10)) return key;
    if (key == key::F(1)) ShowHelp(suite, topic::kNodeMonitor, suite.ScreenColour(2));

    const HostNodeStatus* const node = nodes.Find(list.current());
    // Details and messages need a node that was in use when the list was loaded; an empty list has
    // no current record at all.
    if (node == nullptr || node->state == NodeState::kIdle) continue;
    // Reads the file again so that the popup shows the node as it is now. OrEmpty covers a file
    // that has vanished or become shorter since the list was loaded.
    if (key == key::kEnter) ShowNodeDetails(suite, LoadNodes(paths).OrEmpty(list.current()));
    if (key == key::F(9)) {
      const Status sent = SendMessage(paths, list.current());
      if (!sent) ShowMessageBox(Describe(sent.error()));
    }
  }
}

}  // namespace

MonitorEnd MonitorNodes(const Suite& suite, const HostPaths& paths) {
  for (;;) {
    const Key key = BrowseNodes(suite, paths);
    if (key == key::kEsc) return MonitorEnd::kLeft;
    if (key == key::F(10)) return MonitorEnd::kShowCallers;
  }
}

}  // namespace kestov
