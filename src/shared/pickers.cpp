#include "shared/pickers.h"

#include "primitives/numbers.h"
#include "records/host_files.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

struct AreaPickerLook {
  Rect frame;
  std::string_view title;
  int title_column;
  int indent;
  int cursor_width;
};

constexpr AreaPickerLook kFileAreaPicker{{3, 38, 19, 77}, " [Pick the file area] ", 41, 1, 36};
constexpr AreaPickerLook kMsgAreaPicker{{3, 30, 19, 77}, " [Pick the message area] ", 31, 0, 46};

Records<HostFileGroup> LoadFileGroups(const Suite& suite) {
  const std::string path = suite.HostFile(kFileGroupsFile);
  if (!FileExists(path)) ReportFileError({DosErrorCode::kFileNotFound, path}, {Unit::kFgpopup, 8});
  auto groups = Must(LoadRecords<HostFileGroup>(path), {Unit::kFgpopup, 6, 86});
  if (groups.empty()) ReportFileError({DosErrorCode::kInputPastEnd, path}, {Unit::kFgpopup, 22});
  groups.resize(std::min(groups.Count(), kFileGroupCount));
  return groups;
}

/// With `ticks`, each entry has a column for its mark.
class GroupList {
 public:
  GroupList(const Suite& suite, Position corner, const FileGroupSet* ticks)
      : groups_(LoadFileGroups(suite)),
        frame_(BoxAt(38, 19, corner.column, corner.row)),
        box_(frame_, BoxStyle::kDouble, suite.ScreenColour(1)),
        list_(
            {frame_.Inside(), suite.ScreenColour(1), suite.ScreenColour(2), suite.ScreenColour(3)},
            {.last_page = LastPage::kAlwaysFull}, groups_.Count(),
            [this, ticks](int item) { return Line(item - 1, ticks); }) {
    ScreenPrintAt(" Select file group ", frame_.top, frame_.left + 2, colour::kWhiteOnCyan);
  }

  Key Browse() { return list_.Browse(); }
  int current_group() const { return list_.current() - 1; }
  int group_count() const { return groups_.Count(); }

 private:
  std::string Line(int group, const FileGroupSet* ticks) const {
    std::string_view name = groups_[group].InUse() ? groups_[group].name.text() : "[Unused]";
    if (group == 0) name = "Global";
    const std::string entry = Concat(StrFormatNumber(group, "#### "), Fit(name, 30));
    if (ticks == nullptr) return entry;
    return (ticks->BitsTest(group) ? glyph::kCheckMark : ' ') + entry;
  }

  const Records<HostFileGroup> groups_;
  const Rect frame_;
  const Popup box_;
  PagedList list_;
};

constexpr int kColourCount = 128;
constexpr int kForegrounds = 16;

void DrawColourGrid(Rect grid, int selected) {
  for (int sample = 0; sample < kColourCount; ++sample) {
    const Position at{grid.top + sample % kForegrounds, grid.left + sample / kForegrounds * 4};
    // Many terminals do not blink, so the selection has brackets as well.
    const bool chosen = sample == selected;
    ScreenPrintAt(chosen ? "[■]▒"_dos : " ■ ▒"_dos, at, colour::kKeep);
    // Set apart from the text, because white on grey with blink has the value of kKeep.
    ScreenColorRegion({at.row, at.column, at.row, at.column + 2},
                      sample | (chosen ? colour::kBlink : 0));
  }
}

int MoveInColourGrid(int selected, Key key) {
  constexpr int kLast = kColourCount - 1;
  switch (key) {
    case key::kUp: return (selected + kLast) % kColourCount;
    case key::kDown: return (selected + 1) % kColourCount;
    case key::kLeft:
      if (selected == 0) return kLast;
      return selected - kForegrounds + (selected < kForegrounds ? kLast : 0);
    case key::kRight:
      if (selected == kLast) return 0;
      return selected + kForegrounds - (selected + kForegrounds > kLast ? kLast : 0);
    case key::kHome: return 0;
    case key::kEnd: return kLast;
    case key::kPgUp: return selected & ~(kForegrounds - 1);
    case key::kPgDn: return selected | (kForegrounds - 1);
    default: return selected;
  }
}

}  // namespace

