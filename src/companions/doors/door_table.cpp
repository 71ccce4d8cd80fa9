#include "companions/doors/door_table.h"

#include "primitives/dates.h"
#include "primitives/numbers.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kLinesPerPage = 21;
constexpr Colour kBarColour = colour::kYellowOnRed;

std::string DoorLine(int number, const DoorRecord& door) {
  return Concat('#', StrFormatNumber(number, "### "), "Name: ", door.name.padded(),
                " Calls:", StrFormatNumber(door.uses, "##,### "),
                "Last: ", ShortDate(FromDdmmyy(door.date), DateOrder::kDayFirst, '/'), " @ ",
                LongTime(FromHhmmss(door.time)));
}

Key Prompt(std::string_view text) {
  ShowStatusLine(Concat(' ', text), kBarColour, kBarColour);
  return WaitKey();
}

bool EndsListing(Key key) { return key == key::kHome || key == key::kEsc; }

/// Gives Home or Esc. The count of lines goes on from one listing to the next.
Key ListDoors(const Records<DoorRecord>& doors, int& lines) {
  ScreenClearRegion(kScreenFrame, colour::kGrey);
  SetViewport(kScreenFrame.top, kScreenFrame.bottom);
  int number = 0;
  for (const DoorRecord& door : doors) {
    if (++lines > kLinesPerPage) {
      lines = 0;
      if (const Key key = Prompt("Press Any Key to continue"); EndsListing(key)) return key;
    }
    // Ended only when the next one comes, or a full page would scroll its first door away unseen.
    if (number > 0) PrintLine();
    Print(DoorLine(++number, door));
  }
  for (;;) {
    const Key key = Prompt("End of list : Press HOME to relist, ESC to exit");
    if (EndsListing(key)) return key;
  }
}

}  // namespace

void ShowDoorTable(const Records<DoorRecord>& doors) {
  ScreenClear();
  ScreenPrintAt(Fit("                       KESTOV Door Usage Statistics   v1.05.00", 79), 1, 1,
                kBarColour);
  for (int lines = 0; ListDoors(doors, lines) == key::kHome;) continue;
  PrintLine();
  ScreenClear();
  PrintLine("Thanks for using Kestov");
}

}  // namespace kestov
