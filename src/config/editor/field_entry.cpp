/*
 * Shows and edits one field of the settings form. EditField puts up the hint and sends the field's
 * kind through Visit, which has an overload for each kind: it starts from the value in the draft's
 * configuration, reads keys, stores through Draft::Store when the way of leaving calls for it, and
 * returns a key for the form to act on. ShowValue draws the stored value by way of the ValueText
 * overloads, and Visit uses it to wipe out what was not stored.
 */
#include "config/editor/field_entry.h"

#include <algorithm>

#include "primitives/numbers.h"
#include "shared/form.h"
#include "shared/help.h"
#include "shared/pickers.h"

namespace kestov::form {
namespace {

constexpr Position kGroupPickerCorner{3, 31};
constexpr int kGroupsWidth = 31;
constexpr Position kColourPickerCorner{3, 10};
constexpr int kColoursInPicker = 128;

/// The keys that leave a field without storing it.
bool IsFormKey(Key key) {
  using namespace key;
  constexpr Key kOthers[] = {kEsc, F(10), kPgUp, kPgDn, kHome, kEnd};
  return IsNextFieldKey(key) || IsPreviousFieldKey(key) || std::ranges::count(kOthers, key) > 0;
}

bool IsShown(const Field& field, const KestovConfig& config) {
  return !field.shown || field.shown(config);
}

std::string Aligned(std::string_view text, int width, Align align) {
  return Fit(align == Align::kRight ? PadLeft(text, width) : text, width);
}

// A stored value without a name, negative or past the list, shows as its number in the width of
// the first name, so the list of names must not be empty.
std::string NameOf(const Choice& choice, int value) {
  const bool has_name = value >= 0 && value < std::ssize(choice.names);
  return has_name ? choice.names[value] : Fit(Concat(value), StrLength(choice.names.front()));
}

std::string ValueText(const Text& kind, const KestovConfig& config) {
  const std::string text = kind.setting.Get(config);
  return Fit(text.empty() ? kind.when_blank : text, kind.width);
}

std::string ValueText(const Number& kind, const KestovConfig& config) {
  return Aligned(Concat(kind.setting.Get(config)), kind.width, kind.align);
}

std::string ValueText(const Choice& kind, const KestovConfig& config) {
  return NameOf(kind, kind.setting.Get(config));
}

std::string ValueText(const Groups& kind, const KestovConfig& config) {
  return Fit(DescribeFileGroups(kind.setting.Get(config)), kGroupsWidth);
}

std::string ValueText(const Attribute& kind, const KestovConfig& config) {
  return Concat(kind.setting.Get(config), ' ');
}

/// Without the directory, for which the status line has no room.
std::string CannotShow(std::string_view what, const FileError& error) {
  return Concat("Cannot show ", what, ". ", Describe({error.code, FileNameOf(error.path)}));
}

/// One stay of the cursor in one field.
class Visit {
 public:
  Visit(Draft& draft, const Field& field, bool sideways)
      : draft_(draft), suite_(draft.suite()), field_(field), sideways_(sideways) {}

  Key operator()(const Text& kind) {
    // Trimmed, so that padding in the record does not pass for an edit.
    const std::string stored = StrTrim(kind.setting.Get(suite_.config));
    Entry entry{suite_, stored};
    const LineField line{field_.at, kind.width, suite_.ScreenColour(3), kind.accept,
                         kind.letters == Letters::kCapitals};
    // refused becomes true only when a check has turned the text down; the text stays in the entry
    // for another try.
    for (bool refused = false;; refused = true) {
      const Key key = ReadLine(entry.text, line);
      const bool edited = entry.text != stored;
      if (key != key::kEnter) return LeaveUnstored(key, edited, Fit(entry.text, kind.width));

      // A stored text that would be refused, such as one that was never filled in, must not hold
      // up a sysop who is only passing through: the second Enter leaves it as it is.
      if (refused && !edited) return Leave(key);
      if (edited && kind.letters == Letters::kStoredSmall) entry.text = StrLowerCase(entry.text);
      if (kind.check && !kind.check(entry)) continue;
      // Compared again because small letters may have brought it back: ABC typed over a stored abc
      // changes nothing.
      if (entry.text != stored) draft_.Store(kind.setting, entry.text);
      return Leave(key);
    }
  }

