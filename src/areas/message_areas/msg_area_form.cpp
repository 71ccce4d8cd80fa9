/*
 * Paints one message area in two passes: the labels, then the values over them, which can be
 * repainted alone when the area or its contents change. The values come from the shared table of
 * edit fields and from the few extra slots held here as constants. No state is kept between calls,
 * so hidden or empty values are painted too, to cover what stood there before. Labels go first,
 * because drawing them clears the screen.
 */
#include "areas/message_areas/msg_area_form.h"

#include "areas/message_areas/msg_area_fields.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

// Corners run top, left, bottom, right, with both ends counted: rows 3 to 21 take 19 consecutive
// texts.
constexpr Rect kLabels{3, 3, 21, 79};

// The values that are shown, but are no fields of the edit mode.
constexpr Rect kNumber{3, 64, 3, 68};
constexpr Rect kUplink{17, 64, 17, 79};
constexpr Rect kOwnAddress{20, 19, 20, 42};
constexpr Rect kSeenBySummary{17, 19, 17, 48};
constexpr Rect kExportSummary{18, 19, 19, 51};

void DrawValue(const Suite& suite, Rect slot, std::string_view text) {
  ScreenPrintAt(Fit(text, slot.Width()), slot.top, slot.left, suite.ScreenColour(2));
}

/// A summary also takes the column before its slot, and three after the slot's last row.
void DrawSummary(const Suite& suite, Rect slot, const AddressList& addresses) {
  int row = slot.top;
  for (const std::string& line : SummariseAddresses(addresses, slot.Width(), slot.Height())) {
    // For the export summary, row 18 is painted from column 18 to 51, and row 19 from 18 to 54.
    const int right = slot.right + (row == slot.bottom ? 3 : 0);
    DrawValue(suite, {row, slot.left - 1, row, right}, line);
    // A blank in the column before the slot goes back to the colour of the labels.
    if (StrIsBlank(Left(line, 1))) ScreenPrintAt(" ", row, slot.left - 1, suite.ScreenColour(1));
    ++row;
  }
}

std::string UplinkText(const AddressList& links, const HostMsgArea& area) {
  if (!area.IsEcho()) return "N/A";
  const NodeAddress uplink = links.OrEmpty(area.uplink);
  return uplink.InUse() ? uplink.Text() : "[No Uplink]";
}

std::string OwnAddressText(const AddressList& own, const HostMsgArea& area) {
  const bool sends = area.type == MsgAreaType::kNetMail || area.type == MsgAreaType::kEchoMail;
  const NodeAddress* address = own.Find(area.own_address);
  return sends && address != nullptr ? address->Text() : "";
}

}  // namespace

void DrawMsgAreaLabels(const Suite& suite) {
  DrawScreenFrame(suite, "KESTOV Message Area Editor v1.05");
  for (int line = 0; line < kLabels.Height(); ++line) {
    ScreenPrintAt(Left(suite.Text(msg::kMsgAreaLabels + line), kLabels.Width()), kLabels.top + line,
                  kLabels.left, suite.ScreenColour(1));
  }
}

void DrawMsgAreaValues(const Suite& suite, const MsgAddressLists& addresses, int number,
                       const HostMsgArea& area) {
  for (const MsgField& field : MsgFields()) {
    const std::string value = field.Shown(suite, area);
    // The value is worked out even when it is hidden, because its length tells how many blanks to
    // paint.
    ScreenPrintAt(field.is_shown(area) ? value : Blanks(StrLength(value)), field.at,
                  suite.ScreenColour(2));
  }
  DrawValue(suite, kNumber, Concat(number));
  DrawValue(suite, kUplink, UplinkText(addresses.echo_links, area));
  DrawValue(suite, kOwnAddress, OwnAddressText(addresses.own, area));

  // An area that is unused or keeps no messages gets empty lists, whatever its record still has
  // selected.
  const bool summarised = area.InUse() && KeepsMessages(area);
  DrawSummary(suite, kSeenBySummary,
              summarised ? SelectedAddresses(addresses.own, area.seen_by) : AddressList{});
  DrawSummary(suite, kExportSummary,
              summarised ? SelectedAddresses(addresses.echo_links, area.exports) : AddressList{});
}

}  // namespace kestov
