#include "areas/file_areas/file_area_editor.h"

#include "areas/file_areas/area_reader.h"
#include "areas/file_areas/area_search.h"
#include "areas/file_areas/area_statistics.h"
#include "areas/file_areas/area_view.h"
#include "areas/file_areas/change_dialogs.h"
#include "areas/file_areas/ftp_path.h"
#include "areas/file_areas/move_dialog.h"
#include "primitives/numbers.h"
#include "shared/dialogs.h"
#include "shared/help.h"
#include "shared/paged_list.h"

namespace kestov {
namespace {

constexpr Position kHeading{3, 2};
constexpr Rect kListArea{4, 2, 22, 79};
constexpr int kRowsAboveTarget = 4;

std::string ConversionName(const Suite& suite, int code) {
  // The host's codes have PAK before ARC; the message follows the archivers, which have ARC first.
  constexpr int kPak = 4;
  constexpr int kArc = 5;
  const int slot = code == kPak ? kArc : code == kArc ? kPak : code;
  return suite.TextSlot(msg::kArchiveTypes, slot, 4);
}

std::string ListRow(const Suite& suite, int number, const FileAreaDetails& details) {
  const auto& [area, path, files, settings] = details;
  const auto figure = [](int value) { return StrFormatNumber(value, "##### "); };
  if (!area.InUse()) return Concat(figure(number), kUnusedFileArea, Blanks(63));
  return Concat(figure(number), Fit(area.name.text(), 32), StrFormatNumber(area.group, "### "),
                ConversionName(suite, area.conversion), "  ",
                Fit(path ? YesNo(path->options.Has(PathOption::kAdoptFiles)) : "", 5),
                figure(area.list_access.level),
                Fit(path ? figure(path->download_access.level) : "", 6),
                Fit(files ? figure(*files) : "", 7), YesNo(settings.cleanup.enabled == 1));
}

class Editor {
 public:
  Editor(const Suite& suite, const HostVersion& host, const HostPaths& paths)
      : suite_(suite),
        context_{suite, host.max_file_areas, paths.file_base},
        search_(context_),
        list_({kListArea, suite.ScreenColour(1), suite.ScreenColour(2), suite.ScreenColour(4)},
              {.sideways = true}, context_.reader.Count(),
              [this](int area) { return ListRow(suite_, area, context_.reader.Details(area)); }) {}

  void Run() {
    DrawScreenFrame(suite_, suite_.Text(msg::kFileAreasTitle));
    ScreenPrintAt(suite_.Text(msg::kFileAreasHeading), kHeading, suite_.ScreenColour(3));
    list_.Draw();
    for (Key key = NextKey(); key != key::kEsc; key = NextKey()) {
      try {
        if (!list_.HandleKey(key)) Act(key);
      } catch (const FatalFileError& failure) {
        // The group picker and the help give up on a missing file. The editor does not.
        notice_ = Describe(failure.error);
      }
    }
  }

 private:
  /// A notice has the status line until a key is pressed.
  Key NextKey() {
    const std::string keys = suite_.Text(msg::kListKeys);
    if (notice_.empty()) notice_ = context_.reader.TakeFailure();
    ShowStatusLine(notice_.empty() ? keys : std::exchange(notice_, {}));
    const Key key = WaitKey();
    ShowStatusLine(keys);
    return key;
  }

  void Act(Key key) {
    switch (key) {
      case key::AltF(1): GoTo(AskAreaNumber(context_.max_areas)); break;
      case key::AltF(2): GoTo(search_.Ask()); break;
      case key::F(3): FindNext(); break;
      case key::Alt('G'): RunFileAreaChangeMenu(context_); break;
      case key::Alt('P'): PickSearchStart(); break;
      case key::F(1): ShowHelp(suite_, topic::kFileAreaEditor, colour::kWhiteOnGrey); break;
      case key::F(10):
        notice_ = ChangeFileAreasByKey(context_, ShowFileAreaStatistics(context_));
        break;
      case key::kEnter:
      case key::F(4):
      case key::Alt('M'):
        if (list_.count() > 0) ActOnArea(key, list_.current());
        break;
      default: notice_ = ChangeFileAreasByKey(context_, key);
    }
  }

  void ActOnArea(Key key, int area) {
    if (key == key::kEnter) {
      ViewFileArea(context_, area);
    } else if (key == key::F(4)) {
      if (const Status stored = EditAreaFtpPath(suite_, area); !stored) {
        notice_ = Describe(stored.error());
      }
    } else {
      notice_ = RunFileAreaMove(context_, area);
      Restart();
    }
  }

  void GoTo(std::optional<int> area) {
    if (!area) return;
    list_.GoTo(*area, kRowsAboveTarget);
    list_.Draw();
  }

  void FindNext() {
    if (!search_.HasText()) return;
    const std::optional<int> match = search_.Next();
    if (!match) notice_ = search_.NoMatchText();
    GoTo(match);
  }

  void PickSearchStart() {
    if (const auto area = PickFileArea(context_, search_.position())) search_.StartAt(*area);
  }

  void Restart() {
    context_.reader = FileAreaReader(suite_, context_.file_base);
    list_.SetCount(context_.reader.Count());
    search_.StartAt(1);
    GoTo(1);
  }

  const Suite& suite_;
  FileAreaContext context_;
  FileAreaSearch search_;
  PagedList list_;
  std::string notice_;
};

}  // namespace

void EditFileAreas(const Suite& suite, const HostVersion& host, const HostPaths& paths) {
  Editor(suite, host, paths).Run();
}

}  // namespace kestov