  Key operator()(const Number& kind) {
    const int stored = kind.setting.Get(suite_.config);
    std::string text = Concat(stored);
    const Key key =
        ReadLine(text, {field_.at, kind.width, suite_.ScreenColour(3), Accept::kDigits});
    // Compared as text, so 007 typed over 7 is an edit, though it stores 7 again. With limits 1
    // and 50, a typed 99 is stored as 50.
    const bool edited = text != Concat(stored);
    if (key != key::kEnter) {
      return LeaveUnstored(key, edited, Aligned(text, kind.width, kind.align));
    }

    // The limits are for what is typed; a stored number beyond them may have a meaning of its own.
    draft_.Store(kind.setting,
                 edited ? std::clamp(WholeValue(text), kind.lowest, kind.highest) : stored);
    // Tested after storing, so that applies sees the new value; the warning waits for the next
    // hint.
    if (kind.warning && kind.warning->applies(suite_.config)) {
      draft_.Warn(suite_.Text(kind.warning->message));
    }
    return Leave(key);
  }

  Key operator()(const Choice& kind) {
    int value = kind.setting.Get(suite_.config);
    const Key key = ReadChoice(kind, value);
    // For kOnEnterOrDown, moving to the next field stores as Enter does, and other leaving keys
    // bring the stored name back. The remaining choices keep the last name picked on screen.
    const bool on_down = kind.commit == Commit::kOnEnterOrDown;
    if (key == key::kEnter || (on_down && IsNextFieldKey(key))) StoreChoice(kind, value);
    if (on_down) return Leave(key);
    ScreenPrintAt(NameOf(kind, value), field_.at, suite_.ScreenColour(2));
    return key;
  }

  Key operator()(const Groups& kind) {
    // A copy is ticked, so leaving the picker without a result changes nothing in the draft.
    FileGroupSet groups = kind.setting.Get(suite_.config);
    if (!Tick(groups)) return kPassedThrough;
    draft_.Store(kind.setting, groups);
    return Leave(key::kEnter);
  }

  // A stored 159 matches the picker's 31 (159 - 128), so choosing 31 keeps 159, while choosing 30
  // stores 30. Leaving the picker without a colour counts as Esc.
  Key operator()(const Attribute& kind) {
    const auto stored = static_cast<Colour>(kind.setting.Get(suite_.config));
    const std::optional<Colour> chosen =
        ScreenPickColor(kColourPickerCorner, stored, colour::kWhiteOnBlue, [this] { Help(); });
    if (!chosen) return key::kEsc;
    // The picker has no blinking colours. One that is stored stays, unless another is chosen.
    if (*chosen != stored % kColoursInPicker) draft_.Store(kind.setting, int{*chosen});
    return Leave(key::kEnter);
  }

 private:
  // A file that the picker or the help cannot read must not cost the sysop the unsaved edits.
  bool Tick(FileGroupSet& groups) {
    try {
      return TickFileGroups(suite_, kGroupPickerCorner, groups, [this] { Help(); });
    } catch (const FatalFileError& fatal) {
      draft_.Warn(CannotShow("the file groups", fatal.error));
      return false;
    }
  }

  void Help() const {
    try {
      ShowFieldHelp();
    } catch (const FatalFileError& fatal) {
      // Shown at once and not through Warn, because the sysop is still in this field and no new
      // hint is due.
      TonePlay(Tune::kRefused);
      ShowStatus(CannotShow("the help", fatal.error));
    }
  }

  void ShowFieldHelp() const {
    const Colour colour = suite_.ScreenColour(2);
    // The field's own topic comes first, then one looked up by its screen position, then the
    // general help.
    if (const auto topic = field_.topic ? field_.topic : LookupHelpTopic(suite_, field_.at)) {
      ShowHelp(suite_, *topic, colour);
    } else {
      ShowHelp(suite_, msg::kConfigHelp, msg::kConfigHelpEnd, "Configuration Editor help", colour);
    }
  }

