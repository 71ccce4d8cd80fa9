/*
 * Walks through the fields of the shown area, one visit at a time. RunForm() calls Visit(), which
 * picks the Edit() overload for the field's kind; the overload takes the keys, stores into the
 * file's working copy and returns the move that leads to the next field. Keys that lead elsewhere
 * are translated in one place, MoveFor(), with each overload deciding what a key without a move
 * means. The walk ends by offering a save, or by opening the area list when a typed field was left
 * with the pick key.
 */
#include "areas/message_areas/msg_edit_mode.h"

#include "areas/message_areas/msg_area_fields.h"
#include "primitives/numbers.h"
#include "shared/dialogs.h"
#include "shared/form.h"

namespace kestov {
namespace {

using enum MsgFieldId;

// From a typed field this key leaves the form before the list opens; from a flag set the list
// opens within the visit.
constexpr Key kPickKey = key::Alt('P');

// The form counts by index into MsgFields(), so the enumerators must stand in the same order as
// that table.
constexpr FormMove To(MsgFieldId id) { return FormMove::To(static_cast<int>(id)); }

/// Where a cursor key or Esc leads. Nothing for any other key.
std::optional<FormMove> MoveFor(Key key, const MsgField& field, const HostMsgArea& area) {
  switch (key) {
    case key::kEsc: return FormMove::Leave();
    case key::kDown: return FormMove::Next();
    case key::kUp: return field.id == kName ? To(kEchoTag) : FormMove::Previous();
    // Home goes to kName, and from there to kTagLines. End goes to kTagLines, and from there to
    // kCombined.
    case key::kHome: return To(field.id == kName ? kTagLines : kName);
    case key::kEnd: return To(field.id == kTagLines ? kCombined : kTagLines);
    case key::kLeft:
    case key::kRight:
      if (!field.across) return std::nullopt;
      // Left and Right do the same, as there are two columns. When the area does not offer the
      // field opposite, the cursor lands on kPrivacy.
      return To(MsgFieldOf(*field.across).IsOffered(area) ? *field.across : kPrivacy);
    default: return std::nullopt;
  }
}

class EditMode {
 public:
  explicit EditMode(MsgAreaSession& session)
      : session_(session), suite_(session.suite()), file_(session.file()) {}

  void Run() {
    // A bulk change may have overtaken what the form shows.
    session_.DrawValues();
    RunForm(
        kMsgFieldCount, [this](int index) { return Visit(MsgFields()[index]); },
        [this](int index) { return MsgFields()[index].IsOffered(area()); });
    session_.DrawValues();
    if (leaves_to_pick_) {
      // No save is offered here, because the flag is set only after one was settled.
      session_.PickArea();
    } else {
      session_.OfferSave();
    }
  }

 private:
  const HostMsgArea& area() const { return file_.area(); }

  FormMove Visit(const MsgField& field) {
    const FormMove move =
        std::visit([&](const auto& kind) { return Edit(field, kind); }, field.kind);
    // These two decide which of the other values are shown.
    if (field.id == kName || field.id == kType) session_.DrawValues();
    // Takes away the edit colour, and any typed text that was not stored.
    ScreenPrintAt(field.Shown(suite_, area()), field.at, suite_.ScreenColour(2));
    return move;
  }

  FormMove Edit(const MsgField& field, const MsgField::Text& kind) {
    // Compared without outer blanks, so that padding in the record does not count as an edit.
    const std::string before = StrTrim(kind.value.get(area()));
    std::string text = before;
    const Key key = Type(field, text, kind.width, kind.accept, kind.upper_case);
    // Enter is the only key that stores; leaving with a cursor key drops what was typed.
    if (key == key::kEnter && text != before) kind.value.set(file_.Edit(), text);
    return MoveAfterTyping(key, field);
  }

  FormMove Edit(const MsgField& field, const MsgField::Number& kind) {
    std::string text = Concat(kind.value.get(area()));
    const Key key = Type(field, text, kind.width, kind.accept, false, kind.highest);
    if (key == key::kEnter) Store(kind.value, kind.Parse(text));
    return MoveAfterTyping(key, field);
  }

  FormMove Edit(const MsgField& field, const MsgField::Choice& kind) {
    // Space turns a local copy, so the area keeps its choice until Enter.
    for (int choice = kind.value.get(area());;) {
      const Key key = WaitOn(field, kind.name(suite_, choice));
      if (key == key::kSpace) choice = kind.After(choice);
      // Store() must stand first, or a choice that always leaves would skip it. Enter on an
      // unchanged choice otherwise has no move and waits for another key.
      if (key == key::kEnter && (Store(kind.value, choice) || kind.enter_always_leaves)) {
        return FormMove::Next();
      }
      if (const auto move = MoveFor(key, field, area())) return *move;
    }
  }

