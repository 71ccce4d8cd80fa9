/*
 * Shows a list of addresses as pages of cells in a popup and, in select mode, lets Enter switch
 * the entry under the cursor. The two pickers differ only in their look and in the type of their
 * bitmap; both run the same loop of drawing a page, waiting for a key and moving. A switch goes
 * straight into the caller's bitmap, so leaving with Esc does not undo it.
 */
#include "areas/message_areas/address_pickers.h"

#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kColumns = 4;
constexpr int kColumnWidth = 18;

struct GridLook {
  std::string_view title;
  Rect frame;
  // Closes the grid just as Esc does, in both modes.
  Key closing_key;
  MessageId view_keys;
};

constexpr GridLook kExportGrid{"Export List", BoxAt(76, 18, 2, 6), key::F(10),
                               msg::kMsgAreaExportViewKeys};
constexpr GridLook kSeenByGrid{"SeenBy List", BoxAt(76, 10, 2, 10), key::F(8),
                               msg::kMsgAreaSeenByViewKeys};

/// The cells of a page count from 0, down one column after another.
template <std::size_t N>
class AddressGrid {
 public:
  // Keeps references only, which is enough because both pickers build and run the grid within one
  // statement.
  AddressGrid(const Suite& suite, const GridLook& look, const AddressList& list,
              AddressBitmap<N>& selection)
      : suite_(suite), look_(look), list_(list), selection_(selection) {}

  bool Run(AddressPicking mode) {
    // A host file that holds no address at all leaves nothing to show or to select.
    if (list_.empty()) {
      ShowStatusLine("Attempted to display unbuilt list", colour::kRed);
      TonePlay(Tune::kWarning);
      KeyWaitFresh();
      return false;
    }
    const bool selecting = mode == AddressPicking::kSelect;
    const Popup box(look_.title, look_.frame, colour::kWhiteOnBlue);
    // After the box, whose shadow may fall on the status line.
    ShowStatusLine(suite_.Text(selecting ? msg::kMsgAreaAddressKeys : look_.view_keys));
    bool switched = false;
    for (;;) {
      DrawPage();
      // Drawn over the finished page. The next DrawPage wipes it, so Move need not restore the
      // cell that the cursor leaves. In view mode the keys still move the cursor, but it is not
      // shown.
      if (selecting) DrawCell(cursor_, suite_.ScreenColour(4));
      const Key key = WaitKey();
      if (key == key::kEsc || key == look_.closing_key) return switched;
      // An unused entry, which includes any past the end of the list, can be switched neither on
      // nor off.
      if (key == key::kEnter && selecting && list_.OrEmpty(first_ + cursor_).InUse()) {
        selection_.Toggle(first_ + cursor_);
        switched = true;
      }
      Move(key);
    }
  }

 private:
  static constexpr int kEntries = AddressBitmap<N>::kEntries;

  int Rows() const { return look_.frame.Inside().Height(); }
  int Cells() const { return Rows() * kColumns; }

  // One column is filled before the next: with 8 rows, cell 9 lands in row 1 of the second column,
  // 18 screen columns to the right of the first.
  Position PlaceOf(int cell) const {
    const Rect inside = look_.frame.Inside();
    return {inside.top + cell % Rows(), inside.left + cell / Rows() * kColumnWidth};
  }

  void DrawCell(int cell, Colour colour) const {
    const Position at = PlaceOf(cell);
    const char mark = selection_.Has(first_ + cell) ? glyph::kSquare : '-';
    const std::string text = Concat(' ', mark, ' ', list_.OrEmpty(first_ + cell).Text());
    // Cut so that the text ends before the right edge of the frame.
    ScreenPrintAt(Left(text, look_.frame.right - at.column), at, colour);
  }

  void DrawPage() const {
    ScreenClearRegion(look_.frame.Inside(), suite_.ScreenColour(3));
    for (int cell = 0; cell < Cells(); ++cell) DrawCell(cell, suite_.ScreenColour(3));
  }

  void Move(Key key) {
    switch (key) {
      case key::kHome: cursor_ = 0; break;
      case key::kEnd: cursor_ = Cells() - 1; break;
      case key::kUp: MoveCursor(-1); break;
      case key::kDown: MoveCursor(+1); break;
      case key::kLeft: MoveCursor(-Rows()); break;
      case key::kRight: MoveCursor(+Rows()); break;
      case key::kPgUp: TurnPage(-1); break;
      case key::kPgDn: TurnPage(+1); break;
      default: break;
    }
  }

  // Adding Cells() keeps the sum from going negative before the remainder is taken: with 8 rows
  // and 32 cells, Left from cell 3 leads to 3 - 8 + 32 = 27.
  void MoveCursor(int cells) { cursor_ = (cursor_ + cells + Cells()) % Cells(); }

  void TurnPage(int pages) {
    // With a single page the cursor stays where it is, instead of jumping to the first cell.
    if (Cells() == kEntries) return;
    // Wraps at both ends. With 16 cells and 32 entries, page down leads from 1 to 17, and from 17
    // to 65 % 32 = 1. This relies on kEntries being a multiple of the page size; otherwise a wrap
    // would shift the page starts.
    first_ = (first_ + pages * Cells() + kEntries) % kEntries;
    cursor_ = 0;
  }

  const Suite& suite_;
  const GridLook& look_;
  const AddressList& list_;
  AddressBitmap<N>& selection_;
  int first_ = 1;  ///< The entry in the page's first cell.
  int cursor_ = 0;
};

}  // namespace

bool PickEchoLinks(const Suite& suite, const AddressList& links, AddressBitmap<32>& selection,
                   AddressPicking mode) {
  return AddressGrid(suite, kExportGrid, links, selection).Run(mode);
}

bool PickSeenByAddresses(const Suite& suite, const AddressList& own_addresses,
                         AddressBitmap<4>& selection, AddressPicking mode) {
  return AddressGrid(suite, kSeenByGrid, own_addresses, selection).Run(mode);
}

}  // namespace kestov