std::optional<int> PickArea(const Suite& suite, AreaKind kind, int count, int start,
                            const PagedList::LineOf& line_of, const std::function<void()>& help) {
  constexpr int kRowsAboveStart = 5;
  const AreaPickerLook& look = kind == AreaKind::kFiles ? kFileAreaPicker : kMsgAreaPicker;
  const Popup box(look.frame, BoxStyle::kDouble, suite.ScreenColour(3));
  ScreenPrintAt(look.title, look.frame.top, look.title_column, suite.ScreenColour(3));
  ShowStatusLine(suite.Text(msg::kAreaPickerKeys));

  const Colour background = suite.ScreenColour(kind == AreaKind::kFiles ? 3 : 2);
  PagedList list({look.frame.Inside(), background, suite.ScreenColour(2), suite.ScreenColour(4),
                  look.indent, look.cursor_width},
                 {Arrows::kTurnPages, LastPage::kShortThenToFirst}, count, line_of);
  if (start > kRowsAboveStart) list.GoTo(start, kRowsAboveStart);
  for (Key key = list.Browse(); key != key::kEsc; key = list.Browse()) {
    if (key == key::kEnter && count > 0) return list.current();
    if (key == key::F(1) && help) help();
  }
  return std::nullopt;
}

std::optional<int> PickFileGroup(const Suite& suite, Position corner) {
  GroupList list(suite, corner, nullptr);
  for (Key key = list.Browse(); key != key::kEsc; key = list.Browse()) {
    if (key == key::kEnter) return list.current_group();
  }
  return std::nullopt;
}

bool TickFileGroups(const Suite& suite, Position corner, FileGroupSet& groups,
                    const std::function<void()>& help) {
  FileGroupSet ticks = groups;
  GroupList list(suite, corner, &ticks);
  for (;;) {
    switch (list.Browse()) {
      case key::kEnter: groups = ticks; return true;
      case key::kEsc: return false;
      case key::F(1):
        if (help) help();
        break;
      case key::kSpace:
        ticks.BitsSet(list.current_group(), !ticks.BitsTest(list.current_group()));
        break;
      case '+':
      case key::Alt('T'):
        for (int group = 0; group < list.group_count(); ++group) ticks.BitsSet(group);
        break;
      case '-':
      case key::Alt('U'): ticks = {}; break;
      default: break;
    }
  }
}

std::string DescribeFileGroups(const FileGroupSet& groups) {
  constexpr int kWidth = 26;
  if (groups == FileGroupSet{}) return Fit("Global only", kWidth);
  if (groups == AllFileGroups()) return Fit("0 .. 255", kWidth);
  std::string text;
  for (int group = 0; group < kFileGroupCount; ++group) {
    if (groups.BitsTest(group)) text += Concat(text.empty() ? "" : ", ", group);
    if (StrLength(text) >= kWidth) return text + '+';
  }
  return text;
}

std::optional<Colour> ScreenPickColor(Position corner, Colour start, Colour frame_colour,
                                      const std::function<void()>& help) {
  const Rect frame = BoxAt(33, 18, corner.column, corner.row);
  const Popup box(frame, BoxStyle::kDouble, frame_colour, Shadow::kNo);
  for (int selected = start % kColourCount;;) {
    DrawColourGrid(frame.Inside(), selected);
    const Key key = WaitKey();
    if (key == key::kEsc) return std::nullopt;
    if (key == key::kEnter) return static_cast<Colour>(selected);
    if (key == key::F(1) && help) help();
    selected = MoveInColourGrid(selected, key);
  }
}

void RunToolPanel(std::string_view items, int width, const std::function<bool(int)>& run) {
  constexpr int kTools = 4;
  constexpr int kItemWidth = 16;
  const Rect frame = BoxAt(width, kTools + 2, 38, 9);
  ScreenFillRegion({frame.top + 1, frame.right - 17, frame.bottom + 1, frame.right + 2},
                   colour::kGrey, glyph::kLightShade);
  DrawTitledPanel("", frame);
  PagedList list({frame.Inside(), colour::kBlack, colour::kGrey, colour::kBlackOnGrey}, kMenuRules,
                 kTools,
                 [items](int tool) { return ' ' + Slot(items, tool - 1, kItemWidth) + ' '; });
  for (Key key = list.Browse(); key != key::kEsc; key = list.Browse()) {
    if (key != key::kEnter) continue;
    const SavedRegion screen(kWholeScreen);
    if (!run(list.current())) return;
  }
}

}  // namespace kestov
