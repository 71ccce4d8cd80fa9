#include "config/schedule/post_event_form.h"

#include <algorithm>
#include <iterator>

#include "primitives/numbers.h"
#include "shared/form.h"
#include "shared/help.h"
#include "shared/line_editor.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

using Event = PostControlRecord;

constexpr Rect kFrame = BoxAt(60, 10, 10, 8);
constexpr Rect kStatusLine{kStatusRow, 1, kStatusRow, kScreenColumns};
constexpr Colour kEditing = colour::kWhiteOnGreen;
constexpr Colour kSettled = colour::kDarkGreyOnGreen;
constexpr int kFrequencyCount = static_cast<int>(PostFrequency::kYearly);
constexpr int kFrequencyWidth = 4;

/// What the fields are shown from, checked against and stored in.
struct Draft {
  const Suite& suite;
  int highest_board;
  Event event;
};

std::string ShowBoard(const Draft& draft) {
  return draft.event.area == 0 ? "" : Concat(draft.event.area);
}

bool StoreBoard(Draft& draft, const std::string& text) {
  const int board = std::min(WholeValue(text), draft.highest_board);
  if (board >= 1) draft.event.area = board;
  return board >= 1;
}

std::string ShowFrequency(const Draft& draft) {
  return PostFrequencyName(draft.suite, draft.event.frequency);
}

std::string ShowDay(const Draft& draft) { return Concat(std::max<int>(draft.event.day, 1)); }

/// Day 0 is stored as the 1 that it is shown as; it would never come.
bool StoreDay(Draft& draft, const std::string& text) {
  const int code = static_cast<int>(draft.event.frequency);
  const int limit = WholeValue(draft.suite.TextSlot(msg::kPostEventsDayLimits, code - 1, 3));
  draft.event.day = std::clamp(std::min(WholeValue(text), limit), 1, 255);
  return true;
}

bool StoreFileName(Draft& draft, const std::string& name) {
  constexpr std::size_t kLongestBase = 8;
  if (name.empty()) return false;
  const bool late_dot = Contains(name, ".") && BaseName(name).size() > kLongestBase;
  if (!FileNameValid(name) || !IsPlainFileName(name) || late_dot) {
    ShowStatusLine(Concat(draft.suite.Text(msg::kInvalidFileName), " '", name, '\''),
                   colour::kLightRed);
    return false;
  }
  draft.event.text_file = name;
  return true;
}

template <auto kMember>
std::string ShowText(const Draft& draft) {
  return (draft.event.*kMember).text();
}

template <auto kMember>
bool StoreText(Draft& draft, const std::string& text) {
  draft.event.*kMember = text;
  return true;
}

template <auto kMember>
bool StoreNeededText(Draft& draft, const std::string& text) {
  return !text.empty() && StoreText<kMember>(draft, text);
}

enum class Input { kDigits, kCapitals, kAsTyped, kChoice };

struct Field {
  Input input;
  int width;
  std::string (*show)(const Draft&);
  /// False when the text is refused. The choice has none.
  bool (*store)(Draft&, const std::string&);
};

constexpr Field kFields[] = {
    {Input::kDigits, 5, ShowBoard, StoreBoard},
    {Input::kChoice, kFrequencyWidth, ShowFrequency, nullptr},
    {Input::kCapitals, 12, ShowText<&Event::text_file>, StoreFileName},
    {Input::kDigits, 3, ShowDay, StoreDay},
    {Input::kCapitals, 30, ShowText<&Event::subject>, StoreNeededText<&Event::subject>},
    {Input::kCapitals, 35, ShowText<&Event::sender>, StoreNeededText<&Event::sender>},
    {Input::kCapitals, 35, ShowText<&Event::recipient>, StoreNeededText<&Event::recipient>},
    {Input::kAsTyped, 35, ShowText<&Event::title>, StoreText<&Event::title>},
};
constexpr int kFieldCount = std::ssize(kFields);
constexpr int kBoardField = 0;
constexpr int kRecipientField = 6;

constexpr Position ValueAt(int field) { return {kFrame.top + 1 + field, 33}; }

