#include "config/schedule/post_events.h"

#include "config/schedule/post_event_form.h"
#include "primitives/numbers.h"
#include "records/host_system.h"
#include "shared/host.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

using ControlFile = RecordFile<PostControlRecord>;

constexpr int kMostEvents = 255;
constexpr Rect kListArea{4, 2, 22, 79};
constexpr Rect kQuestionBox = BoxAt(22, 3, 25, 11);

constexpr Statement kOnOpen{Unit::kSchedule, 41};
constexpr Statement kOnRead{Unit::kSchedule, 196};
constexpr Statement kOnRewrite{Unit::kSchedule, 438};

/// Only Y agrees, whatever the question suggests.
bool Confirm(std::string_view question, Rect frame = kQuestionBox) {
  const Popup box("", frame, colour::kYellowOnRed);
  ScreenPrintAt(question, frame.top + 1, frame.left + 2, colour::kYellowOnRed);
  TonePlay(Tune::kRefused);
  return UpperCaseKey(WaitKey()) == 'Y';
}

int HighestBoard(const Suite& suite) {
  if (!FileExists(suite.HostFile(kConstantsFile))) return 0;
  return Must(ReadHostVersion(suite.host_directory), {Unit::kSchedule, 11, 13}).max_message_areas;
}

void DrawScreen(const Suite& suite) {
  ScreenClear();
  DrawBox(kScreenFrame, BoxStyle::kSingle, suite.ScreenColour(1));
  ScreenPrintAt(suite.Text(msg::kPostEventsTitle), 1, 1, colour::kYellow);
  ScreenPrintAt(Fit(suite.Text(msg::kPostEventsHeadings), kListArea.Width()), 3, kListArea.left,
                suite.ScreenColour(3));
  ShowFreeMemory();
}

std::string ListLine(const Suite& suite, int number, const PostControlRecord& event) {
  return Concat(StrFormatNumber(number, "### "), StrFormatNumber(event.area, "##### "),
                PostFrequencyName(suite, event.frequency), ' ', event.text_file.padded(),
                StrFormatNumber(event.day, "  ## "), event.subject.padded(), ' ',
                event.options.Has(PostOption::kMarked) ? "Yes   " : "No    ",
                event.last_posted == 0 ? "Never" : StrFormatNumber(event.last_posted, "#######"));
}

class ScheduleEditor {
 public:
  ScheduleEditor(const Suite& suite, int highest_board)
      : suite_(suite),
        highest_board_(highest_board),
        path_(suite.File(kPostControlFile)),
        file_(Open(kOnOpen)),
        list_({kListArea, suite.ScreenColour(3), suite.ScreenColour(2), suite.ScreenColour(4)},
              {.last_page = LastPage::kAlwaysFull, .sideways = true}, 0,
              [this](int number) { return ListLine(suite_, number, events_.OrEmpty(number)); }) {}

  void Run() {
    for (;;) {
      events_ = Must(file_.ReadAll(), kOnRead);
      list_.SetCount(events_.Count());
      list_.Draw();
      ShowStatusLine(
          suite_.Text(events_.empty() ? msg::kPostEventsNoneKeys : msg::kPostEventsKeys));
      const Key key = WaitKey();
      if (key == key::kEsc) return;
      Handle(key);
    }
  }

 private:
  void Handle(Key key) {
    switch (key) {
      case key::F(1): ShowPostEventsHelp(suite_); break;
      case key::kEnter: EditCurrent(); break;
      case key::kIns: Add(); break;
      case key::kDel: DeleteCurrent(); break;
      case key::F(8): Delete(1, events_.Count()); break;
      default: Move(key);
    }
  }

  void Move(Key key) {
    list_.HandleKey(key);
    // End has no page to turn to in a short list, so there it moves the cursor.
    const int count = events_.Count();
    if (key == key::kEnd && count < kListArea.Height()) list_.GoTo(count, count);
  }

  void EditCurrent() {
    if (!events_.empty()) Edit(list_.current(), events_.OrEmpty(list_.current()));
  }

  void DeleteCurrent() {
    if (!events_.empty()) Delete(list_.current(), list_.current());
  }

  void Add() {
    if (events_.Count() >= kMostEvents) return TonePlay(Tune::kRefused);
    Edit(events_.Count() + 1, NewPostEvent(suite_));
  }

  void Edit(int number, const PostControlRecord& event) {
    EditPostEvent(suite_, highest_board_, event,
                  [&](const PostControlRecord& edited) { return Save(number, edited); });
  }

  bool Save(int number, PostControlRecord event) {
    const bool unasked = suite_.config.Has(Further::kSaveWithoutAsking);
    if (!unasked && !Confirm("Save changes? [Y]")) return false;
    event.last_posted = 0;
    const Status written = file_.Write(number, event);
    if (!written) ShowMessageBox(Concat("Not saved. ", Describe(written.error())));
    return static_cast<bool>(written);
  }

  void Delete(int first, int last) {
    if (!Confirm("Are you sure? [N]")) return;
    events_.erase(events_.begin() + (first - 1), events_.begin() + last);
    // A file that is held for writing cannot be replaced, not even by its holder.
    Must(file_.Close(), kOnRewrite);
    Must(ReplaceRecords(path_, events_), kOnRewrite);
    file_ = Open(kOnRewrite);
  }

  ControlFile Open(Statement where) const {
    return Must(ControlFile::Open(path_, OpenMode::kUpdateOrCreate), where);
  }

  const Suite& suite_;
  const int highest_board_;
  const std::string path_;
  ControlFile file_;
  Records<PostControlRecord> events_;
  PagedList list_;
};

}  // namespace

void EditPostEvents(const Suite& suite) {
  const int highest_board = HighestBoard(suite);
  DrawScreen(suite);
  if (FileExists(suite.File(kPostControlFile)) ||
      Confirm("Control file not found. Create it? [Y]", BoxAt(45, 3, 15, 10))) {
    ScheduleEditor(suite, highest_board).Run();
  }
}

}  // namespace kestov
