/*
 * Draws the main screen and runs what the sysop picks from its pull-down menus. MenuBar loads the
 * menus once and keeps the open menu and the chosen item in menu_ and item_, from which the
 * drawing methods work out what goes where. Run takes one key at a time: Leaves tells whether it
 * ends the screen, and Handle moves the choice or passes a command to RunItem. A command works on
 * the shared MenuSession and can leave a notice there for the status line.
 */
#include "menu/menu_bar.h"

#include <algorithm>
#include <utility>

#include "menu/calendar.h"
#include "menu/menu_items.h"
#include "menu/node_watch.h"
#include "menu/other_programs.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kBarWidth = 46;
constexpr int kTitleSpacing = 10;
constexpr int kTitleWidth = 8;
constexpr int kLabelWidth = 17;
constexpr Position kClockPosition{1, 73};
// Wiped before a pull-down is drawn, so it must take in the tallest one with its shadow: ten items
// from row 4 on put the border on row 14 and the shadow on row 15.
constexpr Rect kPullDownArea{3, 1, 15, kScreenColumns};

struct HelpLine {
  Position at;
  Colour colour;
};

// In the order of the messages from kMenuHelp on, since an entry's index is also its message's
// offset.
constexpr HelpLine kHelpLines[] = {
    {{5, 4}, colour::kWhiteOnGrey},  {{7, 10}, colour::kBlueOnGrey},
    {{8, 16}, colour::kBlueOnGrey},  {{10, 10}, colour::kBlueOnGrey},
    {{11, 10}, colour::kBlueOnGrey}, {{12, 10}, colour::kBlueOnGrey},
    {{14, 10}, colour::kRedOnGrey},
};

void ShowMenuHelp(const Suite& suite) {
  constexpr Rect kFrame{3, 2, 16, 79};
  const Popup box(kFrame, BoxStyle::kDoubleHorizontal, colour::kBlueOnGrey, Shadow::kNo);
  ScreenClearRegion(kFrame.Inside(), colour::kBlackOnGrey);
  for (int line = 0; const auto& [at, colour] : kHelpLines) {
    // A text at column 4 is cut to 79 - 4 = 75 characters and so ends at column 78, inside the
    // border.
    ScreenPrintAt(Left(suite.Text(msg::kMenuHelp + line++), kFrame.right - at.column), at, colour);
  }
  KeyWaitFresh();
}

void DrawPullDownFrame(Rect frame) {
  const auto [top, left, bottom, right] = frame;
  // The shadow is drawn first, so that the box covers all of it but the lower and right edges.
  ScreenFillRegion({top + 1, left + 2, bottom + 1, right + 2}, colour::kGrey, glyph::kLightShade);
  DrawBox(frame, BoxStyle::kDouble, colour::kLightCyan);
}

/// Menus and items are indexed from 0.
class MenuBar {
 public:
  // Loading menus_ through suite_ relies on suite_ being declared, and so initialised, before it.
  explicit MenuBar(MenuSession& session)
      : session_(session), suite_(session.suite), menus_(LoadPullDowns(suite_)) {}

  void Run() {
    DrawScreen();
    for (Key key = WaitKey(); !Leaves(key); key = WaitKey()) Handle(key);
  }

 private:
  const PullDown& Items() const { return menus_[menu_]; }
  int ItemCount() const { return static_cast<int>(Items().size()); }
  const MenuItem& Current() const { return Items()[item_]; }
  Rect Frame() const { return BoxAt(kLabelWidth + 2, ItemCount() + 2, TitleColumn(), 3); }
  int TitleColumn() const { return menu_ * kTitleSpacing + 1; }

  bool Leaves(Key key) const {
    return key == key::kEsc || (key == key::kEnter && Current().IsExit());
  }

  void Handle(Key key) {
    switch (key) {
      case key::kLeft: ChangeMenu(-1); break;
      case key::kRight: ChangeMenu(+1); break;
      case key::kUp: ChangeItem(-1); break;
      case key::kDown: ChangeItem(+1); break;
      case key::kEnter: RunItem(Current().command); break;
      case key::F(1): ShowMenuHelp(suite_); break;
      case key::Alt('C'): ShowCalendar(Today()); break;
      case key::Alt('Z'): RunItem({.run = RunShell}); break;
      default: break;
    }
  }

  void RunItem(const MenuCommand& command) {
    if (command.run == nullptr) return;
    command.run(session_);
    if (command.needs_redraw) DrawScreen();
    // Comes after DrawScreen, which writes the item's hint on the same line. The exchange empties
    // the notice, so that it is shown once.
    if (!session_.notice.empty()) ShowStatusLine(std::exchange(session_.notice, {}));
  }

  void ChangeMenu(int step) {
    const int count = static_cast<int>(menus_.size());
    // The old title must lose its highlight while menu_ still points to it.
    DrawTitle(colour::kYellow);
    // Adding count keeps the sum from going negative: left from menu 0 of 5 gives (0 - 1 + 5) % 5
    // = 4.
    menu_ = (menu_ + step + count) % count;
    // The new menu may be shorter: index 9 in a menu of ten becomes 7 in one of eight.
    item_ = std::min(item_, ItemCount() - 1);
    if (Current().IsSeparator()) StepOverSeparators(+1);
    DrawPullDown();
  }

  void ChangeItem(int step) {
    StepOverSeparators(step);
    DrawItems();
  }

  /// Goes round once at most, since a language file may hold nothing but separators.
  void StepOverSeparators(int step) {
    for (int tried = 0; tried < ItemCount(); ++tried) {
      item_ = (item_ + step + ItemCount()) % ItemCount();
      if (!Current().IsSeparator()) return;
    }
  }

  void DrawScreen() const {
    RemoveViewMarker(suite_);
    DrawMenuBackdrop(Concat(kSuiteTitle, " for the Harbex BBS"), suite_.config.bbs_name.text());
    ScreenPrintAt(Fit(suite_.Text(msg::kMenuTitles), kBarWidth), 1, 1, colour::kYellow);
    DrawPullDown();
  }

  void DrawTitle(Colour colour) const {
    ScreenPrintAt(Left(suite_.TextSlot(msg::kMenuTitles, menu_, kTitleSpacing), kTitleWidth), 1,
                  TitleColumn(), colour);
  }

  void DrawPullDown() const {
    DrawTitle(colour::kYellowOnBlue);
    // The time of this drawing; it does not run on while the menu waits for a key.
    ScreenPrintAt(LongTime(Now().time), kClockPosition, colour::kLightGreen);
    ScreenFillRegion(kPullDownArea, colour::kGrey, glyph::kMediumShade);
    DrawPullDownFrame(Frame());
    DrawItems();
  }

  void DrawItems() const {
    const Rect frame = Frame();
    for (int item = 0; item < ItemCount(); ++item) {
      const int row = frame.top + 1 + item;
      if (Items()[item].IsSeparator()) {
        ScreenPrintAt("╟"_dos + Repeat(glyph::kHorizontal, frame.Inside().Width()) + "╢"_dos, row,
                      frame.left, colour::kLightCyan);
      } else {
        ScreenPrintAt(' ' + Fit(Items()[item].label, kLabelWidth), row, frame.left + 1,
                      item == item_ ? colour::kBlackOnGrey : colour::kGrey);
      }
    }
    ShowStatusLine(suite_.Text(Current().command.hint));
  }

  MenuSession& session_;
  const Suite& suite_;
  const std::vector<PullDown> menus_;
  int menu_ = 0;
  int item_ = 0;
};

}  // namespace

void RunMenuBar(MenuSession& session) { MenuBar(session).Run(); }

}  // namespace kestov
