/*
 * Leads the sysop from a field through an optional choice, a way of comparing and a typed value to
 * a UserQuery, and passes that to ShowQueryResults. Run drives the option list and BrowseChoices
 * the list beside it; both end in Enquire, whose Next tells them where to go on. Each enquiry
 * starts from a fresh UserQuery, so nothing carries over from the one before. Labels come from the
 * language file as fixed-width slots found by position, which ties their order to that of the
 * tables here.
 */
#include "menu/online/user_enquiry.h"

#include "menu/online/user_query_results.h"
#include "shared/help.h"
#include "shared/line_editor.h"
#include "shared/paged_list.h"
#include "shared/toolkit.h"

namespace kestov {
namespace {

constexpr int kNameWidth = 9;
constexpr int kSlotWidth = 15;
constexpr Rect kOptionsPanel = BoxAt(14, 11, 5, 4);
constexpr Rect kQueryPanel = BoxAt(70, 3, 5, 17);
constexpr Position kDescription{18, 10};

// Two rows more than the choices, for the border: three choices give a panel five rows high.
constexpr Rect ChoicesPanel(int choices) { return BoxAt(20, choices + 2, 31, 8); }

/// The two ways in which a field can be compared, and the hint that offers them.
struct Modes {
  // Two slots: the first for the normal comparison, the second for the reversed one.
  MessageId texts;
  MessageId hint;
};

constexpr Modes kByOrder{msg::kEnquiryOrderModes, msg::kEnquiryOrderHint};
constexpr Modes kByText{msg::kEnquiryTextModes, msg::kEnquiryTextHint};
constexpr Modes kByFlags{msg::kEnquiryFlagModes, msg::kEnquiryFlagHint};

struct ValueField {
  MessageId prompt;
  int width;
  Accept accept = Accept::kDigits;
};

struct Choices {
  MessageId texts{};
  // The number of choices that the query code can handle, whatever the language file offers.
  int most = 0;
};

struct Option {
  UserCriterion criterion;
  Modes modes;
  // Nothing for a field that is compared without a typed value, such as the flags.
  std::optional<ValueField> value;
  Choices choices = {};

  int index() const { return static_cast<int>(criterion); }
};

using enum UserCriterion;
// The list picks an entry by its position, while index() finds its texts by the criterion's value,
// so the entries must stand in the order of the enumerators. Their number must also match the rows
// inside kOptionsPanel, from which PanelList takes its item count.
constexpr Option kOptions[] = {
    {kDate, kByOrder, {{msg::kEnquiryDatePrompt, 6}}, {msg::kEnquiryDateChoices, 3}},
    {kName,
     kByText,
     {{msg::kEnquiryNamePrompt, 20, Accept::kAnything}},
     {msg::kEnquiryNameChoices, 3}},
    {kCalls, kByOrder, {{msg::kEnquiryCallsPrompt, 5}}},
    {kKilobytes, kByOrder, {{msg::kEnquiryKilobytesPrompt, 5}}, {msg::kEnquiryKilobyteChoices, 2}},
    {kFilePoints, kByOrder, {{msg::kEnquiryPointsPrompt, 5}}},
    {kLevel, kByOrder, {{msg::kEnquiryLevelPrompt, 5}}},
    {kMessages, kByOrder, {{msg::kEnquiryMessagesPrompt, 5}}},
    {kFlags, kByFlags, std::nullopt, {msg::kEnquiryFlagChoices, AccessFlags::kSets}},
    {kPhone, kByText, {{msg::kEnquiryPhonePrompt, 6}}},
};

/// Where the enquiry goes on after a step.
enum class Next { kSameList, kOptionList, kLeave };

void DrawPanel(std::string_view title, Rect frame) {
  DrawTitledPanel(title, frame);
  DrawShadow(frame);
}

PagedList PanelList(Rect frame, std::string texts, int width, std::optional<Colour> cursor) {
  const Rect inside = frame.Inside();
  // The item count is the inner height of the frame, so the frame must be sized to the texts. The
  // texts move into the callback because the list outlives this call. Without a cursor colour the
  // list serves as a mere preview.
  return PagedList({inside, colour::kBlack, colour::kWhite, cursor}, kMenuRules, inside.Height(),
                   [texts = std::move(texts), width](int item) {
                     return Concat("  ", Slot(texts, item - 1, width), "  ");
                   });
}

void ShowDescription(std::string_view description) {
  const Rect inside = kQueryPanel.Inside();
  // Clears the panel first, so a shorter text leaves no remains of a longer one, and an empty text
  // just wipes it.
  ScreenClearRegion(inside, colour::kBlack);
  ScreenPrintAt(Left(description, inside.right - kDescription.column + 1), kDescription,
                colour::kYellow);
}

class Enquiry {
 public:
  Enquiry(const Suite& suite, const HostPaths& paths) : suite_(suite), paths_(paths) {}

