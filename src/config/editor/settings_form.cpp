/*
 * Runs a full-screen form whose fields edit a draft of the configuration. Run draws the current
 * page and gives its fields to RunForm, which calls back into VisitField; that edits one field,
 * and MoveFor turns the key that ended the edit into the next move. Turning a page and leaving
 * both end RunForm, and left_ tells Run which of the two it was. Changes stay in the draft until
 * F10 or MayLeave saves them.
 */
#include "config/editor/settings_form.h"

#include "config/editor/field_entry.h"
#include "shared/form.h"
#include "shared/toolkit.h"

namespace kestov::form {
namespace {

constexpr Rect kFrame{1, 1, 23, 80};

/// Other fields come and go with a choice, and a colour may be one that the page is drawn in.
bool AffectsPage(const Field& field) {
  return std::holds_alternative<Choice>(field.kind) ||
         std::holds_alternative<Attribute>(field.kind);
}

class FormRun {
 public:
  FormRun(const Suite& suite, const Form& form) : form_(form), draft_(suite, form.on_failure) {}

  void Run() {
    while (!left_) {
      DrawPage();
      // A new page is entered going forwards, whatever key ended the last one.
      going_back_ = false;
      RunForm(
          FieldCount(), [this](int index) { return VisitField(index); },
          [this](int index) { return Offers(index); });
    }
  }

 private:
  const Page& page() const { return form_.pages[page_]; }
  int PageCount() const { return static_cast<int>(form_.pages.size()); }
  int FieldCount() const { return static_cast<int>(page().fields.size()); }
  bool Offers(int index) const { return IsOffered(page().fields[index], draft_.config()); }

  void DrawFrame() const {
    const Colour colour = draft_.suite().ScreenColour(1);
    ScreenClear();
    ScreenBox(kFrame, BoxStyle::kSingle, colour);
    ScreenClearRegion(kFrame.Inside(), draft_.suite().ScreenColour(2));
    ScreenPrintAt(page().name, kFrame.top, 2, colour);
    ScreenPrintAt(form_.title, kFrame.top, 25, colour);
    ScreenPrintAt("[v1.05]", kFrame.top, 72, colour);
    ScreenPrintAt("[Esc-Save & Exit, F1=Help, F10=Save & Continue]", kFrame.bottom, 2, colour);
    if (PageCount() > 1) ScreenPrintAt(Concat("[Page ", page_ + 1, ']'), kFrame.bottom, 72, colour);
  }

  void DrawPage() const {
    const Suite& suite = draft_.suite();
    DrawFrame();
    for (const Label& label : page().labels) {
      ScreenPrintAt(label.text, label.at, suite.ScreenColour(label.screen_colour));
    }
    for (const Field& field : page().fields) ShowValue(suite, field);
  }

  FormMove VisitField(int index) {
    const Field& field = page().fields[index];
    // The copy shows whether the edit changed anything, so that a choice left as it was does not
    // redraw the page.
    const KestovConfig before = draft_.config();
    Key key = EditField(draft_, field, page().two_columns);
    if (AffectsPage(field) && BytesOf(before) != BytesOf(draft_.config())) DrawPage();

    // A field that was passed through has no key to act on, so the form keeps going the way it
    // went: up after Up, otherwise down. Without this, Up could not get past such a field.
    if (key == kPassedThrough) key = going_back_ ? key::kUp : key::kDown;
    going_back_ = IsPreviousFieldKey(key);
    return MoveFor(key, index);
  }

  FormMove MoveFor(Key key, int index) {
    if (IsPreviousFieldKey(key)) {
      return index > 0 || form_.wraps_upwards ? FormMove::Previous() : FormMove::Stay();
    }
    switch (key) {
      case key::kEsc: left_ = MayLeave(); return left_ ? FormMove::Leave() : FormMove::Stay();
      case key::F(10):
        if (draft_.changed() || form_.saving == Saving::kAsks) draft_.Save();
        return FormMove::Stay();
      case key::kPgDn: return TurnPage(+1);
      case key::kPgUp: return TurnPage(-1);
      case key::kHome: return FormMove::To(FirstOffered(0, +1));
      case key::kEnd: return FormMove::To(FirstOffered(FieldCount() - 1, -1));
      case key::kLeft:
      // Jumps half the fields on, which is the same row of the other column when two equal columns
      // are listed one after the other: with 14 fields, 3 leads to 10 and 10 back to 3.
      case key::kRight: return FormMove::To((index + FieldCount() / 2) % FieldCount());
      default: return FormMove::Next();
    }
  }

  /// Every page has fields that are always offered.
  int FirstOffered(int index, int direction) const {
    while (!Offers(index)) index += direction;
    return index;
  }

  FormMove TurnPage(int direction) {
    if (PageCount() == 1) return FormMove::Stay();
    // Adding the count keeps the remainder from going negative: of 3 pages, page 0 turned back
    // gives (0 - 1 + 3) % 3 = 2.
    page_ = (page_ + direction + PageCount()) % PageCount();
    return FormMove::Leave();
  }

  // Yes or Enter saves, and the form then closes if the draft no longer counts as changed. Esc
  // goes back to the form, and any other answer drops the changes and leaves.
  bool MayLeave() {
    ShowStatus("");
    if (!draft_.changed()) return true;
    const Key answer = AsksBeforeSaving() ? AskSaveChanges() : 'Y';
    if (answer != 'Y' && answer != key::kEnter) return answer != key::kEsc;
    draft_.Save();
    return !draft_.changed();
  }

  /// After a refused save the question is always asked, so that the sysop can give up.
  bool AsksBeforeSaving() const {
    return draft_.save_refused() ||
           (form_.saving == Saving::kAsks && !draft_.config().Has(Further::kSaveWithoutAsking));
  }

  const Form& form_;
  Draft draft_;
  int page_ = 0;
  bool going_back_ = false;
  bool left_ = false;
};

}  // namespace

void RunSettingsForm(const Suite& suite, const Form& form) { FormRun(suite, form).Run(); }

}  // namespace kestov::form