  FormMove Edit(const MsgField& field, const MsgField::FlagSets& kind) {
    const Key key = WaitOn(field, field.Shown(suite_, area()));
    switch (key) {
      case key::kEnter: return FormMove::Next();
      case key::kIns: EditFlags(kind, {field.at.row - 2, field.at.column}); break;
      case key::F(1): session_.Help(); break;
      case key::CtrlF(10): session_.Save(); break;
      // A pick does not end the walk: the same field is visited next, in whichever area is then
      // shown.
      case kPickKey: session_.OfferSaveAndPickArea(); break;
      default: break;
    }
    // The keys handled above have no move, so they come back to this field.
    return MoveFor(key, field, area()).value_or(FormMove::Stay());
  }

  FormMove Edit(const MsgField& field, const MsgField::Toggle& kind) {
    const Key key = WaitOn(field, field.Shown(suite_, area()));
    // Unlike in a flag set, a key without a move goes on to the next field, Enter included.
    if (key != key::kSpace) return MoveFor(key, field, area()).value_or(FormMove::Next());
    // Takes effect in the working copy at once, without Enter.
    Store(kind.value, !kind.value.get(area()));
    return FormMove::Stay();
  }

  void EditFlags(const MsgField::FlagSets& kind, Position corner) {
    AccessFlags flags = kind.value.get(area());
    ShowStatusLine(suite_.Text(msg::kFlagSetKeys));
    EditFlagSets(suite_, flags, corner);
    Store(kind.value, flags);
  }

  /// False, and the area does not count as changed, when it already has the value.
  template <typename T>
  bool Store(const MsgField::Binding<T>& binding, const T& value) {
    if (binding.get(area()) == value) return false;
    // Reached only for a new value, since asking for Edit() is what marks the area as changed.
    binding.set(file_.Edit(), value);
    return true;
  }

  /// Marks a field that is not typed into, and gives the next key.
  Key WaitOn(const MsgField& field, std::string_view shown) const {
    ShowStatusLine(suite_.Text(field.hint));
    ScreenPrintAt(shown, field.at, suite_.ScreenColour(4));
    ShowCursor(field.at);
    const Key key = WaitKey();
    HideCursor();
    return key;
  }

  /// Edits the text until a key leaves the field, and gives that key.
  Key Type(const MsgField& field, std::string& text, int width, Accept accept, bool upper_case,
           std::optional<int> highest = std::nullopt) {
    const LineField line{.at = field.at,
                         .width = width,
                         .colour = suite_.ScreenColour(4),
                         .accept = accept,
                         .upper_case = upper_case,
                         .also_ends = kPickKey};
    for (;;) {
      // Set on every round, because help and the pickers leave their own status line behind.
      ShowStatusLine(suite_.Text(field.hint));
      switch (const Key key = EditOverForm(text, line)) {
        case key::F(1): session_.Help(); break;
        case key::F(8): session_.ShowSeenBy(AddressPicking::kSelect); break;
        case key::F(10): session_.ShowExports(AddressPicking::kSelect); break;
        case key::kTab:
        case key::kShiftTab:
          // Tab stays in the field but cuts a number that is too high: with a highest of 100, 250
          // becomes 100. Text fields pass no highest and just go on.
          if (highest && WholeValue(text) > *highest) text = Concat(*highest);
          break;
        case kPickKey:
          // The save covers stored values, not the text still being typed. After Esc or a failed
          // write, editing goes on with that text intact.
          leaves_to_pick_ = session_.OfferSave() == SaveOffer::kSettled;
          if (leaves_to_pick_) return key;
          break;
        default: return key;
      }
    }
  }

  /// Leaves no trace of the brackets, which lie outside the field.
  static Key EditOverForm(std::string& text, const LineField& line) {
    // Needs a name: an unnamed temporary would be gone before the line is edited, and the row
    // would not be put back afterwards.
    const SavedRegion row({line.at.row, 1, line.at.row, kScreenColumns});
    return EditLine(text, line);
  }

  FormMove MoveAfterTyping(Key key, const MsgField& field) const {
    // Must come before the lookup, as the pick key has no move there and would lead to the next
    // field.
    if (leaves_to_pick_) return FormMove::Leave();
    return MoveFor(key, field, area()).value_or(FormMove::Next());
  }

  MsgAreaSession& session_;
  const Suite& suite_;
  MsgAreaFile& file_;
  // Set in Type(), then read by MoveAfterTyping() to end the walk and by Run() to choose what
  // follows.
  bool leaves_to_pick_ = false;
};

}  // namespace

// A new object for each walk, so the pick flag starts out false.
void RunMsgEditMode(MsgAreaSession& session) { EditMode(session).Run(); }

}  // namespace kestov
