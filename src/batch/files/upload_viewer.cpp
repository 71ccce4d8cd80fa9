#include "batch/files/file_jobs.h"
#include "batch/files/upload_list.h"
#include "primitives/keyboard.h"
#include "primitives/screen.h"

namespace kestov {
namespace {

constexpr Colour kBarColour = colour::kYellowOnRed;
constexpr Rect kListArea{4, 1, 22, 80};
constexpr Rect kPromptBar{23, 1, 23, 80};
constexpr std::size_t kPageLength = 18;

void DrawFrame(const UploadList& list) {
  ScreenClear();
  const std::string title =
      Concat(Blanks(25), "KESTOV User Upload Listing", Blanks(21), "V1.00ß "_dos);
  ScreenPrintAt(title, 1, 1, kBarColour);
  ScreenClearRegion(kPromptBar, kBarColour);
  ScreenPrintAt(Concat('[', std::ssize(list.uploads), " files]"), 2, 1, colour::kGrey);
  ScreenPrintAt(list.user, 2, kScreenColumns - StrLength(list.user), colour::kGrey);
  ScreenPrintAt(kUploadListHeading, 3, 1, colour::kWhite);
  SetViewport(kListArea.top, kListArea.bottom);
}

Key Prompt(std::string_view text, int column) {
  ScreenPrintAt(text, kPromptBar.top, column, kBarColour);
  const Key pressed = WaitKey();
  ScreenClearRegion(kPromptBar, kBarColour);
  return pressed;
}

/// Gives the key that broke the listing off, or that answered its end.
Key PageThrough(const Suite& suite, const UploadList& list) {
  DrawFrame(list);
  for (std::size_t index = 0; index < list.uploads.size(); ++index) {
    if (index > 0 && index % kPageLength == 0) {
      const Key pressed = Prompt(suite.Text(msg::kPressAnyKey), 2);
      if (pressed == key::kHome || pressed == key::kEsc) return pressed;
    }
    PrintLine(UploadListLine(list.uploads[index]));
  }
  return Prompt(suite.Text(msg::kUploadsEndOfList), 1);
}

}  // namespace

Outcome ViewUploads(const JobRequest& request) {
  const Suite& suite = request.suite;
  if (!FileExists(suite.File(kUploadListFile))) {
    ScreenClear();
    PrintLine(suite.Text(msg::kUploadsNoList));
    PrintLine(suite.Text(msg::kUploadsHowToList));
    return Outcome::kFailed;
  }
  const Result<UploadList> list = LoadUploadList(suite);
  if (!list) return LogFailure(suite, list.error());
  if (list->uploads.empty()) {
    PrintLine("VIEW: No uploads on file to display");
  } else if (HasTerminal()) {
    while (PageThrough(suite, *list) != key::kEsc) continue;
    SetViewport(1, kStatusRow);
    Locate({kStatusRow, 1});
  } else {
    for (const UploadListRecord& upload : list->uploads) PrintLine(UploadListLine(upload));
  }
  return Outcome::kDone;
}

}  // namespace kestov