  void Run() const {
    DrawScreen();
    PagedList list = PanelList(kOptionsPanel, suite_.Text(msg::kEnquiryCriteria), kNameWidth,
                               colour::kBlackOnGrey);
    list.Draw();
    for (Next next = Next::kSameList; next != Next::kLeave;) {
      const Option& option = kOptions[list.current() - 1];
      // Runs before each key is awaited, so the panel beside the list follows the cursor.
      PreviewChoices(option);
      const bool has_choices = ChoiceCount(option) > 0;
      const Key key = WaitKey();
      if (key == key::kEsc) return;
      if (key == key::F(1)) Help();
      // An option with choices opens with Right and ignores Enter; one without them does the
      // reverse. The date, for instance, goes through BrowseChoices when choices are offered,
      // while the number of calls goes straight to Enquire.
      if (key == key::kRight && has_choices) next = BrowseChoices(option);
      if (key == key::kEnter && !has_choices) next = Enquire(option, std::nullopt);
      list.HandleKey(key);
    }
  }

 private:
  void DrawScreen() const {
    DrawShadedScreen();
    ScreenClearRegion({1, 1, 1, kScreenColumns}, suite_.ScreenColour(1));
    ScreenPrintAt(suite_.Text(msg::kEnquiryTitle), 1, 1, suite_.ScreenColour(4));
    DrawPanel("Options", kOptionsPanel);
    DrawPanel("Search Criteria", kQueryPanel);
  }

  void Help() const {
    ShowHelp(suite_, msg::kEnquiryHelp, msg::kEnquiryHelpEnd, kEnquiryHelpTitle,
             suite_.ScreenColour(2));
  }

  void ShowHint(std::string_view hint) const {
    ShowStatusLine(hint, colour::kYellowOnBlue, suite_.ScreenColour(1));
  }

  /// The language file may offer fewer choices than there are fields, but never more.
  int ChoiceCount(const Option& option) const {
    // The message holds one digit for each option. If it says 5 for the date, the result is still
    // 3; an option with no choices of its own gives 0 whatever the digit.
    const int offered = WholeValue(suite_.TextSlot(msg::kEnquiryChoiceCounts, option.index(), 1));
    return std::min(offered, option.choices.most);
  }

  PagedList ChoiceList(const Option& option, std::optional<Colour> cursor) const {
    return PanelList(ChoicesPanel(ChoiceCount(option)), suite_.Text(option.choices.texts),
                     kSlotWidth, cursor);
  }

  void PreviewChoices(const Option& option) const {
    // Wipes the area of a panel with kSets choices, not just the current one's, because the option
    // shown before may have had a taller panel.
    ScreenFillRegion(ChoicesPanel(AccessFlags::kSets).WithShadow(), colour::kGrey,
                     glyph::kMediumShade);
    ShowHint("");
    if (ChoiceCount(option) == 0) return;
    DrawPanel("Choices", ChoicesPanel(ChoiceCount(option)));
    ChoiceList(option, std::nullopt).Draw();
  }

  Next BrowseChoices(const Option& option) const {
    const SavedRegion options(kOptionsPanel.WithShadow());
    const auto [top, left, bottom, right] = kOptionsPanel.WithShadow();
    // The shadow is recoloured before the panel because the two regions overlap; in the other
    // order the panel would turn black as well.
    ScreenColorRegion({top + 1, left + 2, bottom, right}, colour::kBlack);
    ScreenColorRegion(kOptionsPanel, colour::kDarkGrey);

    PagedList list = ChoiceList(option, colour::kBlackOnGrey);
    Next next = Next::kSameList;
    while (next == Next::kSameList) {
      ShowHint("");
      switch (list.Browse()) {
        // Esc ends the whole enquiry from here, while Left only goes back to the options. Other
        // keys leave next as it is, and the list carries on.
        case key::kEsc: return Next::kLeave;
        case key::kLeft: return Next::kOptionList;
        case key::F(1): Help(); break;
        case key::kEnter: next = Enquire(option, list.current() - 1); break;
        default: break;
      }
    }
    return next;
  }