bool EndsChoice(Key key) {
  return IsStoringKey(key) || IsNextFieldKey(key) || IsPreviousFieldKey(key) || key == key::F(1) ||
         key == key::CtrlF(10);
}

class EventForm {
 public:
  EventForm(const Draft& draft, const SavePostEvent& save)
      : draft_(draft), save_(save), box_("", kFrame, colour::kYellowOnGreen) {}

  void Run() {
    DrawLabels();
    for (int field = 0; field < kFieldCount; ++field) DrawValue(field);
    RunForm(kFieldCount, [this](int field) { return Visit(field); });
  }

 private:
  void DrawLabels() const {
    constexpr int kPerMessage = 3;
    for (int label = 0; label < 3 * kPerMessage; ++label) {
      const MessageId message = msg::kPostEventsLabels + label / kPerMessage;
      ScreenPrintAt(draft_.suite.TextSlot(message, label % kPerMessage, 20), kFrame.top + 1 + label,
                    12, kEditing);
    }
  }

  void DrawValue(int field) const {
    ScreenPrintAt(Fit(kFields[field].show(draft_), kFields[field].width), ValueAt(field), kSettled);
  }

  FormMove Visit(int field) {
    const Key key = kFields[field].input == Input::kChoice
                        ? ChooseFrequency(ValueAt(field))
                        : EditText(kFields[field], ValueAt(field));
    DrawValue(field);
    if (key == key::kEnter) changed_ = true;
    if (key == key::F(1)) ShowPostEventsHelp(draft_.suite);
    if (changed_ && (key == key::kEsc || key == key::CtrlF(10))) changed_ = !save_(draft_.event);

    if (key == key::kEsc) return FormMove::Leave();
    if (key == key::kEnter || IsNextFieldKey(key)) return FormMove::Next();
    if (!IsPreviousFieldKey(key)) return FormMove::Stay();
    return field == kBoardField ? FormMove::To(kRecipientField) : FormMove::Previous();
  }

  /// Gives Enter only once the text has been stored.
  Key EditText(const Field& field, Position at) {
    const LineField line{at, field.width, kEditing,
                         field.input == Input::kDigits ? Accept::kDigits : Accept::kAnything,
                         field.input == Input::kCapitals};
    const SavedRegion status_line(kStatusLine);
    for (std::string text = field.show(draft_);;) {
      const Key key = EditLine(text, line);
      if (key != key::kEnter || field.store(draft_, text)) return key;
      TonePlay(Tune::kRefused);
    }
  }

  Key ChooseFrequency(Position at) {
    for (PostFrequency frequency = draft_.event.frequency;;) {
      ScreenPrintAt(PostFrequencyName(draft_.suite, frequency), at, kEditing);
      const Key key = WaitKey();
      if (key == key::kEnter) draft_.event.frequency = frequency;
      if (key == key::kSpace) {
        frequency = static_cast<PostFrequency>(static_cast<int>(frequency) % kFrequencyCount + 1);
      } else if (EndsChoice(key)) {
        return key;
      }
    }
  }

  Draft draft_;
  const SavePostEvent& save_;
  const Popup box_;
  bool changed_ = false;
};

}  // namespace

std::string PostFrequencyName(const Suite& suite, PostFrequency frequency) {
  return suite.TextSlot(msg::kPostEventsFrequencies, static_cast<int>(frequency) - 1,
                        kFrequencyWidth);
}

PostControlRecord NewPostEvent(const Suite& suite) {
  Event event{};
  event.text_file = "";
  event.frequency = PostFrequency::kMonthly;
  event.day = 1;
  event.subject = "";
  event.sender = suite.config.sysop_name.text();
  event.recipient = "All";
  event.title = "";
  return event;
}

void EditPostEvent(const Suite& suite, int highest_board, const PostControlRecord& event,
                   const SavePostEvent& save) {
  EventForm({suite, highest_board, event}, save).Run();
}

void ShowPostEventsHelp(const Suite& suite) {
  const SavedRegion status_line(kStatusLine);
  ShowHelp(suite, topic::kPostEvents, suite.ScreenColour(2));
}

}  // namespace kestov
