/*
 * Runs the browsing loop of the message area editor, in which a key moves to another area, starts
 * a search or opens a dialog. The browser and its session share one MsgAreaFile, whose current
 * number and working copy decide what the next key acts on. Leaving requires a settled save, and
 * going to a number or searching for a text offers a save first.
 */
#include "areas/message_areas/msg_area_editor.h"

#include "areas/message_areas/msg_area_session.h"
#include "areas/message_areas/msg_bulk_change.h"
#include "areas/message_areas/msg_edit_mode.h"
#include "shared/dialogs.h"

namespace kestov {
namespace {

constexpr int kAreasPerPageKey = 5;
constexpr int kTicksToReadNotice = 27;

bool ConfirmClearing() {
  const Popup box({10, 25, 12, 50}, BoxStyle::kSingle, colour::kWhiteOnRed, Shadow::kNo);
  ScreenPrintAt(" Are you sure [y/N] : N ", 11, 26, colour::kWhiteOnRed);
  // Lower case counts as well, through UpperCaseKey. Other keys are ignored, so the loop ends only
  // on Y, N or Esc.
  for (;;) {
    const Key key = UpperCaseKey(WaitKey());
    if (key == key::kEsc) return false;
    if (key == 'Y' || key == 'N') {
      // The text starts in column 26 and its last N stands 22 further on, so the typed letter
      // replaces it in column 48.
      ScreenPrintAt(std::string(1, static_cast<char>(key)), 11, 48, colour::kYellowOnRed);
      return key == 'Y';
    }
  }
}

class Browser {
 public:
  // Members are initialised in the order of their declaration, so file_ must stay declared before
  // bulk_change_, which is built from it.
  explicit Browser(MsgAreaSession& session)
      : session_(session), file_(session.file()), bulk_change_(session.suite(), file_) {}

  void Run() {
    session_.DrawScreen();
    for (;;) {
      ShowFreeMemory();
      ShowStatusLine(session_.suite().Text(msg::kMsgAreaKeys));
      const Key key = WaitKey();
      // A change that could not be saved is still shown, and is offered once more.
      if (key == key::kEsc && session_.OfferSave() == SaveOffer::kSettled) return;
      if (key != key::kEsc) Handle(key);
    }
  }

 private:
  void Handle(Key key) {
    switch (key) {
      case key::kEnter: RunMsgEditMode(session_); break;
      case key::kUp: Step(-1); break;
      case key::kDown: Step(+1); break;
      case key::kPgUp: Step(-kAreasPerPageKey); break;
      case key::kPgDn: Step(+kAreasPerPageKey); break;
      case key::kHome: session_.GoTo(1); break;
      case key::kEnd: session_.GoTo(file_.highest()); break;
      case key::AltF(1): GoToNumber(); break;
      case key::AltF(2): Find(); break;
      case key::F(3): FindNext(); break;
      case key::Alt('P'): session_.OfferSaveAndPickArea(); break;
      case key::F(1): session_.Help(); break;
      case key::F(8): session_.ShowSeenBy(AddressPicking::kView); break;
      case key::F(10): session_.ShowExports(AddressPicking::kView); break;
      case key::AltF(10): ClearExports(); break;
      case key::Alt('G'): bulk_change_.RunMenu(); break;
      default: bulk_change_.HandleHotKey(key);
    }
  }

  /// A step past either end lands on the other end, whatever its length.
  void Step(int areas) {
    // With 12 areas, PgDn from 10 gives 15 and so leads to area 1, while PgUp from 3 gives -2 and
    // leads to area 12.
    const int number = file_.number() + areas;
    if (number > file_.highest()) return session_.GoTo(1);
    session_.GoTo(number < 1 ? file_.highest() : number);
  }

  void GoToNumber() {
    // Anything but a settled save cancels the jump before a number is asked for. Find is less
    // strict and gives up only when the save failed.
    if (session_.OfferSave() != SaveOffer::kSettled) return;
    if (const auto number = AskAreaNumber(file_.highest())) session_.GoTo(*number);
  }

  void Find() {
    if (session_.OfferSave() == SaveOffer::kFailed) return;
    search_text_.clear();
    const Key key = FindBox().Edit(search_text_);
    // The search includes the current area, whereas FindNext starts one further on so as not to
    // find the same area again.
    if (key == key::kEnter) SearchFrom(file_.number());
  }

  void FindNext() {
    // On the last area this starts beyond highest(), which finds nothing and gives the usual
    // notice; the search does not wrap round.
    if (!search_text_.empty()) SearchFrom(file_.number() + 1);
  }

  void SearchFrom(int first) {
    ShowStatusLine(Concat("Looking for '", search_text_, '\''));
    if (const auto number = file_.Find(search_text_, first)) return session_.GoTo(*number);
    ShowStatusLine(Concat("No match found for ", search_text_));
    TonePlay(Tune::kRefused);
    // Without this pause, Run would draw the key line over the notice at once.
    TicksWait(kTicksToReadNotice);
  }

  void ClearExports() {
    if (!ConfirmClearing()) return;
    // Only the working copy is emptied here. Edit() marks it as changed, so the file keeps its
    // exports until a save.
    file_.Edit().exports = {};
    session_.DrawValues();
  }

  MsgAreaSession& session_;
  MsgAreaFile& file_;
  MsgBulkChange bulk_change_;
  std::string search_text_;
};

}  // namespace

void EditMsgAreas(const Suite& suite, const HostVersion& host) {
  MsgAreaSession session(suite, host.max_message_areas);
  Browser(session).Run();
}

}  // namespace kestov