  /// Completes the query, and shows whom it selects.
  Next Enquire(const Option& option, std::optional<int> choice) const {
    UserQuery query;
    query.criterion = option.criterion;
    // Without a choice the query uses 0, so if the language file offers none for the date, the
    // first call is compared.
    query.choice = choice.value_or(0);
    std::string subject = SlotText(msg::kEnquiryCriteria, option.index(), kNameWidth);
    if (choice) subject += Concat(" (", SlotText(option.choices.texts, *choice, kSlotWidth), ')');

    const std::optional<std::string> description = AskMode(option.modes, subject, query);
    // Esc while choosing the comparison returns to the options, but Esc while typing the value
    // leaves the enquiry.
    if (!description) return Next::kOptionList;
    if (option.value && !AskValue(*option.value, *description, query)) return Next::kLeave;
    ShowQueryResults(suite_, paths_, query);
    return Next::kSameList;
  }

  /// Gives the query in words, as far as it goes. Nothing after Esc.
  std::optional<std::string> AskMode(const Modes& modes, std::string_view subject,
                                     UserQuery& query) const {
    ShowHint(suite_.Text(modes.hint));
    for (;;) {
      // Built anew on each pass, so that Space shows its effect at once.
      const std::string description =
          Concat(subject, ' ', SlotText(modes.texts, query.reversed ? 1 : 0, kSlotWidth));
      ShowDescription(description);
      switch (WaitKey()) {
        case key::kSpace: query.reversed = !query.reversed; break;
        case key::F(1): Help(); break;
        case key::kEnter: return description;
        case key::kEsc: ShowDescription(""); return std::nullopt;
        default: break;
      }
    }
  }

  /// False after Esc.
  bool AskValue(const ValueField& value, const std::string& description, UserQuery& query) const {
    ShowHint(suite_.Text(value.prompt));
    // The field starts two columns after the description: 14 characters from column 10 put it at
    // column 26. Upper case is required, not cosmetic, since the name search raises only the
    // record's side to upper case.
    const LineField field{
        .at = {kDescription.row, kDescription.column + StrLength(description) + 2},
        .width = value.width,
        .colour = colour::kYellow,
        .accept = value.accept,
        .upper_case = true};
    // Only a date can be refused, and the editor then comes back with the text as TakeDate left
    // it.
    do {
      if (EditUntilEnterOrEsc(query.text, field) == key::kEsc) return false;
    } while (query.criterion == kDate && !TakeDate(query));

    query.number = WholeValue(query.text);
    // The closing words appear only for a value other than zero; the query goes ahead either way.
    if (query.number != 0) ShowDescription(Concat(description, " the value ", query.text));
    return true;
  }

  /// False, after saying so, when the text is no date.
  bool TakeDate(UserQuery& query) const {
    // An empty field stands for the first of January 1980, which reads the same in both date
    // orders.
    if (query.text.empty()) query.text = "010180";
    // Restores a leading zero that was left out: 50180 becomes 050180.
    if (StrLength(query.text) == 5) query.text.insert(0, 1, '0');
    const std::optional<Date> date = ReadQueryDate(query.text, suite_.config.date_order());
    if (!date) {
      ShowMessageBox(Concat(query.text, ' ', suite_.Text(msg::kEnquiryBadDate)));
      return false;
    }
    query.date = *date;
    return true;
  }

  std::string SlotText(MessageId message, int index, int width) const {
    // The padding that lines up the lists would leave gaps within a sentence, so it is cut off
    // here.
    return TrimRight(suite_.TextSlot(message, index, width));
  }

  // References only: the suite and the paths must outlive the object, as they do in QueryUsers,
  // which uses it within one statement.
  const Suite& suite_;
  const HostPaths& paths_;
};

}  // namespace

void QueryUsers(const Suite& suite, const HostPaths& paths) { Enquiry(suite, paths).Run(); }

}  // namespace kestov