  /// A key that means nothing to the form counts as Enter.
  Key ReadLine(std::string& text, const LineField& line) const {
    Key key = EditLine(text, line);
    // F1 returns to the same line with what was typed so far.
    for (; key == key::F(1); key = EditLine(text, line)) Help();
    ScreenPrintAt(Concat(' ', Fit(text, line.width), ' '), line.at.row, line.at.column - 1,
                  suite_.ScreenColour(2));
    return IsFormKey(key) ? key : key::kEnter;
  }

  Key ReadChoice(const Choice& kind, int& value) {
    for (;;) {
      // value is what the screen shows; within this loop only Step may store it, and the rest is
      // up to the caller.
      ScreenPrintAt(NameOf(kind, value), field_.at, suite_.ScreenColour(3));
      const Key key = UpperCaseKey(WaitKey());
      if (key == key::kEnter || IsFormKey(key)) return key;
      // Left and right end the field only if the caller asked for it; otherwise they do nothing.
      if (sideways_ && (key == key::kLeft || key == key::kRight)) return key;
      if (key == key::F(1)) Help();
      if (kind.takes_y_and_n && (key == 'Y' || key == 'N')) value = key == 'Y' ? 1 : 0;
      if (key == key::kSpace) value = Step(kind, value);
    }
  }

  int Step(const Choice& kind, int value) {
    // With three steps, Space goes 0, 1, 2 and back to 0, and a stored 7 or a negative value also
    // goes to 0.
    const int next = value >= 0 && value + 1 < kind.steps ? value + 1 : 0;
    if (kind.commit == Commit::kAtOnce) StoreChoice(kind, next);
    if (kind.space_counts_as_change) draft_.MarkChanged();
    return next;
  }

  /// Setting a choice may change more than itself, so it is set only to a new value.
  void StoreChoice(const Choice& kind, int value) {
    if (value != kind.setting.Get(suite_.config)) draft_.Store(kind.setting, value);
  }

  Key Leave(Key key) const {
    ShowValue(suite_, field_);
    return key;
  }

  /// What was typed stays in sight until the page is drawn again.
  Key LeaveUnstored(Key key, bool edited, std::string_view typed) const {
    if (!edited || !IsStoringKey(key)) return Leave(key);
    ScreenPrintAt(typed, field_.at, suite_.ScreenColour(2));
    return key;
  }

  Draft& draft_;
  // Refers to the draft's own suite, so a value just stored is seen at once through suite_.config.
  const Suite& suite_;
  const Field& field_;
  const bool sideways_;
};

}  // namespace

// A field must be shown to be offered; a missing predicate counts as yes in both tests.
bool IsOffered(const Field& field, const KestovConfig& config) {
  return IsShown(field, config) && (!field.offered || field.offered(config));
}

void ShowValue(const Suite& suite, const Field& field) {
  const KestovConfig& config = suite.config;
  if (!IsShown(field, config)) {
    const auto* text = std::get_if<Text>(&field.kind);
    // Padding to the width covers a text that stood there before; for other kinds in_its_place is
    // printed without padding.
    ScreenPrintAt(PadRight(field.in_its_place, text != nullptr ? text->width : 0), field.at,
                  suite.ScreenColour(2));
    return;
  }
  const std::string text =
      std::visit([&](const auto& kind) { return ValueText(kind, config); }, field.kind);
  const auto* attribute = std::get_if<Attribute>(&field.kind);
  const Colour colour = attribute != nullptr ? static_cast<Colour>(attribute->setting.Get(config))
                                             : suite.ScreenColour(2);
  ScreenPrintAt(text, field.at, colour);
}

// The hint comes first, and in its place a warning left by the field before.
Key EditField(Draft& draft, const Field& field, bool sideways) {
  draft.ShowHint(field);
  return std::visit(Visit(draft, field, sideways), field.kind);
}

}  // namespace kestov::form
