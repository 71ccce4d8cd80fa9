// Holds the session lock, draws a box and shows the code of each key. Q ends it, F fails fatally,
// C clears the codes shown.
#include "shared/program.h"
#include "shared/toolkit.h"

int main(int argc, char** argv) {
  using namespace kestov;
  return RunMain(argc, argv, [](const std::string& /*tail*/) {
    std::optional<SessionLock> lock = SessionLock::Take("");
    if (!lock) Refuse("KESTOV already in session");
    ScreenClear();
    DrawBox({1, 1, 24, 80}, BoxStyle::kDouble, colour::kYellowOnBlue);
    ScreenPrintAt("ready \x1B[2J", 2, 3, colour::kWhiteOnRed);
    std::string codes;
    for (Key key = WaitKey(); key != 'q'; key = WaitKey()) {
      if (key == 'f') Must(FileOpenShared("C:\\HRB\\NONE.HRB"), {Unit::kFileutil, 12});
      codes = key == 'c' ? Blanks(StrLength(codes)) : codes + Concat(key, ' ');
      ScreenPrintAt(codes, 3, 3, colour::kYellowOnBlue);
      if (key == 'c') codes.clear();
    }
    lock->Release();
    return Outcome::kDone;
  });
}
