#include "batch/help_screen.h"

#include "primitives/keyboard.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

constexpr int kFunctionCount = 23;
constexpr int kFunctionsOnFirstPage = 19;
constexpr int kTopRow = 3;
constexpr int kBottomRow = 23;

void PrintFunctions(const Suite& suite, int first, int end) {
  for (int index = first; index < end; ++index) PrintLine(suite.Text(msg::kBatchFunctions + index));
}

}  // namespace

void ShowBatchHelp(const Suite& suite) {
  ScreenPrintAt(suite.PaddedText(msg::kBatchHelpTitle) + ' ', 1, 1, colour::kYellowOnRed);
  Locate({2, 1});
  PrintLine("Please select one of the following..");
  SetViewport(kTopRow, kBottomRow);
  PrintFunctions(suite, 0, kFunctionsOnFirstPage);
  PrintLine();
  // The page is full: to end this line before the key would scroll the first functions away.
  Print("Press a key");
  if (HasTerminal()) WaitKey();
  PrintLine();
  PrintLine();
  PrintFunctions(suite, kFunctionsOnFirstPage, kFunctionCount);
  PrintLine(suite.Text(msg::kBatchHelpLong));
  SetViewport(1, kStatusRow);
  Locate({kBottomRow, 1});
}

}  // namespace kestov
